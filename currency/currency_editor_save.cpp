#include "currency/currency_editor_save.h"

namespace tallimer {

EditedFileSave saveEditedCurrencies(const std::filesystem::path& path, const CurrencyTable& table,
                                    std::wstring_view baselineName, std::span<const int> order,
                                    const CalendarDate& date) {
    CurrencyFileWriter writer;
    if (const int error = writer.writeCurrencyHeader(path, date); error != 0) {
        return {FileResult::failure(error, path), EditedFileSave::Step::Create};
    }
    writer.writeBaselineRow(baselineName);
    for (const int index : order) {
        const CurrencyRow* row = table.rowAt(index);
        if (row != nullptr && row->name != baselineName) {
            writer.writeCurrencyRow(*row);
        }
    }
    // A write that failed on the way is reported here, and the old file is kept.
    if (const int error = writer.finishCurrencyFile(); error != 0) {
        return {FileResult::failure(error, path), EditedFileSave::Step::Write};
    }
    return {FileResult::success(path), EditedFileSave::Step::None};
}

}  // namespace tallimer
