/*
 * Reads the number in a single pass: white space, an optional sign, then digits, with a clamp in
 * place of overflow. A text that ends early, even one that is empty or only a sign, gives 0.
 */
#include "tools/leading_integer.h"

#include <limits>

namespace tallimer::tools {
namespace {

bool isSpace(wchar_t c) {
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\v' || c == L'\f' || c == L'\r';
}

}  // namespace

std::int64_t readLeadingInteger(std::wstring_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && isSpace(text[pos])) {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == L'+' || text[pos] == L'-')) {
        negative = text[pos] == L'-';
        ++pos;
    }
    // Collected as a negative number: its range reaches one further than the positive one.
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    std::int64_t value = 0;
    bool saturated = false;
    for (; pos < text.size() && text[pos] >= L'0' && text[pos] <= L'9'; ++pos) {
        const int digit = text[pos] - L'0';
        // Tested before multiplying, because signed overflow is undefined. With
        // -922337203685477580 collected, a digit 8 still fits and lands exactly on kMin, while a 9
        // saturates.
        if (saturated || value < (kMin + digit) / 10) {
            saturated = true;
            continue;
        }
        value = value * 10 - digit;
    }
    if (saturated) {
        return negative ? kMin : std::numeric_limits<std::int64_t>::max();
    }
    if (negative) {
        return value;
    }
    // kMin has no positive counterpart, so 9223372036854775808 without a minus gives the largest
    // value.
    return value == kMin ? std::numeric_limits<std::int64_t>::max() : -value;
}

}  // namespace tallimer::tools
