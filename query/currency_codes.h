#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tallimer {

// A currency name reduced to what tells it apart: ASCII lower case, words of letters and
// digits with one blank between them, each word in the singular ("US Dollars" -> "us dollar",
// "Czech Koruny" -> "czech koruna").
std::string normalizeCurrencyName(std::string_view name);

// The ISO 4217 code a currency name stands for: its ISO name or a common English name, plural
// or singular ("US Dollars", "Euro", "British Pounds", "Japanese Yen"); empty when none.
std::string_view currencyCodeOfName(std::string_view name);

// The codes a typed currency word stands for: an ISO code in any case ("usd"), a symbol ("$",
// "€", "kr") or a name ("pound sterling", "euros"). defaultFirst: the first code is the plain
// reading even when the rates hold others ("$" is US Dollars); otherwise several codes with
// rows are candidates.
struct TypedCurrency {
    std::vector<std::string_view> codes;
    bool defaultFirst = false;
};

TypedCurrency typedCurrencyCodes(std::string_view typed);
// The same with the typed text already reduced (normalizeCurrencyName).
TypedCurrency typedCurrencyCodes(std::string_view typed, std::string_view reduced);

// The rows of a rates table by code and by reduced name, worked out once for the table.
class CurrencyRowIndex {
  public:
    explicit CurrencyRowIndex(std::span<const std::string> rowNames);

    // The first row of each of the codes, in the codes' order (a code without a row is left out).
    std::vector<int> rowsWithCodes(std::span<const std::string_view> codes) const;
    // The first row whose reduced name is the typed name reduced, or -1.
    int rowWithName(std::string_view typed) const;
    int rowWithReducedName(std::string_view reduced) const;

  private:
    std::vector<std::string> names_;  // reduced, one per row
    std::vector<std::string_view> codes_;
};

}  // namespace tallimer
