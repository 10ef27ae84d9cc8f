/*
 * Converts between numbers and text without consulting the process locale. Reading first scans the
 * text by hand, copying the accepted characters into a plain ASCII body, and then lets from_chars
 * do the exact conversion; the scan alone decides how much input counts as consumed. Writing goes
 * through one to_chars helper with a fixed buffer, which is why the public functions limit the
 * precision before calling it. The wide variants wrap the narrow ones or share their template.
 */
#include "core/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace tallimer {
namespace {

bool isSpaceChar(unsigned long c) {
    // The white space that C's strtod skips in the "C" locale.
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigitChar(unsigned long c) {
    return c >= '0' && c <= '9';
}

// The power of ten of a decimal text's leading significant digit (1 for "5", 0 for "0.5",
// -2 for "0.005"), exponent included; used only to tell overflow from underflow.
long long decimalMagnitude(std::string_view body) {
    // Relies on the form readPrefix builds: a lower-case e, then at most a minus sign, then
    // digits.
    const std::size_t e = body.find('e');
    const std::string_view mantissa = body.substr(0, e);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::size_t i = e + 1;
        const bool negative = i < body.size() && body[i] == '-';
        if (negative) {
            ++i;
        }
        for (; i < body.size(); ++i) {
            // Saturate: anything this far out is out of range either way.
            exponent = std::min<long long>(exponent * 10 + (body[i] - '0'), 1'000'000'000LL);
        }
        if (negative) {
            exponent = -exponent;
        }
    }
    const std::size_t point = mantissa.find('.');
    const std::string_view integerPart = mantissa.substr(0, point);
    const std::size_t firstNonZero = integerPart.find_first_not_of('0');
    if (firstNonZero != std::string_view::npos) {
        // Leading zeros do not count: "00123" gives 5 - 2 = 3, and "12e400" gives 2 + 400 = 402.
        return exponent + static_cast<long long>(integerPart.size() - firstNonZero);
    }
    if (point == std::string_view::npos) {
        // The exponent is capped at the same billion, so the result is never above 0 and zero
        // cannot be taken for an overflow.
        return exponent - 1'000'000'000LL;  // all zeros
    }
    const std::string_view fraction = mantissa.substr(point + 1);
    const std::size_t fractionNonZero = fraction.find_first_not_of('0');
    if (fractionNonZero == std::string_view::npos) {
        return exponent - 1'000'000'000LL;
    }
    // Zeros right after the point lower the power: "0.005" has two of them and gives -2.
    return exponent - static_cast<long long>(fractionNonZero);
}

// Scans the grammar over any character type and hands the ASCII body to from_chars.
template <typename Char>
NumberPrefix readPrefix(std::basic_string_view<Char> text) {
    std::size_t pos = 0;
    const std::size_t size = text.size();
    // Reading past the end yields 0, which is no digit, sign, point or space, so the scans below
    // stop there without bounds checks of their own.
    auto at = [&](std::size_t i) -> unsigned long {
        return i < size ? static_cast<unsigned long>(text[i]) : 0ul;
    };
    while (pos < size && isSpaceChar(at(pos))) {
        ++pos;
    }
    // The sign is kept apart from the body because from_chars rejects a leading plus; it is
    // applied to the magnitude at the end.
    bool negative = false;
    if (at(pos) == '+' || at(pos) == '-') {
        negative = at(pos) == '-';
        ++pos;
    }
    std::string body;
    std::size_t mantissaDigits = 0;
    while (isDigitChar(at(pos))) {
        body.push_back(static_cast<char>(at(pos++)));
        ++mantissaDigits;
    }
    if (at(pos) == '.') {
        std::size_t afterPoint = pos + 1;
        std::string fraction;
        while (isDigitChar(at(afterPoint))) {
            fraction.push_back(static_cast<char>(at(afterPoint++)));
        }
        // A point counts only with a digit on at least one side: "5." and ".5" are numbers, while
        // "." leaves pos where it was.
        if (mantissaDigits > 0 || !fraction.empty()) {
            body.push_back('.');
            body += fraction;
            mantissaDigits += fraction.size();
            pos = afterPoint;
        }
    }
    if (mantissaDigits == 0) {
        // Length is 0 here even if white space or a sign was passed, so the caller sees nothing
        // consumed.
        return {};
    }
    if (at(pos) == 'e' || at(pos) == 'E') {
        std::size_t exponentPos = pos + 1;
        if (at(exponentPos) == '+' || at(exponentPos) == '-') {
            ++exponentPos;
        }
        // An "e" without digits is not part of the number: "5e+" reads as 5 with length 1. A plus
        // sign is left out of the body, since decimalMagnitude would take it for a digit.
        if (isDigitChar(at(exponentPos))) {
            body.push_back('e');
            if (at(pos + 1) == '-') {
                body.push_back('-');
            }
            while (isDigitChar(at(exponentPos))) {
                body.push_back(static_cast<char>(at(exponentPos++)));
            }
            pos = exponentPos;
        }
    }
    NumberPrefix result;
    result.length = pos;
    double magnitude = 0.0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), magnitude,
                                              std::chars_format::general);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // Like strtod: overflow is HUGE_VAL, underflow is zero.
        result.outOfRange = true;
        // from_chars leaves magnitude untouched when out of range, so the direction comes from the
        // text: 1e400 gives 401 and overflows, 1e-400 gives -399 and becomes zero.
        magnitude = decimalMagnitude(body) > 0 ? HUGE_VAL : 0.0;
    }
    result.value = negative ? -magnitude : magnitude;
    return result;
}

