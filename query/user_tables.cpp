#include "query/user_tables.h"

#include "currency/currency_reader.h"
#include "custom/custom_reader.h"
#include "storage/text_codec.h"

namespace tallimer {

int loadUserTables(const std::filesystem::path& folder, UserTables& tables,
                   UnitDirectory& directory, ConversionData& data) {
    (void)loadCustomFile(folder, tables.custom);  // a missing file leaves it empty
    data.custom = &tables.custom;
    DirectoryCategory& custom = *directory.category(category::kCustom);
    custom.unitNames.clear();
    custom.targetNames.clear();
    for (int entry = 0; entry < tables.custom.count(); ++entry) {
        custom.unitNames.push_back(encodeText(tables.custom.sourceUnitOf(entry).str()));
        custom.targetNames.push_back(encodeText(tables.custom.destinationUnitOf(entry).str()));
    }

    const int currencyResult = loadCurrencyFile(folder, tables.currency).code;
    DirectoryCategory& currency = *directory.category(category::kCurrency);
    currency.unitNames.clear();
    if (currencyResult != 0) {
        tables.currency.clear();
        data.currency = {};
        return currencyResult;
    }
    tables.currencySource.refresh(tables.currency);
    data.currency = tables.currencySource.view(true);
    for (const CurrencyRow& row : tables.currency.rows()) {
        currency.unitNames.push_back(encodeText(row.name));
    }
    return 0;
}

}  // namespace tallimer
