#pragma once

#include <string>

#include "core/category_id.h"

namespace tallimer {

// How result numbers are written: as the converter shows them (at most 13 characters with
// the chosen decimal places, the default), to a number of significant digits (--sig N, plain
// or exponent form as the value needs, like printf's %g), or in the shortest text that reads
// back as the same double (--exact).
struct ResultDigits {
    enum class Style { display, significant, exact };
    Style style = Style::display;
    int significant = 0;  // 1 to 17 for Style::significant
};

inline constexpr int kMinSignificantDigits = 1;
inline constexpr int kMaxSignificantDigits = 17;

// The result text of x. precision and useCommas are the display settings; with the other
// styles useCommas still groups the digits of a plain (not exponent) number.
std::string formatResultDigits(double x, CategoryId category, int precision, bool useCommas,
                               const ResultDigits& digits);

// The shortest text that reads back as x (10, 0.1, 1e+21): how values are named in texts.
std::string shortestText(double x);

}  // namespace tallimer