std::string toCharsText(double value, std::chars_format format, int precision) {
    // Fixed notation of the largest double with many decimals stays well inside this.
    std::array<char, 1100> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    if (error != std::errc()) {
        return {};
    }
    return std::string(buffer.data(), end);
}

}  // namespace

NumberPrefix readNumberPrefix(std::string_view text) {
    return readPrefix(text);
}
NumberPrefix readNumberPrefix(std::wstring_view text) {
    return readPrefix(text);
}
double readNumber(std::string_view text) {
    return readPrefix(text).value;
}
double readNumber(std::wstring_view text) {
    return readPrefix(text).value;
}

std::string formatFixed(double value, int decimals) {
    if (decimals < 0) {
        decimals = 6;  // printf's own default for a negative precision
    }
    // The largest double has 309 integer digits; with sign, point and 400 decimals that makes 711
    // characters, within the buffer of toCharsText.
    if (decimals > 400) {
        decimals = 400;
    }
    return toCharsText(value, std::chars_format::fixed, decimals);
}

std::string formatGeneral(double value, int precision) {
    if (precision < 0) {
        precision = 6;
    }
    if (precision > 400) {
        precision = 400;
    }
    return toCharsText(value, std::chars_format::general, precision);
}

std::wstring formatGeneralWide(double value, int precision) {
    return widenAscii(formatGeneral(value, precision));
}

std::string formatExponent(double value) {
    std::string text = toCharsText(value, std::chars_format::scientific, 6);
    const std::size_t e = text.find('e');
    if (e == std::string::npos || e + 2 > text.size()) {
        return text;  // inf and nan have no exponent
    }
    // to_chars writes at least two exponent digits; the display wants three.
    const std::size_t digits = text.size() - (e + 2);
    // e + 2 skips the "e" and the sign: 1.000000e-06 has two digits and gets one zero, giving
    // 1.000000e-006. Three-digit exponents stay as they are.
    if (digits < 3) {
        text.insert(e + 2, 3 - digits, '0');
    }
    return text;
}

std::wstring formatFixedWide(double value, int decimals) {
    return widenAscii(formatFixed(value, decimals));
}
std::wstring formatExponentWide(double value) {
    return widenAscii(formatExponent(value));
}

std::wstring widenAscii(std::string_view text) {
    // Each char is converted by itself, so a byte above 0x7F would not become the character it
    // stands for.
    return std::wstring(text.begin(), text.end());
}

std::string narrowAscii(std::wstring_view text) {
    std::string out;
    out.reserve(text.size());
    for (wchar_t c : text) {
        // Anything beyond ASCII becomes one question mark, so the length stays the same.
        out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    }
    return out;
}

}  // namespace tallimer
