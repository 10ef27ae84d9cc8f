#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tallimer {

struct CurrencyCodeName {
    std::string_view code;  // ISO 4217 alphabetic code, e.g. "USD"
    std::wstring_view name;
};

// Every ISO 4217 currency, sorted by code (currency_names_table.cpp, generated).
std::span<const CurrencyCodeName> currencyCodeNames();

// The currency's name for a code, or nothing when the code is unknown.
std::wstring_view currencyNameForCode(std::string_view code);

}  // namespace tallimer
