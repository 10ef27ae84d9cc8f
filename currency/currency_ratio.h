#pragma once

#include <optional>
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
// currency topRate / value. Nothing when that rate could not be stored in the currency file
// and read back as the same usable rate (0, negative, infinite, too small).
std::optional<double> appliedRate(RateDirection direction, double topRate, double bottomRate,
                                  double value);

}  // namespace tallimer
