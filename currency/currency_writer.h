#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "currency/currency_table.h"
#include "storage/atomic_file.h"
#include "storage/file_result.h"

namespace tallimer {

struct CalendarDate {
    int year = 2000;
    int month = 1;  // 1..12
    int day = 1;
};

// The abbreviated month name of the process's time locale (LC_TIME); English when the locale
// has none. month outside 1..12 gives an empty text.
std::wstring abbreviatedMonthName(int month);

// "%s %02d %d": month abbreviation, two-digit day, full year (Mar 05 2007).
std::wstring formatUpdatedDate(const CalendarDate& date);

// Writes the currency file the way the reader reads it back; CR LF line ends throughout. Used
// in order: writeCurrencyHeader, writeBaselineRow, writeCurrencyRow for each further row,
// finishCurrencyFile. The bytes go to a temporary file that replaces the old one only in
// finishCurrencyFile, so any failure leaves the previous file exactly as it was.
class CurrencyFileWriter {
  public:
    // Bytes of the fixed text before and after the date line.
    static constexpr std::size_t kHeaderBytes = 185;
    static constexpr std::size_t kAfterDateBytes = 65;

    // Each step's result names the file. A failed step makes the later ones fail alike.
    // Creates the file (its temporary stand-in) and writes the header with the date; the
    // system's error code when it cannot be created (nothing is written then).
    FileResult writeCurrencyHeader(const std::filesystem::path& path, const CalendarDate& date);
    // The baseline row, always with rate 1.0, and its comment lines.
    FileResult writeBaselineRow(std::wstring_view baselineName);
    // One row: "name, rate", the rate as storedNumberText writes it (12 decimals where they
    // read back as the same rate), so every rate survives the next read.
    FileResult writeCurrencyRow(const CurrencyRow& row);
    // Two empty lines, then the file replaces the old one: success or the first error met.
    FileResult finishCurrencyFile();

  private:
    FileResult writeLine(std::wstring_view line);

    AtomicFileWriter file_;
    std::filesystem::path path_;
};

// A name as the format can hold it: ",", ";", "=" and line breaks would end or split the row
// on reading, so each becomes a blank.
std::wstring currencyNameForFile(std::wstring_view name);

// Writes a whole table: the first row as the baseline, the others in table order.
FileResult writeCurrencyFile(const std::filesystem::path& path, const CurrencyTable& table,
                             const CalendarDate& date);

}  // namespace tallimer
