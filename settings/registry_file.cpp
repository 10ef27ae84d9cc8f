/*
 * Holds a REGEDIT4 text both as raw lines and as records of keys and values, so a setting can be
 * changed and the rest written back untouched. parse() splits the bytes into lines_ and notes on
 * each key and value the lines it came from. The setters alter the records and mark them changed;
 * serialize() then walks lines_ again, swaps in changed values and adds new ones after the last
 * line of their key. Case-folded names map to vector indexes, which stay right because entries are
 * only appended until reset().
 */
#include "settings/registry_file.h"

#include <cerrno>
#include <system_error>

#include "storage/atomic_file.h"
#include "storage/byte_source.h"
#include "storage/text_codec.h"

namespace tallimer {
namespace {

constexpr std::wstring_view kHeader = L"REGEDIT4";

// Folds ASCII letters only: 'A' is 65 and becomes 97, 'a'. Other characters, accented letters
// included, pass unchanged, so names that differ in the case of such letters are distinct.
wchar_t foldCase(wchar_t c) {
    return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c + 32) : c;
}

bool isBlank(wchar_t c) {
    return c == L' ' || c == L'\t';
}

std::wstring_view trimBlanks(std::wstring_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

int hexDigit(wchar_t c) {
    if (c >= L'0' && c <= L'9') {
        return c - L'0';
    }
    c = foldCase(c);
    if (c >= L'a' && c <= L'f') {
        return c - L'a' + 10;
    }
    return -1;
}

// Reads a quoted string at text[0] == '"'. Returns the characters consumed (closing quote
// included), or 0 when the string is not closed.
std::size_t readQuoted(std::wstring_view text, std::wstring& out) {
    out.clear();
    for (std::size_t i = 1; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == L'"') {
            return i + 1;
        }
        if (c == L'\\' && i + 1 < text.size() && (text[i + 1] == L'\\' || text[i + 1] == L'"')) {
            out.push_back(text[++i]);
        } else {
            out.push_back(c);
        }
    }
    return 0;
}

std::optional<std::uint32_t> readDword(std::wstring_view data) {
    constexpr std::wstring_view kPrefix = L"dword:";
    if (data.size() <= kPrefix.size() || !registryNamesEqual(data.substr(0, 6), kPrefix)) {
        return std::nullopt;
    }
    std::wstring_view digits = trimBlanks(data.substr(kPrefix.size()));
    // Eight hex digits fill 32 bits, so the shift below never loses any. Shorter forms are
    // accepted: 1f gives 1, then 16 + 15 = 31.
    if (digits.empty() || digits.size() > 8) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (wchar_t c : digits) {
        const int digit = hexDigit(c);
        if (digit < 0) {
            return std::nullopt;
        }
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    return value;
}

// Quotes a name or string. A line feed cannot be held by a line of the file (text read from the
// file never has one); everything else, a carriage return or a zero included, is kept as read.
std::wstring quotedText(std::wstring_view text) {
    std::wstring out = L"\"";
    for (wchar_t c : text) {
        if (c == L'\\' || c == L'"') {
            out.push_back(L'\\');
            out.push_back(c);
        } else if (c == L'\n') {
            out.push_back(L' ');
        } else {
            out.push_back(c);
        }
    }
    out.push_back(L'"');
    return out;
}

std::wstring hex8(std::uint32_t value) {
    static constexpr wchar_t kDigits[] = L"0123456789abcdef";
    std::wstring out(8, L'0');
    // Fills from the right, one hex digit for each four bits: 26 puts a in the last place and 1
    // before it, giving 0000001a.
    for (int i = 7; i >= 0; --i) {
        out[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
        value >>= 4;
    }
    return out;
}

std::wstring folded(std::wstring_view text) {
    std::wstring out(text);
    for (wchar_t& c : out) {
        c = foldCase(c);
    }
    return out;
}

// The index is all digits, so the first bar ends it even when the name has bars of its own, and
// names under different keys cannot collide. "Precision" in key 3 gives 3|precision.
std::wstring valueLookupKey(std::size_t keyIndex, std::wstring_view name) {
    return std::to_wstring(keyIndex) + L'|' + folded(name);
}

}  // namespace

bool registryNamesEqual(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (foldCase(a[i]) != foldCase(b[i])) {
            return false;
        }
    }
    return true;
}

// Indexes, records and line numbers refer to each other, so they are emptied together. loadResult_
// is left for the caller to set.
void RegistryFile::reset() {
    keys_.clear();
    keyIndex_.clear();
    valueIndex_.clear();
    lines_.clear();
    headerLine_ = -1;
}

FileResult RegistryFile::load(const std::filesystem::path& path) {
    // Emptied before reading, so a failed read leaves no values of an earlier file behind.
    reset();
    std::string bytes;
    const FileResult read = readFileBytes(path, bytes, kMaxRegistryBytes);
    if (read.code == ENOENT || read.code == ENOTDIR) {
        loadResult_ = FileResult::failure(ENOENT, path);  // no file yet: an empty registry
        return loadResult_;
    }
    if (!read) {
        loadResult_ = read;
        return loadResult_;
    }
    loadResult_ = FileResult{parse(bytes).code, path};
    return loadResult_;
}

FileResult RegistryFile::parse(std::string_view bytes) {
    reset();
    // Each entry keeps its own line end, so joining lines_ gives the bytes back exactly; a last
    // line without a line feed is an entry too.
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t feed = bytes.find('\n', start);
        const std::size_t end = feed == std::string_view::npos ? bytes.size() : feed + 1;
        lines_.emplace_back(bytes.substr(start, end - start));
        start = end;
    }
    bool commentSeen = false;
    // Points into keys_, which may move when a key is added. It is set anew at each header, and
    // between headers values go only to a key that already exists, so it stays valid.
    RegistryKey* currentKey = nullptr;
    RegistryValue* continued = nullptr;  // a verbatim value whose last line ended in "\"
    for (std::size_t index = 0; index < lines_.size(); ++index) {
        const int lineNumber = static_cast<int>(index);
        std::string_view bytesOfLine = lines_[index];
        // Only the view loses the byte order mark; lines_ keeps it, so it is written back.
        if (index == 0 && bytesOfLine.substr(0, 3) == "\xEF\xBB\xBF") {
            bytesOfLine.remove_prefix(3);
        }
        while (!bytesOfLine.empty() && (bytesOfLine.back() == '\n' || bytesOfLine.back() == '\r')) {
            bytesOfLine.remove_suffix(1);
        }
        const std::wstring decoded = decodeText(bytesOfLine);
        const std::wstring_view rawLine = decoded;
        // Tested before blank lines, comments and headers, because a line inside a continued value
        // belongs to that value whatever it starts with. The pointer stays good since no value is
        // added while it is set.
        if (continued != nullptr) {
            continued->text += L'\n';
            continued->text += rawLine;
            ++continued->lineCount;
            currentKey->lastLine = lineNumber;
            if (rawLine.empty() || rawLine.back() != L'\\') {
                continued = nullptr;
            }
            continue;
        }
        const std::wstring_view line = trimBlanks(rawLine);
        if (line.empty()) {
            continue;
        }
        if (line.front() == L';') {
            commentSeen = true;
            continue;
        }
        // The first line that is neither blank nor a comment must be the header, in any case of
        // letters; otherwise the text is refused before a key is made.
        if (headerLine_ < 0) {
            if (!registryNamesEqual(line, kHeader)) {
                loadResult_ = FileResult::failure(kResultRefused, {});
                return loadResult_;
            }
            headerLine_ = lineNumber;
            continue;
        }
        if (line.front() == L'[') {
            const std::size_t close = line.rfind(L']');
            // Cleared before the header is judged, so values under a malformed or deleting header
            // are skipped instead of landing in the key above.
            currentKey = nullptr;
            if (close == std::wstring_view::npos) {
                continue;
            }
            const std::wstring_view keyPath = trimBlanks(line.substr(1, close - 1));
            if (!keyPath.empty() && keyPath.front() != L'-') {  // "[-key]" deletes: not ours
                currentKey = &keyFor(keyPath);
                // A key may have several sections: the first header is kept for its line end,
                // while lastLine moves on to the latest section.
                if (currentKey->headerLine < 0) {
                    currentKey->headerLine = lineNumber;
                }
                currentKey->lastLine = lineNumber;
            }
            continue;
        }
        if (currentKey == nullptr) {
            continue;
        }
        std::wstring name;
        std::size_t afterName = 0;
        if (line.front() == L'@') {
            afterName = 1;
        } else if (line.front() == L'"') {
            afterName = readQuoted(line, name);
            if (afterName == 0) {
                continue;
            }
        } else {
            continue;
        }
        std::wstring_view rest = trimBlanks(line.substr(afterName));
        if (rest.empty() || rest.front() != L'=') {
            continue;
        }
        const std::wstring_view data = trimBlanks(rest.substr(1));
        if (data.empty()) {
            continue;
        }
        // A name seen again under the key, in any case of letters, lands in the same record, so
        // the last line wins and is the one a later set rewrites. Earlier lines stay in lines_ as
        // they were.
        RegistryValue& value = valueFor(currentKey->path, name);
        value.firstLine = lineNumber;
        value.lineCount = 1;
        // valueFor() marks a new record as changed; one just read matches its line, so the mark is
        // taken back.
        value.changed = false;
        currentKey->lastLine = lineNumber;
        if (const auto number = readDword(data)) {
            value.kind = RegistryValue::Kind::Number;
            value.number = *number;
            value.text.clear();
            continue;
        }
        if (data.front() == L'"') {
            std::wstring string;
            const std::size_t used = readQuoted(data, string);
            // An unclosed string, or one with more text after its closing quote, is not a plain
            // string: it falls through and is kept verbatim.
            if (used != 0 && trimBlanks(data.substr(used)).empty()) {
                value.kind = RegistryValue::Kind::Text;
                value.text = std::move(string);
                value.number = 0;
                continue;
            }
        }
        value.kind = RegistryValue::Kind::Verbatim;
        value.text = std::wstring(data);
        value.number = 0;
        if (data.back() == L'\\') {
            continued = &value;
        }
    }
    if (continued != nullptr) {
        // The file ended inside a continued value: close it, so writing the value and reading
        // it back gives the same text.
        continued->text += L'\n';
    }
    if (headerLine_ < 0 && commentSeen) {
        // Notes without a header are someone's file, not an empty registry.
        reset();
        loadResult_ = FileResult::failure(kResultRefused, {});
        return loadResult_;
    }
    loadResult_ = FileResult::success();
    return loadResult_;
}

