#pragma once

#include <string>
#include <string_view>

#include "core/category_id.h"

namespace tallimer {

// Turns conversion results into the short texts the converter shows: fixed notation with the
// chosen decimal places where it fits in 13 characters, fewer places where it does not, and
// exponent notation ("%e" with a three-digit exponent) as the last resort. Also owns the
// digit grouping with commas and its removal.
class NumberFormatter {
  public:
    static constexpr int kMaxTextLength = 13;  // sign, digits, commas and point included
    // What a result that is no number shows; an infinite one keeps its printed form.
    static constexpr std::string_view kNotANumberText = "ERROR";

    // The text for the result line (and the VAT line) of value x. precision is the number of
    // decimal places asked for (2..5 in the settings); values outside 0..15 are clamped there.
    static std::wstring formatResult(double x, CategoryId category, int precision, bool useCommas);
    // The same text as ASCII bytes, for callers that print rather than show.
    static std::string formatResultText(double x, CategoryId category, int precision,
                                        bool useCommas);

    // What is added to a positive value (subtracted from a negative one) before fixed notation,
    // so values stored just below a half-way point round away from zero in the last place:
    // (1.0 / 10^(precision + 1)) x 0.4.
    static double roundingAllowance(int precision);

    // Inserts a "," between each group of three digits before the decimal point, in place:
    // 1234567 -> 1,234,567, -123456.5 -> -123,456.5; .5 stays .5.
    static void insertGrouping(std::string& text);
    static void insertGrouping(std::wstring& text);

    // The text with every "," removed.
    static std::string removeGrouping(std::string_view text);
    static std::wstring removeGrouping(std::wstring_view text);
};

}  // namespace tallimer
