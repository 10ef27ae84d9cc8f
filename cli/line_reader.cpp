/*
 * Splits a stream into lines while reading it in blocks of 64 KiB. A line that lies inside one
 * block is passed on as a view into that block; only a line that crosses a block's end is copied
 * together first. Either way the view holds only during the callback, as the buffers are used
 * again.
 */
#include "cli/line_reader.h"

#include <string>
#include <vector>

namespace tallimer {
namespace {

constexpr std::size_t kChunkSize = 1 << 16;

std::string_view withoutReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

}  // namespace

bool forEachLine(std::FILE* in, std::size_t maxLength,
                 const std::function<bool(std::string_view)>& onLine) {
    std::vector<char> chunk(kChunkSize);
    std::string carried;    // the start of a line that continues in the next chunk
    bool lineOpen = false;  // carried holds an unfinished line (possibly cut short)
    auto carry = [&](std::string_view part) {
        // Keeps at most maxLength bytes and drops the rest: with a limit of 5, "abc" followed by
        // "defg" becomes "abcde".
        if (carried.size() < maxLength) {
            carried.append(part.substr(0, maxLength - carried.size()));
        }
    };
    bool going = true;
    while (going) {
        const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), in);
        if (got == 0) {
            break;
        }
        std::string_view rest(chunk.data(), got);
        for (std::size_t newline = rest.find('\n'); going && newline != std::string_view::npos;
             newline = rest.find('\n')) {
            const std::string_view line = rest.substr(0, newline);
            rest.remove_prefix(newline + 1);
            // The first line break of this block ends the line begun in an earlier one, even when
            // line is empty because the break is the block's first byte.
            if (lineOpen) {
                carry(line);
                going = onLine(withoutReturn(carried));
                carried.clear();
                lineOpen = false;
            } else {
                going = onLine(withoutReturn(line.substr(0, maxLength)));
            }
        }
        if (going && !rest.empty()) {
            carry(rest);
            lineOpen = true;
        }
    }
    if (going && lineOpen) {
        onLine(withoutReturn(carried));  // last line without a line break
    }
    // fread returns 0 at the end of the input as well as on an error, and only ferror tells them
    // apart. A stop asked for by onLine is no failure.
    return std::ferror(in) == 0;
}

}  // namespace tallimer
