#include "settings/registry_file.h"

#include <cerrno>
#include <system_error>

#include "storage/atomic_file.h"
#include "storage/byte_source.h"
#include "storage/text_codec.h"

namespace tallimer {
namespace {

constexpr std::wstring_view kHeader = L"REGEDIT4";
// A registry file is a few kilobytes; a bigger one is not ours.
constexpr std::uint64_t kMaxRegistryBytes = 16ull * 1024 * 1024;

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

RegistryFileState RegistryFile::load(const std::filesystem::path& path) {
    keys_.clear();
    keyIndex_.clear();
    valueIndex_.clear();
    std::string bytes;
    const int error = readFileBytes(path, bytes, kMaxRegistryBytes);
    if (error == ENOENT || error == ENOTDIR) {
        state_ = RegistryFileState::Missing;
        return state_;
    }
    if (error != 0) {
        state_ = RegistryFileState::Unreadable;
        return state_;
    }
    return parse(bytes);
}

RegistryFileState RegistryFile::parse(std::string_view bytes) {
    keys_.clear();
    keyIndex_.clear();
    valueIndex_.clear();
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bytes.remove_prefix(3);
    }
    const std::wstring text = decodeText(bytes);
    bool headerSeen = false;
    RegistryKey* currentKey = nullptr;
    RegistryValue* continued = nullptr;  // a verbatim value whose last line ended in "\"
    std::size_t lineStart = 0;
    while (lineStart < text.size()) {
        std::size_t lineEnd = text.find(L'\n', lineStart);
        if (lineEnd == std::wstring::npos) {
            lineEnd = text.size();
        }
        std::wstring_view rawLine(text.data() + lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        while (!rawLine.empty() && rawLine.back() == L'\r') {
            rawLine.remove_suffix(1);
        }
        if (continued != nullptr) {
            continued->text += L'\n';
            continued->text += rawLine;
            if (rawLine.empty() || rawLine.back() != L'\\') {
                continued = nullptr;
            }
            continue;
        }
        const std::wstring_view line = trimBlanks(rawLine);
        if (line.empty() || line.front() == L';') {
            continue;
        }
        if (!headerSeen) {
            if (!registryNamesEqual(line, kHeader)) {
                state_ = RegistryFileState::NotRegistry;
                return state_;
            }
            headerSeen = true;
            continue;
        }
        if (line.front() == L'[') {
            const std::size_t close = line.rfind(L']');
            currentKey = nullptr;
            if (close == std::wstring_view::npos) {
                continue;
            }
            const std::wstring_view keyPath = trimBlanks(line.substr(1, close - 1));
            if (!keyPath.empty() && keyPath.front() != L'-') {  // "[-key]" deletes: not ours
                currentKey = &keyFor(keyPath);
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
        RegistryValue& value = valueFor(currentKey->path, name);
        if (const auto number = readDword(data)) {
            value.kind = RegistryValue::Kind::Number;
            value.number = *number;
            value.text.clear();
            continue;
        }
        if (data.front() == L'"') {
            std::wstring string;
            const std::size_t used = readQuoted(data, string);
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
    state_ = RegistryFileState::Loaded;
    return state_;
}

std::string RegistryFile::serialize() const {
    std::wstring out(kHeader);
    out += L"\n";
    for (const RegistryKey& key : keys_) {
        out += L"\n[";
        out += key.path;
        out += L"]\n";
        for (const RegistryValue& value : key.values) {
            out += value.name.empty() ? std::wstring(L"@") : quotedText(value.name);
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
            out += L'\n';
        }
    }
    return encodeText(out);
}

int RegistryFile::save(const std::filesystem::path& path) const {
    if (path.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
    }
    return writeFileAtomically(path, serialize());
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
    const auto [found, added] = keyIndex_.try_emplace(folded(keyPath), keys_.size());
    if (added) {
        keys_.push_back(RegistryKey{std::wstring(keyPath), {}});
    }
    return keys_[found->second];
}

RegistryValue& RegistryFile::valueFor(std::wstring_view keyPath, std::wstring_view name) {
    RegistryKey& key = keyFor(keyPath);
    const std::size_t keyIndex = keyIndex_.at(folded(keyPath));
    const auto [found, added] =
        valueIndex_.try_emplace(valueLookupKey(keyIndex, name), key.values.size());
    if (added) {
        key.values.push_back(RegistryValue{std::wstring(name), RegistryValue::Kind::Text, 0, {}});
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
    value.kind = RegistryValue::Kind::Number;
    value.number = number;
    value.text.clear();
}

void RegistryFile::setText(std::wstring_view keyPath, std::wstring_view name,
                           std::wstring_view text) {
    RegistryValue& value = valueFor(keyPath, name);
    value.kind = RegistryValue::Kind::Text;
    value.number = 0;
    // A registry string ends at its first zero; line breaks have no place in a setting.
    value.text = std::wstring(text.substr(0, text.find(L'\0')));
    for (wchar_t& c : value.text) {
        if (c == L'\r' || c == L'\n') {
            c = L' ';
        }
    }
}

}  // namespace tallimer
