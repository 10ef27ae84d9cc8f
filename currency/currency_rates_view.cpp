/*
 * Copies a table's rates in row order, so position i is row i, and hands them out with the date
 * text; empty before the first refresh.
 */
#include "currency/currency_rates_view.h"

namespace tallimer {

void CurrencyRatesSource::refresh(const CurrencyTable& table) {
    table_ = &table;
    rates_.clear();
    rates_.reserve(table.rows().size());
    for (const CurrencyRow& row : table.rows()) {
        rates_.push_back(row.rate);
    }
}

CurrencyRatesView CurrencyRatesSource::view(bool loaded) const {
    if (!loaded || table_ == nullptr) {
        return {};
    }
    return CurrencyRatesView{rates_, table_->updatedText()};
}

}  // namespace tallimer
