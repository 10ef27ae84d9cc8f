#pragma once

#include <string>

namespace tallimer {

// Which of the currency editor's two pickers names the currency whose rate changes: the top
// one (SourceToBase) or the bottom one (BaseToSource).
enum class RateDirection { SourceToBase, BaseToSource };

// The currency editor's value for a pair: how many bottom currency units one top unit is worth
// (topRate / bottomRate), with `precision` decimals; "# too large" or "# too small" when the
// printed number does not fit or shows as zero.
std::wstring formatRatio(double topRate, double bottomRate, int precision);

// The new rate of the changed currency when one top unit is worth `value` bottom units:
// SourceToBase gives the top currency bottomRate x value, BaseToSource gives the bottom
// currency topRate / value.
double appliedRate(RateDirection direction, double topRate, double bottomRate, double value);

}  // namespace tallimer