std::wstring RegistryFile::valueLine(const RegistryValue& value) {
    std::wstring out = value.name.empty() ? std::wstring(L"@") : quotedText(value.name);
    out += L'=';
    switch (value.kind) {
        case RegistryValue::Kind::Number:
            out += L"dword:" + hex8(value.number);
            break;
        case RegistryValue::Kind::Text:
            out += quotedText(value.text);
            break;
        case RegistryValue::Kind::Verbatim:
            out += value.text;
            break;
    }
    return out;
}

std::string RegistryFile::serialize() const {
    if (headerLine_ < 0) {
        // Nothing worth keeping was read (no file, or blank lines): the file in its plain shape.
        std::wstring out(kHeader);
        out += L"\n";
        for (const RegistryKey& key : keys_) {
            out += L"\n[" + key.path + L"]\n";
            for (const RegistryValue& value : key.values) {
                out += valueLine(value) + L'\n';
            }
        }
        return encodeText(out);
    }

    // Which value starts at each line, and which keys end there.
    std::vector<const RegistryValue*> valueAtLine(lines_.size(), nullptr);
    std::vector<std::vector<const RegistryKey*>> keysEndingAt(lines_.size());
    for (const RegistryKey& key : keys_) {
        for (const RegistryValue& value : key.values) {
            if (value.firstLine >= 0) {
                valueAtLine[static_cast<std::size_t>(value.firstLine)] = &value;
            }
        }
        if (key.lastLine >= 0) {
            keysEndingAt[static_cast<std::size_t>(key.lastLine)].push_back(&key);
        }
    }
    std::string out;
    // Adds a line end only when the text so far lacks one, as after a last line without a line
    // feed; otherwise a new value would run on into that line.
    auto endLine = [&out](std::string_view lineEnd) {
        if (!out.empty() && out.back() != '\n') {
            out += lineEnd;
        }
    };
    auto lineEndOf = [](std::string_view line) {
        return line.ends_with("\r\n") ? std::string_view("\r\n") : std::string_view("\n");
    };
    std::size_t skipUntil = 0;
    for (std::size_t index = 0; index < lines_.size(); ++index) {
        const std::string& line = lines_[index];
        if (index >= skipUntil) {
            const RegistryValue* value = valueAtLine[index];
            if (value != nullptr && value->changed) {
                // A changed value of three lines starting at index 10 has its last at 12, and
                // skipUntil becomes 13: one new line replaces all three.
                const std::size_t last = index + static_cast<std::size_t>(value->lineCount) - 1;
                out += encodeText(valueLine(*value));
                out += lineEndOf(lines_[last]);
                skipUntil = last + 1;
            } else {
                out += line;
            }
        }
        // Runs for skipped lines too, since a replaced value may span the last line of its key and
        // new values must still follow it.
        for (const RegistryKey* key : keysEndingAt[index]) {
            // New values take the line ends of their key's header.
            const std::string_view keyLineEnd =
                lineEndOf(lines_[static_cast<std::size_t>(key->headerLine)]);
            for (const RegistryValue& value : key->values) {
                // Tests the line number, not the changed flag: a changed value that has a line was
                // already written in its place.
                if (value.firstLine < 0) {
                    endLine(keyLineEnd);
                    out += encodeText(valueLine(value));
                    out += keyLineEnd;
                }
            }
        }
    }
    // Keys without a header line go at the end, each after a blank line, with the line end of the
    // REGEDIT4 line.
    const std::string_view lineEnd = lineEndOf(lines_[static_cast<std::size_t>(headerLine_)]);
    for (const RegistryKey& key : keys_) {
        if (key.headerLine >= 0) {
            continue;
        }
        endLine(lineEnd);
        out += lineEnd;
        out += "[" + encodeText(key.path) + "]";
        out += lineEnd;
        for (const RegistryValue& value : key.values) {
            out += encodeText(valueLine(value));
            out += lineEnd;
        }
    }
    return out;
}

