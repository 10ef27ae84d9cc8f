#pragma once

#include <filesystem>

#include "core/conversion_data.h"
#include "currency/currency_rates_view.h"
#include "currency/currency_table.h"
#include "custom/custom_table.h"
#include "query/unit_directory.h"

namespace tallimer {

// The user's custom conversions and currency rates as queries read them. Owns the tables the
// conversion data points into, so it must outlive every query made with that data.
struct UserTables {
    CustomTable custom;
    CurrencyTable currency;
    CurrencyRatesSource currencySource;
};

// Reads the data folder's custom and currency files into tables, replaces the Custom and
// Currency unit names of directory with theirs and points data at them. A missing or
// unreadable custom file is an empty one; a currency file that cannot be read leaves Currency
// without units or rates. Files are opened without waiting (a FIFO in their place reads as
// unreadable) and never written. Returns the currency file's read result (0 when read).
int loadUserTables(const std::filesystem::path& folder, UserTables& tables,
                   UnitDirectory& directory, ConversionData& data);

}  // namespace tallimer
