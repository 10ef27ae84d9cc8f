#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tallimer::drive {

// Text as a JSON string literal in UTF-8: quotes and backslashes escaped, every control
// character (below U+0020, and U+007F) escaped, everything else written as itself. Values that
// are not Unicode scalars become U+FFFD, so the output is always valid UTF-8.
std::string jsonString(std::wstring_view text);

// Reads a JSON string literal at the start of text (which must begin with '"'): the decoded
// text and the number of bytes it took; nothing when it is malformed (unterminated, a bad
// escape, a raw control character, a lone surrogate escape).
struct JsonStringRead {
    std::wstring text;
    std::size_t length = 0;
};
std::optional<JsonStringRead> readJsonString(std::string_view text);

}  // namespace tallimer::drive
