/*
 * Copies the names in the user's tables into the directory's Custom and Currency categories, which
 * must both exist. Old names are cleared first, so loading again replaces them, and table order is
 * kept.
 */
#include "query/user_units.h"

#include "storage/text_codec.h"

namespace tallimer {

void setCustomUnits(UnitDirectory& directory, const CustomTable& table) {
    DirectoryCategory& custom = *directory.category(category::kCustom);
    custom.unitNames.clear();
    custom.targetNames.clear();
    for (int entry = 0; entry < table.count(); ++entry) {
        // Both lists grow together, so one index means the same conversion in each.
        custom.unitNames.push_back(encodeText(table.sourceUnitOf(entry).str()));
        custom.targetNames.push_back(encodeText(table.destinationUnitOf(entry).str()));
    }
}

void setCurrencyUnits(UnitDirectory& directory, const CurrencyTable* table) {
    DirectoryCategory& currency = *directory.category(category::kCurrency);
    currency.unitNames.clear();
    if (table == nullptr) {
        return;
    }
    for (const CurrencyRow& row : table->rows()) {
        currency.unitNames.push_back(encodeText(row.name));
    }
}

}  // namespace tallimer
