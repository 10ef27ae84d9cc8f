/*
 * Turns the bytes of a currency file into table rows in two passes over the source. The first pass
 * counts line feeds, which sets how many rows the table may hold; after a rewind, the second cuts
 * the bytes into segments and hands each to readSegment, which stores a date, adds a row or
 * ignores the text. Loading from a folder adds the file's stamp and any read error to this.
 */
#include "currency/currency_reader.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/control_characters.h"
#include "core/number_text.h"
#include "storage/text_codec.h"

namespace tallimer {
namespace {

constexpr std::size_t kSegmentBytes = 1023;
// Limits the date and the rate text after decoding; names are not cut by it.
constexpr std::size_t kMaxTextChars = 255;

std::string_view trimBlanksAndTabs(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// Folds ASCII letters only, so the match does not depend on the locale.
bool isUpdatedKey(std::string_view key) {
    constexpr std::string_view kUpdated = "updated";
    if (key.size() != kUpdated.size()) {
        return false;
    }
    for (std::size_t i = 0; i < key.size(); ++i) {
        char c = key[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c + 32);
        }
        if (c != kUpdated[i]) {
            return false;
        }
    }
    return true;
}

std::wstring decodeLimited(std::string_view bytes) {
    std::wstring text = decodeText(bytes);
    if (text.size() > kMaxTextChars) {
        text.resize(kMaxTextChars);
    }
    return text;
}

}  // namespace

// Keeps the table's members private to everyone but the reader.
class CurrencyFileReader {
  public:
    static int read(ByteSource& source, CurrencyTable& table);

  private:
    static void readSegment(std::string_view segment, CurrencyTable& table, bool& dropped);
};

// Segments with neither "," nor "=" are ignored, which is how the text of a plain comment line
// passes without effect.
void CurrencyFileReader::readSegment(std::string_view segment, CurrencyTable& table,
                                     bool& dropped) {
    // The earlier of the two decides: "UPDATED=Mar 05, 2007" is a setting, and its comma stays in
    // the value.
    const std::size_t split = segment.find_first_of(",=");
    if (split == std::string_view::npos) {
        return;
    }
    if (segment[split] == '=') {
        if (isUpdatedKey(trimBlanksAndTabs(segment.substr(0, split)))) {
            // A later UPDATED line replaces an earlier one.
            table.updatedText_ = decodeLimited(trimBlanksAndTabs(segment.substr(split + 1)));
        }
        return;
    }
    const double rate = readNumber(decodeLimited(trimBlanksAndTabs(segment.substr(split + 1))));
    // 1e999 reads as infinite: unusable like a rate of 0, or every conversion with it fails.
    if (!(rate > 0.0) || !std::isfinite(rate)) {
        // Lets read tell a file with only unusable rates from one with no rows. NaN ends up here
        // too, since it fails rate > 0.0.
        dropped = true;
        return;
    }
    std::wstring name = decodeText(trimBlanksAndTabs(segment.substr(0, split)));
    // A name that would drive a terminal showing it is unusable, whoever wrote the file.
    if (holdsControlCharacter(name)) {
        return;
    }
    // Rows beyond the line feed count are left out: "a,1;b,2" and one line feed give a capacity of
    // 1, so only a is kept.
    if (table.rowCount() < table.rowCapacity_) {
        table.rows_.push_back(CurrencyRow{rate, std::move(name)});
    }
}

int CurrencyFileReader::read(ByteSource& source, CurrencyTable& table) {
    // Emptied before any check, so each early return below leaves a table without rows or date.
    table.rows_.clear();
    table.updatedText_.clear();
    table.rowCapacity_ = 0;
    if (source.size() > kMaxDataFileBytes) {
        return kResultOutOfMemory;
    }
    std::uint64_t lineFeeds = 0;
    for (std::string_view chunk = source.nextChunk(); !chunk.empty(); chunk = source.nextChunk()) {
        lineFeeds += static_cast<std::uint64_t>(std::count(chunk.begin(), chunk.end(), '\n'));
    }
    if (lineFeeds == 0) {
        return kResultNoRows;
    }
    // Checked while the count is still 64 bits wide, so the cast to int below cannot overflow.
    if (lineFeeds > static_cast<std::uint64_t>(CurrencyTable::kMaxRowCapacity)) {
        return kResultOutOfMemory;
    }
    table.rowCapacity_ = static_cast<int>(lineFeeds);
    table.rows_.reserve(static_cast<std::size_t>(lineFeeds));
    if (!source.rewind()) {
        return kResultNoRows;
    }

    bool dropped = false;
    // Lives outside the chunk loop, so a line that spans two chunks is joined.
    std::string segment;
    segment.reserve(kSegmentBytes);
    for (std::string_view chunk = source.nextChunk(); !chunk.empty(); chunk = source.nextChunk()) {
        for (const char c : chunk) {
            // Bytes past the segment limit are skipped until one of these two ends the segment;
            // reading then resumes normally.
            if (c == '\n' || c == ';') {
                readSegment(segment, table, dropped);
                segment.clear();
            } else if (c != '\r' && segment.size() < kSegmentBytes) {
                segment.push_back(c);
            }
        }
    }
    // Whatever follows the last line feed or ";" is not read.
    if (table.rows_.empty()) {
        return dropped ? kResultOnlyBadRates : kResultNoRows;
    }
    return 0;
}

FileResult readCurrencyFile(ByteSource& source, CurrencyTable& table) {
    return FileResult{CurrencyFileReader::read(source, table), {}};
}

FileResult loadCurrencyFile(const std::filesystem::path& folder, CurrencyTable& table) {
    const std::filesystem::path path = folder / kCurrencyFileName;
    FileByteSource file;
    FileResult opened = file.open(path);
    // Set before the result is checked, so the stamp belongs to this attempt even when the open
    // failed.
    table.setFileStamp(file.stamp());
    if (!opened) {
        return opened;
    }
    FileResult result{CurrencyFileReader::read(file, table), path};
    if (result.ok() && file.readError() != 0) {
        result.code = file.readError();  // the rows before the failed read stay
    }
    return result;
}

}  // namespace tallimer
