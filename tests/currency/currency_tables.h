#pragma once

#include <initializer_list>

#include "currency/currency_table.h"

namespace tallimer::testing {

// A table holding `rows` in the order given.
inline CurrencyTable tableOf(std::initializer_list<CurrencyRow> rows) {
    CurrencyTable table;
    for (const CurrencyRow& row : rows) {
        table.appendRow(row.name, row.rate);
    }
    return table;
}

}  // namespace tallimer::testing
