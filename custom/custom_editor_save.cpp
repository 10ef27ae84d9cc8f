/*
 * Writes the editor's table over the custom file, or removes the file when the table is empty. The
 * test for an outside change comes first, so a refusal leaves the disk untouched; header, records
 * and finish then follow in the order the writer needs. A failure carries the error code, the path
 * and the step it belongs to.
 */
#include "custom/custom_editor_save.h"

#include <system_error>

#include "custom/custom_writer.h"

namespace tallimer {

EditedFileSave saveEditedConversions(const std::filesystem::path& path, const CustomTable& table,
                                     std::span<const int> order, IfChangedOutside ifChanged) {
    using Step = EditedFileSave::Step;
    if (refusedAsChangedOutside(ifChanged, path, table.fileStamp())) {
        return EditedFileSave::changedOutside(path);
    }
    if (table.count() == 0) {
        std::error_code error;
        std::filesystem::remove(path, error);  // false without error when there was none
        if (error) {
            return {FileResult::failure(error.value(), path), Step::Remove};
        }
        return {FileResult::success(path), Step::None};
    }
    CustomFileWriter writer;
    if (const FileResult created = writer.writeCustomHeader(path); !created) {
        return {FileResult::failure(created.code, path), Step::Create};
    }
    for (const int index : order) {
        // An index outside the table yields no entry and is passed over. Odd indexes are reverses,
        // which the reader makes again from the forward record.
        const std::optional<CustomEntry> entry = table.entryAt(index);
        if (entry && index % 2 == 0) {
            // A failed record is remembered by the writer and reported by the finish below.
            (void)writer.writeCustomRecord(*entry);
        }
    }
    if (const FileResult finished = writer.finishCustomFile(); !finished) {
        return {FileResult::failure(finished.code, path), Step::Write};
    }
    return {FileResult::success(path), Step::None};
}

}  // namespace tallimer