FileResult RegistryFile::save(const std::filesystem::path& path) const {
    // Works from the lines as loaded and alters no flags, so saving twice gives the same text.
    // writable() is not consulted here; that check belongs to the caller.
    const std::string bytes = serialize();
    if (bytes.size() > kMaxRegistryBytes) {
        return FileResult::failure(EFBIG, path);
    }
    if (path.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
    }
    return writeFileAtomically(path, bytes);
}

const RegistryKey* RegistryFile::findKey(std::wstring_view keyPath) const {
    const auto found = keyIndex_.find(folded(keyPath));
    return found == keyIndex_.end() ? nullptr : &keys_[found->second];
}

bool RegistryFile::hasKey(std::wstring_view keyPath) const {
    return findKey(keyPath) != nullptr;
}

void RegistryFile::createKey(std::wstring_view keyPath) {
    keyFor(keyPath);
}

RegistryKey& RegistryFile::keyFor(std::wstring_view keyPath) {
    // The index stored is the one push_back() is about to fill, so the map and keys_ must grow
    // together. The path keeps the spelling first seen.
    const auto [found, added] = keyIndex_.try_emplace(folded(keyPath), keys_.size());
    if (added) {
        RegistryKey added;
        added.path = std::wstring(keyPath);
        keys_.push_back(std::move(added));
    }
    return keys_[found->second];
}

