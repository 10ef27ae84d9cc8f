/*
 * Loads the user's two tables and brings the directory's unit names and the conversion data in
 * line with them. Custom comes first, so its units are available even when the currency file
 * fails.
 */
#include "query/user_tables.h"

#include "currency/currency_reader.h"
#include "custom/custom_reader.h"
#include "query/user_units.h"

namespace tallimer {

int loadUserTables(const std::filesystem::path& folder, UserTables& tables,
                   UnitDirectory& directory, ConversionData& data) {
    (void)loadCustomFile(folder, tables.custom);  // a missing file leaves it empty
    data.custom = &tables.custom;
    setCustomUnits(directory, tables.custom);

    const int currencyResult = loadCurrencyFile(folder, tables.currency).code;
    if (currencyResult != 0) {
        // Names, rows and view are emptied together, so no currency unit is offered without a rate
        // behind it.
        setCurrencyUnits(directory, nullptr);
        tables.currency.clear();
        data.currency = {};
        return currencyResult;
    }
    tables.currencySource.refresh(tables.currency);
    data.currency = tables.currencySource.view(true);
    setCurrencyUnits(directory, &tables.currency);
    return 0;
}

}  // namespace tallimer
