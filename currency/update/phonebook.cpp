/*
 * Supplies the names of dial-up entries from one of two sources: a text file with one name a line,
 * or nmcli's connection list filtered by type. Both use the same line splitter, and both give an
 * empty list when the source cannot be read, so a caller cannot tell that from having no entries.
 */
#include "currency/update/phonebook.h"

#include <chrono>

#include "currency/update/child_process.h"
#include "currency/update/remote_networking.h"
#include "storage/byte_source.h"
#include "storage/text_codec.h"

namespace tallimer {
namespace {

constexpr std::chrono::milliseconds kProfileListTimeout{10000};
// A phonebook is a handful of names; a bigger file is not one.
constexpr std::uint64_t kMaxPhonebookBytes = 1 << 20;

// The views point into text, which must outlive them. A closing newline adds no empty line:
// "a\r\n\nb\n" gives a, an empty view and b.
std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> result;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        result.push_back(line);
    }
    return result;
}

}  // namespace

std::vector<std::wstring> parsePhonebookText(std::string_view bytes) {
    std::vector<std::wstring> names;
    for (std::string_view line : lines(bytes)) {
        if (!line.empty()) {
            names.push_back(decodeText(line));
        }
    }
    return names;
}

std::vector<std::wstring> FilePhonebook::entryNames() {
    std::string bytes;
    if (!readFileBytes(file_, bytes, kMaxPhonebookBytes)) {
        return {};
    }
    return parsePhonebookText(bytes);
}

std::vector<std::wstring> NmcliPhonebook::entryNames() {
    std::string output;
    if (!programOnPath("nmcli") ||
        !runProgram({"nmcli", "-t", "-f", "NAME,TYPE", "connection", "show"}, kProfileListTimeout,
                    output)) {
        return {};
    }
    std::vector<std::wstring> names;
    for (std::string_view line : lines(output)) {
        const std::vector<std::string> fields = splitTerseLine(line);
        // The field count is tested first because the name and type are then read by index;
        // shorter lines are skipped.
        if (fields.size() >= 2 && !fields[0].empty() && isDialUpConnectionType(fields[1])) {
            names.push_back(decodeText(fields[0]));
        }
    }
    return names;
}

}  // namespace tallimer
