#include "custom/custom_reader.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/control_characters.h"
#include "core/number_text.h"
#include "storage/text_codec.h"
#include "storage/text_file_source.h"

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
    // A factor of 0, one too large or too small to invert, or not a number at all would make
    // the conversion or its reverse infinite: the line is unusable and skipped.
    const double factor = readNumber(factorText);
    if (factor == 0.0 || !std::isfinite(factor) || !std::isfinite(1.0 / factor)) {
        return true;
    }
    const std::wstring sourceUnit = decodeText(line.substr(0, first));
    const std::wstring destinationUnit = decodeText(destination);
    // A unit that would drive a terminal showing it is unusable, whoever wrote the file.
    if (holdsControlCharacter(sourceUnit) || holdsControlCharacter(destinationUnit)) {
        return true;
    }
    return table.appendConversion(sourceUnit, factor, destinationUnit, decodeText(comment));
}

// Adds a piece of a line to it, carriage returns dropped, up to the line's byte limit.
void appendToLine(std::string_view piece, std::string& line) {
    while (!piece.empty() && line.size() < kLineBytes) {
        const std::size_t carriageReturn = piece.find('\r');
        line.append(piece.substr(0, std::min(carriageReturn, kLineBytes - line.size())));
        if (carriageReturn == std::string_view::npos) {
            return;
        }
        piece.remove_prefix(carriageReturn + 1);
    }
}

}  // namespace

FileResult readCustomFile(ByteSource& source, CustomTable& table) {
    table.clear();
    if (source.size() > kMaxDataFileBytes) {
        // As if the entry array could not be had: no reading takes place.
        return FileResult::failure(kResultOutOfMemory, {});
    }
    table.startReading();
    std::string line;
    line.reserve(kLineBytes);
    for (std::string_view chunk = source.nextChunk(); !chunk.empty(); chunk = source.nextChunk()) {
        while (!chunk.empty()) {
            const auto end = std::find_if(chunk.begin(), chunk.end(),
                                          [](char c) { return c == '\n' || c == ';'; });
            const auto pieceLength = static_cast<std::size_t>(end - chunk.begin());
            appendToLine(chunk.substr(0, pieceLength), line);
            if (end == chunk.end()) {
                break;  // the line goes on in the next chunk
            }
            if (!readLine(line, table)) {
                // Out of room: the conversions read so far stay.
                return FileResult::failure(kResultOutOfMemory, {});
            }
            line.clear();
            chunk.remove_prefix(pieceLength + 1);
        }
    }
    // Whatever follows the last line feed or ";" is not read.
    return FileResult::success();
}

FileResult loadCustomFile(const std::filesystem::path& folder, CustomTable& table) {
    table.clear();
    const std::filesystem::path path = folder / kCustomFileName;
    TextFileSource file;  // UTF-16 files read as their text
    FileResult opened = file.open(path);
    table.setFileStamp(file.stamp());
    if (!opened) {
        return opened;
    }
    FileResult result{readCustomFile(file, table).code, path};
    if (result.ok() && file.readError() != 0) {
        result.code = file.readError();  // the conversions before the failed read stay
    }
    return result;
}

}  // namespace tallimer
