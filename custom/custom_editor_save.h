#pragma once

#include <filesystem>
#include <span>

#include "custom/custom_table.h"
#include "storage/edited_file_save.h"
#include "storage/file_stamp.h"

namespace tallimer {

// Saves the custom editor's table with the custom writer: the conversions whose forward
// entries `order` lists (the editor passes them in its picker's alphabetical order), one
// record each. An empty table removes the file instead (a missing file is an empty table). The
// old file stays as it was unless the whole new file could be written. With
// IfChangedOutside::Refuse nothing is written or removed when the file is no longer the version
// the table was read from.
EditedFileSave saveEditedConversions(const std::filesystem::path& path, const CustomTable& table,
                                     std::span<const int> order, IfChangedOutside ifChanged);

}  // namespace tallimer
