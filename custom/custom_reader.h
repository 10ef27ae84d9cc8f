#pragma once

#include <filesystem>

#include "custom/custom_table.h"
#include "storage/byte_source.h"
#include "storage/file_result.h"

namespace tallimer {

// Reads the custom file's bytes into the table (emptied first). Each data line
// "srcunit,val,destunit[,comment]" adds the conversion and its reverse, in file order.
//
// The format, as stored files rely on it: a line feed or ";" ends a line; carriage returns are
// dropped; only the first 1023 bytes of a line count; text after the last line feed or ";" is
// not read. Lines starting with "//", blank lines and lines with fewer than two commas are
// skipped. Nothing is trimmed. The comment is everything after the third comma. A line whose
// factor reads as 0 (so also one that is not a number) or is too large or too small for the
// conversion and its reverse to be finite is skipped as unusable, and so is one whose unit names
// hold a control character (below U+0020, U+007F to U+009F).
//
// kResultOutOfMemory when the file is too big to read (the table stays empty) or the table
// could take no more conversions (those read so far stay); the result names no file.
FileResult readCustomFile(ByteSource& source, CustomTable& table);

// Opens folder/tlm_cust.txt and reads it. The system's error code (table emptied) when it
// cannot be opened, ENOENT when it is missing, which callers take as an empty table.
FileResult loadCustomFile(const std::filesystem::path& folder, CustomTable& table);

}  // namespace tallimer
