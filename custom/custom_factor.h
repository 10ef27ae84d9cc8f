#pragma once

#include <string>

namespace tallimer {

// The custom editor's display of a conversion factor (its label and value box), with
// `precision` decimals: 2.5 shows 2.5 and 0.25 shows 0.3 with one decimal; "# too large" when
// 16 or more characters stand before the decimals, "# too small" when a factor other than 0
// would show as zero.
std::wstring formatFactor(double factor, int precision);

}  // namespace tallimer
