/*
 * Converts between Roman numerals and integers in both directions, each driven by its own constant
 * table. The two button functions wrap the conversions: they check the input first and return
 * either the result or a message to show in its place. Reading is lenient about letter order while
 * writing yields one fixed form, so a numeral read and written back can change: IIII becomes 4,
 * then IV.
 */
#include "tools/roman_numerals.h"

#include <array>
#include <cwctype>

#include "tools/leading_integer.h"

namespace tallimer::tools {
namespace {

struct Letter {
    wchar_t letter;
    int value;
};

// In this order: a letter's place in the table decides whether it is smaller than another.
constexpr std::array<Letter, 7> kLetters = {{
    {L'I', 1},
    {L'V', 5},
    {L'X', 10},
    {L'L', 50},
    {L'C', 100},
    {L'D', 500},
    {L'M', 1000},
}};

struct WritingStep {
    int plainValue;
    const wchar_t* plainLetters;
    int subtractiveValue;  // 0: no subtractive step
    const wchar_t* subtractiveLetters;
};

// Rows must stay in descending order, because the writer goes through them once and never returns
// to a larger value.
constexpr std::array<WritingStep, 7> kWritingSteps = {{
    {1000, L"M", 900, L"CM"},
    {500, L"D", 400, L"CD"},
    {100, L"C", 90, L"XC"},
    {50, L"L", 40, L"XL"},
    {10, L"X", 9, L"IX"},
    {5, L"V", 4, L"IV"},
    {1, L"I", 0, L""},
}};

// The letter's place in kLetters, or -1.
int letterIndex(wchar_t c) {
    const auto upper = static_cast<wchar_t>(std::towupper(static_cast<std::wint_t>(c)));
    for (std::size_t i = 0; i < kLetters.size(); ++i) {
        if (kLetters[i].letter == upper) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

std::int64_t romanToArabic(std::wstring_view text) {
    if (text.empty()) {
        return -1;
    }
    std::int64_t sum = 0;
    int previous = -1;
    for (wchar_t c : text) {
        const int current = letterIndex(c);
        if (current < 0) {
            return -1;
        }
        // Places in kLetters are compared instead of values, which works because the table
        // ascends. An equal letter counts as not smaller, so II simply adds up to 2.
        if (previous < 0 || previous >= current) {
            sum += kLetters[current].value;
        } else {
            sum += kLetters[current].value - 2 * kLetters[previous].value;
        }
        previous = current;
    }
    return sum;
}

std::wstring arabicToRoman(int n) {
    std::wstring roman;
    if (n < 1 || n > kLargestRoman) {
        return roman;
    }
    // 1994 gives M (994 left), CM (94 left), XC (4 left) and IV. The loop brings n below the plain
    // value first, so the subtractive form is needed at most once per row.
    for (const WritingStep& step : kWritingSteps) {
        while (n >= step.plainValue) {
            roman += step.plainLetters;
            n -= step.plainValue;
        }
        if (step.subtractiveValue > 0 && n >= step.subtractiveValue) {
            roman += step.subtractiveLetters;
            n -= step.subtractiveValue;
        }
        if (n == 0) {
            break;
        }
    }
    return roman;
}

std::wstring romanButtonResult(std::wstring_view input) {
    if (input.empty()) {
        return std::wstring(kEnterNumberText);
    }
    const std::int64_t value = romanToArabic(input);
    if (value <= 0) {
        return std::wstring(kInvalidRomanText);
    }
    return std::to_wstring(value);
}

std::wstring arabicButtonResult(std::wstring_view input) {
    if (input.empty()) {
        return std::wstring(kEnterNumberText);
    }
    // Saturates far beyond 4000, so a long run of digits is still "below 4000" and never
    // wraps round into the range.
    const std::int64_t n = readLeadingInteger(input);
    // Text without leading digits reads as 0 and gets this message too, as a Roman numeral typed
    // here would.
    if (n <= 0) {
        return std::wstring(kPositiveIntegerText);
    }
    if (n > kLargestRoman) {
        return std::wstring(kBelow4000Text);
    }
    // n is within 1..3999 here, so the narrowing loses nothing and the numeral is not empty.
    return arabicToRoman(static_cast<int>(n));
}

// A sign counts as part of a number, so -5 is Arabic here and arabicButtonResult answers it with
// kPositiveIntegerText. Empty or blank text gives false.
bool looksArabic(std::wstring_view input) {
    std::size_t at = 0;
    while (at < input.size() && (input[at] == L' ' || input[at] == L'\t')) {
        ++at;
    }
    if (at < input.size() && (input[at] == L'+' || input[at] == L'-')) {
        ++at;
    }
    return at < input.size() && input[at] >= L'0' && input[at] <= L'9';
}

}  // namespace tallimer::tools
