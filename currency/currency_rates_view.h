#pragma once

#include <vector>

#include "core/conversion_data.h"
#include "currency/currency_table.h"

namespace tallimer {

// The rates of a currency table in the shape the conversion engine reads. Holds a copy of the
// rates and refers to the table's date text: rebuild it after the table changes, and keep the
// table alive while the view is used.
class CurrencyRatesSource {
  public:
    CurrencyRatesSource() = default;
    explicit CurrencyRatesSource(const CurrencyTable& table) { refresh(table); }

    void refresh(const CurrencyTable& table);
    // No rates (no data loaded) when loaded is false, whatever the table holds.
    CurrencyRatesView view(bool loaded = true) const;

  private:
    std::vector<double> rates_;
    const CurrencyTable* table_ = nullptr;
};

}  // namespace tallimer
