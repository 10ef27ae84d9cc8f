#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tallimer::tools {

// Texts the Roman numeral dialog shows in its result line.
inline constexpr std::wstring_view kEnterNumberText = L"Please enter a number";
inline constexpr std::wstring_view kInvalidRomanText = L"Please enter a valid roman numeral";
inline constexpr std::wstring_view kPositiveIntegerText = L"Please enter a positive integer";
inline constexpr std::wstring_view kBelow4000Text = L"Please enter a number below 4000";

// The largest number written as a Roman numeral.
inline constexpr int kLargestRoman = 3999;

// Reads a Roman numeral letter by letter, upper or lower case: each letter adds its value, and
// a letter after a smaller one takes the smaller one off twice (it was added once already).
// Order and repetition are otherwise free, so IIII reads 4 and IM reads 999. Empty text or any
// character that is not one of IVXLCDM gives -1. The sum is 64-bit, so no text overflows it.
std::int64_t romanToArabic(std::wstring_view text);

// The Roman numeral of n, subtractive forms always used (4 is IV, 900 is CM). Empty when n is
// outside 1..3999.
std::wstring arabicToRoman(int n);

// What the "Convert Roman to Arabic" button shows for the text of the input box.
std::wstring romanButtonResult(std::wstring_view input);
// What the "Convert Arabic to Roman" button shows: the leading decimal integer of the text
// (blanks and a sign allowed, anything after the digits ignored) written in Roman letters, or
// the message saying why it cannot be.
std::wstring arabicButtonResult(std::wstring_view input);

// Whether the input box holds an Arabic number rather than a numeral: after leading blanks
// and a sign, a digit. Enter in the box converts it the way this says.
bool looksArabic(std::wstring_view input);

}  // namespace tallimer::tools
