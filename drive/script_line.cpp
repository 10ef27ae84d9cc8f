/*
 * Splits one script line into words and reads counts from them. The splitter moves one index along
 * the line, sends quoted text to the JSON reader and bare text through decodeText, and marks which
 * was which. parseCount uses that mark to refuse a number in quotes.
 */
#include "drive/script_line.h"

#include "drive/json_text.h"
#include "storage/text_codec.h"

namespace tallimer::drive {

SplitLine splitScriptLine(std::string_view line) {
    SplitLine split;
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        if (line[i] == '"') {
            const std::optional<JsonStringRead> read = readJsonString(line.substr(i));
            if (!read) {
                split.error = "malformed JSON string";
                return split;
            }
            i += read->length;
            // A closing quote must be followed by a blank, a tab or the end, so "a"b is an error
            // and not two words.
            if (i < line.size() && line[i] != ' ' && line[i] != '\t') {
                split.error = "text after a JSON string";
                return split;
            }
            split.words.push_back(Word{read->text, true});
            continue;
        }
        const std::size_t end = line.find_first_of(" \t", i);
        const std::string_view bare = line.substr(i, end == std::string_view::npos ? end : end - i);
        split.words.push_back(Word{decodeText(bare), false});
        i += bare.size();
    }
    return split;
}

std::optional<int> parseCount(const Word& word) {
    // Ten characters hold 2147483647 and keep the sum below from overflowing long long. Leading
    // zeros count too: 00000000001 has eleven characters and is refused.
    if (word.quoted || word.text.empty() || word.text.size() > 10) {
        return std::nullopt;
    }
    long long value = 0;
    for (const wchar_t c : word.text) {
        if (c < L'0' || c > L'9') {
            return std::nullopt;
        }
        value = value * 10 + (c - L'0');
    }
    if (value > 0x7fffffff) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

}  // namespace tallimer::drive
