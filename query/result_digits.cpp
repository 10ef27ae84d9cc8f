/*
 * Writes a result number in the chosen style: the display style leaves the whole job to
 * NumberFormatter, while the other two make their text first and share the grouping step at the
 * end.
 */
#include "query/result_digits.h"

#include <charconv>

#include "core/number_formatter.h"
#include "core/number_text.h"

namespace tallimer {

std::string shortestText(double x) {
    char buffer[32];
    // The longest shortest form of a double has 24 characters, so the buffer suffices.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, x);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

std::string formatResultDigits(double x, CategoryId category, int precision, bool useCommas,
                               const ResultDigits& digits) {
    std::string text;
    switch (digits.style) {
        case ResultDigits::Style::display:
            return NumberFormatter::formatResultText(x, category, precision, useCommas);
        case ResultDigits::Style::significant:
            text = formatGeneral(x, digits.significant);
            break;
        case ResultDigits::Style::exact:
            text = shortestText(x);
            break;
    }
    // A letter or plus sign, as in 1e+21, inf or nan, rules out grouping.
    const bool plain = text.find_first_not_of("-0123456789.") == std::string::npos;
    if (useCommas && plain) {
        NumberFormatter::insertGrouping(text);
    }
    return text;
}

}  // namespace tallimer
