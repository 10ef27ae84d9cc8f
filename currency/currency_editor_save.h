#pragma once

#include <filesystem>
#include <span>
#include <string_view>

#include "currency/currency_table.h"
#include "currency/currency_writer.h"
#include "storage/edited_file_save.h"
#include "storage/file_stamp.h"

namespace tallimer {

// Saves the currency editor's table with the currency writer: the baseline row (its name as
// the editor opened with it, rate 1.0), then the rows `order` lists (the editor passes them in
// its pickers' alphabetical order), leaving out every row named exactly like the baseline. The
// old file stays as it was unless the whole new file could be written. With
// IfChangedOutside::Refuse nothing is written when the file is no longer the version the table
// was read from.
EditedFileSave saveEditedCurrencies(const std::filesystem::path& path, const CurrencyTable& table,
                                    std::wstring_view baselineName, std::span<const int> order,
                                    const CalendarDate& date, IfChangedOutside ifChanged);

}  // namespace tallimer
