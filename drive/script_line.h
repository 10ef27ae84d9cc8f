#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallimer::drive {

// One word of a script line: a bare word (command names, numbers, null) or a JSON string.
struct Word {
    std::wstring text;
    bool quoted = false;
};

struct SplitLine {
    std::vector<Word> words;
    std::string error;  // not empty when the line cannot be read
};

// Splits a line of the driver's script (one command) at blanks and tabs; a word starting with '"'
// is a JSON string and may hold blanks. A trailing carriage return (a script written on another
// system) is ignored.
SplitLine splitScriptLine(std::string_view line);

// A whole decimal number in 0..2^31-1 (resource ids, indices, sizes), or nothing.
std::optional<int> parseCount(const Word& word);

}  // namespace tallimer::drive
