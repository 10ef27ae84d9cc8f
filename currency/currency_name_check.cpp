/*
 * Judges whether a typed currency name would survive being written to the currency file and read
 * back, and words the refusal. The checks stop at the first problem found. Because the length
 * limit depends on the rate, the message needs the same rate as the check to quote the limit that
 * was applied.
 */
#include "currency/currency_name_check.h"

#include "core/control_characters.h"
#include "core/stored_number.h"

namespace tallimer {
namespace {

bool isSeparator(wchar_t c) {
    return c == L',' || c == L';' || c == L'=' || c == L'\r' || c == L'\n';
}

bool isTrimmed(wchar_t c) {
    return c == L' ' || c == L'\t';
}

}  // namespace

// The name shares its line with the rate: a rate stored in 14 characters takes 2 + 14 + 2 = 18,
// leaving 79 - 18 = 61 for the name.
int longestCurrencyName(double rate) {
    // name + ", " + rate + CR LF
    const int rest = 2 + static_cast<int>(storedNumberText(rate).size()) + 2;
    return rest < kCurrencyLineChars ? kCurrencyLineChars - rest : 0;
}

CurrencyNameProblem checkCurrencyName(std::wstring_view name, double rate) {
    // Runs before the control character test, so CR and LF are reported as separators.
    for (const wchar_t c : name) {
        if (isSeparator(c)) {
            return CurrencyNameProblem::Separator;
        }
    }
    // front() and back() need a character, so an empty name skips this test.
    if (!name.empty() && (isTrimmed(name.front()) || isTrimmed(name.back()))) {
        return CurrencyNameProblem::EdgeBlank;
    }
    if (holdsControlCharacter(name)) {
        return CurrencyNameProblem::ControlCharacter;
    }
    if (static_cast<long long>(name.size()) > longestCurrencyName(rate)) {
        return CurrencyNameProblem::TooLong;
    }
    return CurrencyNameProblem::None;
}

std::wstring currencyNameProblemText(CurrencyNameProblem problem, double rate) {
    switch (problem) {
        case CurrencyNameProblem::Separator:
            return L"A currency name may not contain \",\", \";\", \"=\" or a line break.  "
                   L"Please use a different name.";
        case CurrencyNameProblem::EdgeBlank:
            return L"A currency name may not begin or end with a blank.  Please use a different "
                   L"name.";
        case CurrencyNameProblem::ControlCharacter:
            return L"A currency name may not contain control characters.  Please use a different "
                   L"name.";
        case CurrencyNameProblem::TooLong:
            return L"This currency name is too long for the currency file.  Please use at most " +
                   std::to_wstring(longestCurrencyName(rate)) + L" characters.";
        case CurrencyNameProblem::None:
            break;
    }
    return {};
}

}  // namespace tallimer
