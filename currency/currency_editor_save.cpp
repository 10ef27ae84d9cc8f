#include "currency/currency_editor_save.h"

namespace tallimer {

EditedFileSave saveEditedCurrencies(const std::filesystem::path& path, const CurrencyTable& table,
                                    std::wstring_view baselineName, std::span<const int> order,
                                    const CalendarDate& date, IfChangedOutside ifChanged) {
    if (refusedAsChangedOutside(ifChanged, path, table.fileStamp())) {
        return EditedFileSave::changedOutside(path);
    }
    CurrencyFileWriter writer;
    if (const FileResult created = writer.writeCurrencyHeader(path, date); !created) {
        return {FileResult::failure(created.code, path), EditedFileSave::Step::Create};
    }
    // A row that fails to write is remembered by the writer and reported by the finish below.
    (void)writer.writeBaselineRow(baselineName);
    for (const int index : order) {
        const CurrencyRow* row = table.rowAt(index);
        if (row != nullptr && row->name != baselineName) {
            (void)writer.writeCurrencyRow(*row);
        }
    }
    // A write that failed on the way is reported here, and the old file is kept.
    if (const FileResult finished = writer.finishCurrencyFile(); !finished) {
        return {FileResult::failure(finished.code, path), EditedFileSave::Step::Write};
    }
    return {FileResult::success(path), EditedFileSave::Step::None};
}

}  // namespace tallimer
