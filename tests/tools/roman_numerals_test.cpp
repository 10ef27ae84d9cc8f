/*
 * Checks the conversion between integers and Roman numerals in both directions, and the texts
 * shown for typed input. Over the whole range the writer is compared with romanByDigits, which
 * builds the numeral from tables, and its output goes back through romanToArabic. The other tests
 * cover how freely letters are read and how both buttons and the Enter choice treat the same
 * input.
 */
#include "tools/roman_numerals.h"

#include <gtest/gtest.h>

#include <string>

namespace tallimer::tools {
namespace {

// Writes n digit by digit from fixed patterns: a second way to the same numerals.
std::wstring romanByDigits(int n) {
    // Four entries cover the thousands 0 to 3, so n must lie in 0..3999; 4000 would read past the
    // end.
    static const wchar_t* const kThousands[] = {L"", L"M", L"MM", L"MMM"};
    static const wchar_t* const kHundreds[] = {L"",  L"C",  L"CC",  L"CCC",  L"CD",
                                               L"D", L"DC", L"DCC", L"DCCC", L"CM"};
    static const wchar_t* const kTens[] = {L"",  L"X",  L"XX",  L"XXX",  L"XL",
                                           L"L", L"LX", L"LXX", L"LXXX", L"XC"};
    static const wchar_t* const kOnes[] = {L"",  L"I",  L"II",  L"III",  L"IV",
                                           L"V", L"VI", L"VII", L"VIII", L"IX"};
    // For 1994 the indexes are 1, 9, 9 and 4, which give M, CM, XC and IV. The first part is made
    // a std::wstring because two plain pointers cannot be added.
    return std::wstring(kThousands[n / 1000]) + kHundreds[n / 100 % 10] + kTens[n / 10 % 10] +
           kOnes[n % 10];
}

TEST(RomanNumerals, WritesAndReadsBackEveryNumberOfTheRange) {
    // The assertions stop at the first wrong number, so one mistake does not report thousands of
    // failures.
    for (int n = 1; n <= kLargestRoman; ++n) {
        const std::wstring roman = arabicToRoman(n);
        ASSERT_EQ(roman, romanByDigits(n)) << n;
        ASSERT_EQ(romanToArabic(roman), n) << n;
    }
    // 3888 has the longest numeral of the range, 15 letters.
    EXPECT_EQ(arabicToRoman(3888), L"MMMDCCCLXXXVIII");
    // Just outside the range on either side the result is empty.
    EXPECT_EQ(arabicToRoman(0), L"");
    EXPECT_EQ(arabicToRoman(4000), L"");
}

TEST(RomanNumerals, ReadsLettersFreelyInAnyOrderAndCase) {
    struct Case {
        const wchar_t* text;
        long long value;
    };
    // The values follow from subtracting a letter when a larger one comes next: IM is 1000 - 1,
    // and IVX is -1 - 5 + 10 = 4. MMMM reads as 4000 although the writer refuses that number.
    // Empty text, or a single character that is no numeral letter, even a space, gives -1.
    const Case
        cases[] =
            {
                {L"MMMCMXCIX", 3999}, {L"mmxxiv", 2024}, {L"IIII", 4}, {L"IM", 999},
                {L"VX", 5},           {L"XCIX", 99},     {L"iV", 4},   {L"MMMM", 4000},
                {L"IVX", 4},          {L"", -1},         {L"X V", -1}, {L"X1", -1},
                {L"XIVa", -1},        {L"\u2160", -1},  // the single-character numeral one
            };
    for (const Case& c : cases) {
        EXPECT_EQ(romanToArabic(c.text), c.value) << std::wstring(c.text).size();
    }
    // A numeral far longer than the device's 253 characters still reads whole.
    EXPECT_EQ(romanToArabic(std::wstring(100000, L'M')), 100000000);
}

TEST(RomanNumerals, ButtonsShowTheResultOrWhyNotAndEnterPicksOne) {
    struct Case {
        const wchar_t* input;
        const wchar_t* fromRoman;
        const wchar_t* fromArabic;
        bool arabic;  // Enter in the box converts it as a number
    };
    // A number is taken from the start of the text, after spaces and a sign, and ends at the first
    // character that is no digit: 12.7 reads as 12 and gives XII.
    const Case cases[] = {
        {L"", L"Please enter a number", L"Please enter a number", false},
        {L"XIV", L"14", L"Please enter a positive integer", false},
        {L"X1", L"Please enter a valid roman numeral", L"Please enter a positive integer", false},
        {L"12.7", L"Please enter a valid roman numeral", L"XII", true},
        {L"  +40 apples", L"Please enter a valid roman numeral", L"XL", true},
        {L"0", L"Please enter a valid roman numeral", L"Please enter a positive integer", true},
        {L"-5", L"Please enter a valid roman numeral", L"Please enter a positive integer", true},
        {L"3999", L"Please enter a valid roman numeral", L"MMMCMXCIX", true},
        {L"4000", L"Please enter a valid roman numeral", L"Please enter a number below 4000", true},
        {L"1", L"Please enter a valid roman numeral", L"I", true},
        // Digits beyond any integer type: still too big, never wrapped into the range.
        {L"18446744073709551617", L"Please enter a valid roman numeral",
         L"Please enter a number below 4000", true},
        {L"-99999999999999999999999", L"Please enter a valid roman numeral",
         L"Please enter a positive integer", true},
        {L" - X", L"Please enter a valid roman numeral", L"Please enter a positive integer", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(romanButtonResult(c.input), c.fromRoman)
            << "input " << std::wstring(c.input).size();
        EXPECT_EQ(arabicButtonResult(c.input), c.fromArabic);
        // Only the form counts here: 0, -5 and 4000 look like numbers even though
        // arabicButtonResult refuses to convert them.
        EXPECT_EQ(looksArabic(c.input), c.arabic);
    }
    // Leading zeros past the device's 253-character read do not hide the number.
    EXPECT_EQ(arabicButtonResult(std::wstring(300, L'0') + L"7"), L"VII");
}

}  // namespace
}  // namespace tallimer::tools
