/*
 * Produces the currency file as text: header with date, baseline row, further rows, closing blank
 * lines. Each piece is encoded and passed to one AtomicFileWriter, which remembers a failed write,
 * so intermediate results may be ignored as long as finishCurrencyFile is called and its result
 * checked. writeCurrencyFile runs the whole sequence for a table.
 */
#include "currency/currency_writer.h"

#include <langinfo.h>

#include <array>

#include "core/stored_number.h"
#include "storage/text_codec.h"

namespace tallimer {
namespace {

// Ends without a line break so the date lands on the UPDATED line; kAfterDateText opens with the
// CR LF that closes it. The length, 185 ASCII characters, is repeated in kHeaderBytes, and that of
// kAfterDateText, 65, in kAfterDateBytes: change them together. A "," or "=" added to a comment
// line would make the reader take it for a row or setting.
constexpr std::wstring_view kHeaderText =
    L";\r\n"
    L";  Currency conversions\r\n"
    L";       Baseline unit is US Dollars\r\n"
    L";       All values are currency/US Dollar\r\n"
    L";\r\n"
    L";\r\n"
    L"; This updated date is displayed in the TLM message window\r\n"
    L";\r\n"
    L"UPDATED=";

constexpr std::wstring_view kAfterDateText =
    L"\r\n;\r\n; Baseline value is always first conversion, always 1.0\r\n;\r\n";

constexpr std::wstring_view kAfterBaselineText =
    L", 1.0\r\n;\r\n; And now the rest of the conversions\r\n;\r\n";

constexpr std::array<std::wstring_view, 12> kEnglishMonths = {
    L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun", L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"};

constexpr std::array<nl_item, 12> kMonthItems = {ABMON_1, ABMON_2,  ABMON_3,  ABMON_4,
                                                 ABMON_5, ABMON_6,  ABMON_7,  ABMON_8,
                                                 ABMON_9, ABMON_10, ABMON_11, ABMON_12};

}  // namespace

std::wstring abbreviatedMonthName(int month) {
    if (month < 1 || month > 12) {
        return {};
    }
    const auto index = static_cast<std::size_t>(month - 1);
    // The returned text may be overwritten by a later call, so it is decoded into an own string at
    // once.
    const char* name = ::nl_langinfo(kMonthItems[index]);
    if (name != nullptr && *name != '\0') {
        return decodeText(name);
    }
    return std::wstring(kEnglishMonths[index]);
}

std::wstring formatUpdatedDate(const CalendarDate& date) {
    std::wstring day = std::to_wstring(date.day);
    if (date.day >= 0 && date.day < 10) {
        day.insert(0, 1, L'0');
    }
    return abbreviatedMonthName(date.month) + L" " + day + L" " + std::to_wstring(date.year);
}

// Replaces one character by one, so the length stays: "A;B" becomes "A B".
std::wstring currencyNameForFile(std::wstring_view name) {
    std::wstring text(name);
    for (wchar_t& c : text) {
        if (c == L',' || c == L';' || c == L'=' || c == L'\r' || c == L'\n') {
            c = L' ';
        }
    }
    return text;
}

FileResult CurrencyFileWriter::writeLine(std::wstring_view line) {
    return file_.write(encodeText(line));
}

FileResult CurrencyFileWriter::writeCurrencyHeader(const std::filesystem::path& path,
                                                   const CalendarDate& date) {
    path_ = path;
    if (FileResult created = file_.create(path); !created) {
        return created;
    }
    (void)writeLine(kHeaderText);
    (void)writeLine(formatUpdatedDate(date));
    // Also reports a failure of the two writes above, because a failed write makes later ones
    // fail.
    return writeLine(kAfterDateText);
}

FileResult CurrencyFileWriter::writeBaselineRow(std::wstring_view baselineName) {
    return writeLine(currencyNameForFile(baselineName) + std::wstring(kAfterBaselineText));
}

// The name "Euro" with rate 1.25 gives "Euro, 1.250000000000" and CR LF.
FileResult CurrencyFileWriter::writeCurrencyRow(const CurrencyRow& row) {
    return writeLine(currencyNameForFile(row.name) + L", " + storedNumberTextWide(row.rate) +
                     L"\r\n");
}

FileResult CurrencyFileWriter::finishCurrencyFile() {
    // A failed write is kept by the file and reported by commit.
    (void)writeLine(L"\r\n\r\n");
    return file_.commit();
}

FileResult writeCurrencyFile(const std::filesystem::path& path, const CurrencyTable& table,
                             const CalendarDate& date) {
    CurrencyFileWriter writer;
    if (FileResult header = writer.writeCurrencyHeader(path, date); !header) {
        return header;
    }
    // A failed row stops nothing here: the file keeps the first error and commit reports it.
    const auto& rows = table.rows();
    (void)writer.writeBaselineRow(rows.empty() ? std::wstring_view(L"US Dollars")
                                               : std::wstring_view(rows.front().name));
    // Starts at 1 because row 0 is already written as the baseline, with the fixed 1.0 in place of
    // its own rate.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        (void)writer.writeCurrencyRow(rows[i]);
    }
    return writer.finishCurrencyFile();
}

}  // namespace tallimer
