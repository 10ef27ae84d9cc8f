#pragma once

#include <string>
#include <string_view>

namespace tallimer {

// Why a typed currency name cannot be stored in the currency file so that it reads back as
// typed. The reader splits rows at ",", ";", "=" and line ends, trims blanks and tabs and skips
// a name with a control character; the format's rows (name, ", ", the rate as stored, CR LF)
// fit in 79 characters.
enum class CurrencyNameProblem {
    None,
    Separator,         // ",", ";", "=", CR or LF
    EdgeBlank,         // starts or ends with a blank or a tab
    ControlCharacter,  // any other character below U+0020 or from U+007F to U+009F
    TooLong,           // the row line would be longer than 79 characters
};

inline constexpr int kCurrencyLineChars = 79;

CurrencyNameProblem checkCurrencyName(std::wstring_view name, double rate);

// The longest name whose row line with this rate fits the format (at least 0).
int longestCurrencyName(double rate);

// The editor's refusal ("TLM" caption) for a problem other than None.
std::wstring currencyNameProblemText(CurrencyNameProblem problem, double rate);

}  // namespace tallimer
