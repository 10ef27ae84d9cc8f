/*
 * Prepares numbers for an editor's value box: one function prints a nudged value and flags an
 * overlong integer part, the other flags nonzero values smaller than the last decimal place.
 */
#include "core/editor_value_text.h"

#include <cmath>

#include "core/number_text.h"

namespace tallimer {

NudgedFixed nudgedFixed(double value, int precision) {
    NudgedFixed result;
    result.nudge = 1.0 / std::pow(10.0, precision + 1) * 0.4;
    result.nudged = value < 0 ? value - result.nudge : value + result.nudge;
    result.text = formatFixedWide(result.nudged, precision);
    // The point and the decimals take precision + 1 characters.
    const long long integerChars = static_cast<long long>(result.text.size()) - precision - 1;
    // A minus sign is counted too, so a negative value reaches the limit with 15 digits.
    result.tooLarge = integerChars >= 16;
    return result;
}

bool tooSmallToShow(double value, int precision) {
    return value != 0.0 && std::fabs(value) < std::pow(10.0, -precision);
}

}  // namespace tallimer
