#include "custom/custom_reader.h"

#include <string>

#include "core/number_text.h"
#include "storage/text_codec.h"

namespace tallimer {
namespace {

constexpr std::size_t kLineBytes = 1023;
constexpr std::size_t kMaxFactorChars = 255;

// Reads one line; false when the table cannot take another conversion (reading stops).
bool readLine(std::string_view line, CustomTable& table) {
    if (line.substr(0, 2) == "//") {
        return true;
    }
    const std::size_t first = line.find(',');
    if (first == std::string_view::npos) {
        return true;
    }
    const std::size_t second = line.find(',', first + 1);
    if (second == std::string_view::npos) {
        return true;
    }
    const std::size_t third = line.find(',', second + 1);
    std::wstring factorText = decodeText(line.substr(first + 1, second - first - 1));
    if (factorText.size() > kMaxFactorChars) {
        factorText.resize(kMaxFactorChars);
    }
    const std::string_view destination = third == std::string_view::npos
                                             ? line.substr(second + 1)
                                             : line.substr(second + 1, third - second - 1);
    const std::string_view comment =
        third == std::string_view::npos ? std::string_view() : line.substr(third + 1);
    return table.appendConversion(decodeText(line.substr(0, first)), readNumber(factorText),
                                  decodeText(destination), decodeText(comment));
}

}  // namespace

void readCustomFile(ByteSource& source, CustomTable& table) {
    table.clear();
    if (source.size() > kMaxDataFileBytes) {
        return;  // as if the entry array could not be had: no reading takes place
    }
    table.startReading();
    std::string line;
    line.reserve(kLineBytes);
    for (std::string_view chunk = source.nextChunk(); !chunk.empty(); chunk = source.nextChunk()) {
        for (const char c : chunk) {
            if (c == '\n' || c == ';') {
                if (!readLine(line, table)) {
                    return;  // out of room: the conversions read so far stay
                }
                line.clear();
            } else if (c != '\r' && line.size() < kLineBytes) {
                line.push_back(c);
            }
        }
    }
    // Whatever follows the last line feed or ";" is not read.
}

bool loadCustomFile(const std::filesystem::path& folder, CustomTable& table) {
    table.clear();
    FileByteSource file;
    if (file.open(folder / kCustomFileName) != 0) {
        return false;
    }
    readCustomFile(file, table);
    return true;
}

}  // namespace tallimer
