#pragma once

#include <filesystem>

#include "currency/currency_table.h"
#include "storage/byte_source.h"
#include "storage/file_result.h"

namespace tallimer {

// Reads the currency file's bytes into the table (emptied first; updatedText cleared first).
// Success when at least one row was kept; otherwise the table is empty and the code is
// kResultOnlyBadRates when a row was dropped for its rate, kResultNoRows when there was no
// row or no line feed at all, kResultOutOfMemory when the file is too big to hold. The result
// names no file: the caller knows which one it read.
//
// The format, as stored files rely on it: a line feed or ";" ends a segment (so ";" does not
// comment out the rest of a line); carriage returns are dropped; only the first 1023 bytes of a
// segment count; text after the last line feed or ";" is not read. In a segment the first "="
// or "," decides: "key=value" is a setting (only UPDATED is used, case and blanks ignored),
// "name,rate" a row (blanks and tabs trimmed; a rate that is not above 0 or not finite drops
// the row, and a name holding a control character skips it as unusable). The table holds at
// most one row per line feed of the file.
FileResult readCurrencyFile(ByteSource& source, CurrencyTable& table);

// Opens folder/tlm_curr.txt and reads it: the system's error code when it cannot be opened
// (ENOENT, 2, when missing), else the reading result; the result names the file.
FileResult loadCurrencyFile(const std::filesystem::path& folder, CurrencyTable& table);

}  // namespace tallimer