// Adding another value to the same key can move its values, so the reference must not be kept
// across that.
RegistryValue& RegistryFile::valueFor(std::wstring_view keyPath, std::wstring_view name) {
    RegistryKey& key = keyFor(keyPath);
    const std::size_t keyIndex = keyIndex_.at(folded(keyPath));
    const auto [found, added] =
        valueIndex_.try_emplace(valueLookupKey(keyIndex, name), key.values.size());
    if (added) {
        RegistryValue added;
        added.name = std::wstring(name);
        // A new record is an empty Text without a line, so serialize() writes it as new even when
        // setText() is given an empty text and returns early.
        added.changed = true;
        key.values.push_back(std::move(added));
    }
    return key.values[found->second];
}

const RegistryValue* RegistryFile::findValue(std::wstring_view keyPath,
                                             std::wstring_view name) const {
    const auto key = keyIndex_.find(folded(keyPath));
    if (key == keyIndex_.end()) {
        return nullptr;
    }
    const auto value = valueIndex_.find(valueLookupKey(key->second, name));
    return value == valueIndex_.end() ? nullptr : &keys_[key->second].values[value->second];
}

std::optional<std::uint32_t> RegistryFile::number(std::wstring_view keyPath,
                                                  std::wstring_view name) const {
    const RegistryValue* value = findValue(keyPath, name);
    if (value == nullptr || value->kind != RegistryValue::Kind::Number) {
        return std::nullopt;
    }
    return value->number;
}

std::optional<std::wstring> RegistryFile::text(std::wstring_view keyPath,
                                               std::wstring_view name) const {
    const RegistryValue* value = findValue(keyPath, name);
    if (value == nullptr || value->kind != RegistryValue::Kind::Text) {
        return std::nullopt;
    }
    return value->text;
}

void RegistryFile::setNumber(std::wstring_view keyPath, std::wstring_view name,
                             std::uint32_t number) {
    RegistryValue& value = valueFor(keyPath, name);
    // A new record is Text, so setting 0 on one still fails the kind test and becomes a Number.
    if (value.kind == RegistryValue::Kind::Number && value.number == number) {
        return;  // the same value keeps its line as it was
    }
    value.kind = RegistryValue::Kind::Number;
    value.number = number;
    value.text.clear();
    value.changed = true;
}

void RegistryFile::setText(std::wstring_view keyPath, std::wstring_view name,
                           std::wstring_view text) {
    // A registry string ends at its first zero; line breaks have no place in a setting.
    std::wstring stored(text.substr(0, text.find(L'\0')));
    for (wchar_t& c : stored) {
        if (c == L'\r' || c == L'\n') {
            c = L' ';
        }
    }
    RegistryValue& value = valueFor(keyPath, name);
    // Compared after cleaning, so a text whose line break became a space matches the stored one
    // and keeps its line.
    if (value.kind == RegistryValue::Kind::Text && value.text == stored) {
        return;  // the same value keeps its line as it was
    }
    value.kind = RegistryValue::Kind::Text;
    value.number = 0;
    value.text = std::move(stored);
    value.changed = true;
}

}  // namespace tallimer
