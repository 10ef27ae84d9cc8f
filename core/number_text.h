#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tallimer {

// What the longest leading decimal number of a text reads as.
struct NumberPrefix {
    double value = 0.0;       // 0 when the text does not begin with a number
    std::size_t length = 0;   // characters consumed, leading white space included; 0 if none
    bool outOfRange = false;  // overflow gives +-HUGE_VAL, underflow a value at or near 0
};

// Reads the grammar: white space, optional sign, digits, optional point and fraction (at
// least one digit overall), optional exponent ("e" or "E", optional sign, digits). Reading
// stops at the first character that does not fit. No hex, "inf" or "nan", and the decimal
// point is always "." whatever the process locale says.
NumberPrefix readNumberPrefix(std::string_view text);
NumberPrefix readNumberPrefix(std::wstring_view text);

// The value alone: 0 for text that does not begin with a number.
double readNumber(std::string_view text);
double readNumber(std::wstring_view text);

// printf("%.*f", decimals, value) as the "C" locale prints it.
std::string formatFixed(double value, int decimals);
std::wstring formatFixedWide(double value, int decimals);

// printf("%.*g", precision, value) as the "C" locale prints it: the shorter of fixed and
// exponent notation, trailing zeros dropped.
std::string formatGeneral(double value, int precision);
std::wstring formatGeneralWide(double value, int precision);

// printf("%e", value) with an exponent of at least three digits: 1.000000e-006.
std::string formatExponent(double value);
std::wstring formatExponentWide(double value);

// Plain widening/narrowing of ASCII text (numbers and fixed texts only).
std::wstring widenAscii(std::string_view text);
std::string narrowAscii(std::wstring_view text);

}  // namespace tallimer
