/*
 * Index-checked access and edits for the rows, which the reader fills directly as a friend. Edits
 * keep row order and never let the capacity fall below the row count.
 */
#include "currency/currency_table.h"

namespace tallimer {

// The pointer refers into the vector: appending, removing or clearing rows can invalidate it.
const CurrencyRow* CurrencyTable::rowAt(int index) const {
    return (index >= 0 && index < rowCount()) ? &rows_[static_cast<std::size_t>(index)] : nullptr;
}

void CurrencyTable::clear() {
    rows_.clear();
    rows_.shrink_to_fit();
}

void CurrencyTable::appendRow(std::wstring_view name, double rate) {
    rows_.push_back(CurrencyRow{rate, std::wstring(name)});
    if (rowCapacity_ < rowCount()) {
        rowCapacity_ = rowCount();
    }
}

bool CurrencyTable::setRate(int index, double rate) {
    if (index < 0 || index >= rowCount()) {
        return false;
    }
    rows_[static_cast<std::size_t>(index)].rate = rate;
    return true;
}

bool CurrencyTable::removeRow(int index) {
    if (index < 0 || index >= rowCount()) {
        return false;
    }
    rows_.erase(rows_.begin() + index);
    return true;
}

}  // namespace tallimer
