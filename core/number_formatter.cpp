/*
 * Fits a result into the display width by trial: the value is nudged away from zero, printed with
 * the places asked for, and printed again with one place fewer while it is too long. If no fixed
 * form fits, or the value is below the last requested place, exponent form takes over. Narrow and
 * wide text share the same grouping code.
 */
#include "core/number_formatter.h"

#include <cmath>

#include "core/number_text.h"

namespace tallimer {
namespace {

constexpr int kMaxPrecision = 15;

int clampPrecision(int precision) {
    if (precision < 0) {
        return 0;
    }
    return precision > kMaxPrecision ? kMaxPrecision : precision;
}

bool usesRoundingAllowance(CategoryId category) {
    // The formulas of these two already land on the shown values; nudging them would not.
    return category != category::kTemperature && category != category::kFuel;
}

template <typename Char>
void groupDigits(std::basic_string<Char>& text) {
    const std::size_t point = text.rfind(Char('.'));
    if (point == 0 || text.empty()) {
        return;
    }
    // Walk from the last digit before the point towards the start, three characters a group.
    std::size_t index = point == std::basic_string<Char>::npos ? text.size() : point;
    int counted = 0;
    while (index > 0) {
        --index;
        ++counted;
        if (counted == 3 && index > 0) {
            counted = 0;
            // Without this check -123 would become -,123. An insertion moves only what lies behind
            // index, so the walk goes on undisturbed.
            if (text[index - 1] != Char('-')) {
                text.insert(index, 1, Char(','));
            }
        }
    }
}

template <typename Char>
std::basic_string<Char> dropCommas(std::basic_string_view<Char> text) {
    std::basic_string<Char> out;
    out.reserve(text.size());
    for (Char c : text) {
        if (c != Char(',')) {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace

// With precision 2 this is 0.4 / 1000 = 0.0004: 1.005, stored slightly below that, becomes about
// 1.0054 and prints as 1.01 instead of 1.00.
double NumberFormatter::roundingAllowance(int precision) {
    const double power = std::pow(10.0, clampPrecision(precision) + 1);
    return (1.0 / power) * 0.4;
}

std::string NumberFormatter::formatResultText(double x, CategoryId category, int precision,
                                              bool useCommas) {
    if (std::isnan(x)) {
        return std::string(kNotANumberText);  // as the calculator shows it
    }
    const int p = clampPrecision(precision);
    double y = x;
    if (usesRoundingAllowance(category)) {
        if (x > 0) {
            y = x + roundingAllowance(p);
        } else if (x < 0) {
            y = x - roundingAllowance(p);
        }
    }
    // Values too small for p places would show as zeros; judged against p, not the reduced n.
    const double smallest = 1.0 / std::pow(10.0, p);

    // Each pass prints y afresh, so commas never pile up, and the allowance stays the one for p.
    // With commas, 1234567.891 at 5 places takes 15 characters, at 4 places 14, and at 3 places
    // 1,234,567.891 fits with 13.
    int n = p;
    while (true) {
        std::string s = formatFixed(y, n);
        const int integerLength = static_cast<int>(s.size()) - n - 1;
        if (integerLength > kMaxTextLength) {
            if (n > 0) {
                --n;
                continue;
            }
            return formatExponent(x);
        }
        if (x != 0 && std::fabs(x) < smallest) {
            // Prints x rather than y, because the allowance would swamp a tiny value: with p = 2,
            // 0.00001 would show as 4.1e-004.
            return formatExponent(x);
        }
        if (useCommas) {
            insertGrouping(s);
        }
        if (static_cast<int>(s.size()) <= kMaxTextLength) {
            return s;
        }
        if (n > 0) {
            --n;
            continue;
        }
        return formatExponent(x);
    }
}

std::wstring NumberFormatter::formatResult(double x, CategoryId category, int precision,
                                           bool useCommas) {
    return widenAscii(formatResultText(x, category, precision, useCommas));
}

void NumberFormatter::insertGrouping(std::string& text) {
    groupDigits(text);
}
void NumberFormatter::insertGrouping(std::wstring& text) {
    groupDigits(text);
}

std::string NumberFormatter::removeGrouping(std::string_view text) {
    return dropCommas(text);
}
std::wstring NumberFormatter::removeGrouping(std::wstring_view text) {
    return dropCommas(text);
}

}  // namespace tallimer
