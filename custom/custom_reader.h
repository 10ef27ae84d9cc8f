#pragma once

#include <filesystem>

#include "custom/custom_table.h"
#include "storage/byte_source.h"

namespace tallimer {

// Reads the custom file's bytes into the table (emptied first). Each data line
// "srcunit,val,destunit[,comment]" adds the conversion and its reverse, in file order.
//
// The format, as stored files rely on it: a line feed or ";" ends a line; carriage returns are
// dropped; only the first 1023 bytes of a line count; text after the last line feed or ";" is
// not read. Lines starting with "//", blank lines and lines with fewer than two commas are
// skipped. Nothing is trimmed. The comment is everything after the third comma; a factor that
// is not a number reads as 0 (its reverse is then infinite).
void readCustomFile(ByteSource& source, CustomTable& table);

// Opens folder/tlm_cust.txt and reads it; false (table emptied) when it cannot be opened.
bool loadCustomFile(const std::filesystem::path& folder, CustomTable& table);

}  // namespace tallimer
