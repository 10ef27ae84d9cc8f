/*
 * Finds a currency's name by binary search, which stops at the first code not below the key, so
 * equality is checked before use.
 */
#include "currency/update/currency_names.h"

#include <algorithm>

namespace tallimer {

std::wstring_view currencyNameForCode(std::string_view code) {
    const auto names = currencyCodeNames();
    const auto found = std::lower_bound(
        names.begin(), names.end(), code,
        [](const CurrencyCodeName& entry, std::string_view key) { return entry.code < key; });
    return found != names.end() && found->code == code ? found->name : std::wstring_view();
}

}  // namespace tallimer
