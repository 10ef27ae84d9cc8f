#include "lists/name_value_list.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "storage/atomic_file.h"
#include "storage/text_codec.h"

namespace tallimer {
namespace {

bool isSortIgnored(wchar_t c) {
    if (c == L' ' || (c >= L'\t' && c <= L'\r') || c == 0xA0) {
        return true;  // white space
    }
    if (c >= L'0' && c <= L'9') {
        return true;
    }
    if ((c >= L'!' && c <= L'/') || (c >= L':' && c <= L'@') || (c >= L'[' && c <= L'`') ||
        (c >= L'{' && c <= L'~')) {
        return true;  // ASCII punctuation
    }
    if (c >= 0xA1 && c <= 0xBF) {
        return c != 0xAA && c != 0xB5 && c != 0xBA;  // Latin-1 signs, not its letters
    }
    if ((c >= 0x2000 && c <= 0x206F) || (c >= 0x20A0 && c <= 0x20CF)) {
        return true;  // general punctuation, currency signs
    }
    return false;
}

// What a file line can hold: a line break inside a text would split the entry.
std::string fileLine(std::wstring_view name, std::wstring_view value) {
    std::wstring line;
    line.reserve(name.size() + value.size() + 3);
    auto put = [&line](std::wstring_view text) {
        for (wchar_t c : text) {
            line.push_back((c == L'\r' || c == L'\n') ? L' ' : c);
        }
    };
    put(name);
    line.push_back(L'=');
    put(value);
    line += L"\r\n";
    return encodeText(line);
}

}  // namespace

std::wstring unableToWriteMessage(const std::filesystem::path& path) {
    std::wstring text(kUnableToWriteFileText);
    const std::size_t slot = text.find(L"%s");
    text.replace(slot, 2, decodeText(path.string()));
    return text;
}

std::wstring_view nameSortKey(std::wstring_view name) {
    std::size_t start = 0;
    while (start < name.size() && isSortIgnored(name[start])) {
        ++start;
    }
    return start == name.size() ? name : name.substr(start);
}

void NameValueList::load(const std::filesystem::path& path) {
    path_ = path;
    clear();
    FileByteSource file;
    if (file.open(path) != 0) {
        return;
    }
    loadFrom(file);
}

void NameValueList::reload() {
    if (!path_.empty()) {
        const std::filesystem::path path = path_;
        load(path);
    }
}

void NameValueList::clear() {
    names_.clear();
    values_.clear();
    names_.shrink_to_fit();
    values_.shrink_to_fit();
    capacity_ = 0;
    lineBufferSize_ = 0;
}

void NameValueList::loadFrom(ByteSource& source) {
    clear();
    if (source.size() > kMaxDataFileBytes) {
        return;  // as if the line buffer could not be had: the list stays empty
    }
    lineBufferSize_ = kInitialLineBufferSize;
    capacity_ = kInitialCapacity;
    readingStopped_ = false;
    // The arrays double as the entries come (capacity() tells), but their storage is taken
    // once for the most entries the file can hold (one a line, up to a million): moving a
    // long list at every doubling would cost more than reading it.
    std::uint64_t lines = 1;
    for (std::string_view chunk = source.nextChunk(); !chunk.empty(); chunk = source.nextChunk()) {
        lines += static_cast<std::uint64_t>(std::count(chunk.begin(), chunk.end(), '\n'));
    }
    if (!source.rewind()) {
        return;
    }
    const auto room = static_cast<std::size_t>(
        std::min<std::uint64_t>(std::max<std::uint64_t>(lines, kInitialCapacity), 1u << 20));
    names_.reserve(room);
    values_.reserve(room);

    // A line is parsed straight from the chunk when it lies inside one and holds no carriage
    // return but a last one; otherwise its bytes are gathered in `line` first.
    std::string line;
    line.reserve(static_cast<std::size_t>(lineBufferSize_));
    bool lineStarted = false;
    auto growBufferFor = [this](std::size_t length) {
        // The buffer doubles whenever it would be full, so it ends at least one byte longer
        // than the longest line.
        while (static_cast<std::size_t>(lineBufferSize_) <= length) {
            lineBufferSize_ *= 2;
        }
    };
    auto appendWithoutReturns = [&line](std::string_view piece) {
        if (piece.find('\r') == std::string_view::npos) {
            line.append(piece);
            return;
        }
        for (char c : piece) {
            if (c != '\r') {
                line.push_back(c);
            }
        }
    };
    for (std::string_view chunk = source.nextChunk(); !chunk.empty() && !readingStopped_;
         chunk = source.nextChunk()) {
        while (!chunk.empty() && !readingStopped_) {
            const void* found = std::memchr(chunk.data(), '\n', chunk.size());
            if (found == nullptr) {
                appendWithoutReturns(chunk);
                lineStarted = true;
                break;
            }
            const auto length =
                static_cast<std::size_t>(static_cast<const char*>(found) - chunk.data());
            std::string_view piece = chunk.substr(0, length);
            chunk.remove_prefix(length + 1);
            if (!lineStarted) {
                std::string_view direct = piece;
                if (!direct.empty() && direct.back() == '\r') {
                    direct.remove_suffix(1);
                }
                if (direct.find('\r') == std::string_view::npos) {
                    growBufferFor(direct.size());
                    parseLine(direct);
                    continue;
                }
            }
            appendWithoutReturns(piece);
            growBufferFor(line.size());
            parseLine(line);
            line.clear();
            lineStarted = false;
        }
    }
    // The last line needs no line end. A line of carriage returns alone is an empty line.
    if (lineStarted && !readingStopped_) {
        growBufferFor(line.size());
        parseLine(line);
    }
}

void NameValueList::parseLine(std::string_view line) {
    if (line.empty() || line.front() == ';') {
        return;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return;
    }
    if (!makeRoomForOne()) {
        // Out of memory while reading: the list empties and reading stops.
        names_.clear();
        values_.clear();
        readingStopped_ = true;
        return;
    }
    names_.push_back(decodeText(line.substr(0, equals)));
    values_.push_back(decodeText(line.substr(equals + 1)));
}

bool NameValueList::makeRoomForOne() {
    if (capacity_ == 0) {
        capacity_ = kInitialCapacity;
    } else if (count() + 1 >= capacity_) {
        if (capacity_ >= kMaxCapacity) {
            return false;
        }
        capacity_ *= 2;
    } else {
        return true;
    }
    return true;
}

ListSaveResult NameValueList::save() const {
    if (path_.empty()) {
        return ListSaveResult::NoPath;
    }
    AtomicFileWriter writer;
    if (writer.create(path_) != 0) {
        return ListSaveResult::CannotCreate;
    }
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (writer.write(fileLine(names_[i], values_[i])) != 0) {
            return ListSaveResult::WriteFailed;  // the writer drops its temporary file
        }
    }
    return writer.commit() == 0 ? ListSaveResult::Saved : ListSaveResult::WriteFailed;
}

const std::wstring* NameValueList::nameAt(int index) const {
    return (index >= 0 && index < count()) ? &names_[static_cast<std::size_t>(index)] : nullptr;
}

const std::wstring* NameValueList::valueAt(int index) const {
    return (index >= 0 && index < count()) ? &values_[static_cast<std::size_t>(index)] : nullptr;
}

const std::wstring* NameValueList::valueOf(std::wstring_view name) const {
    return valueAt(indexOfName(name));
}

int NameValueList::indexOfName(std::wstring_view name) const {
    const auto found = std::find(names_.begin(), names_.end(), name);
    return found == names_.end() ? -1 : static_cast<int>(found - names_.begin());
}

int NameValueList::indexOfValue(std::wstring_view value) const {
    const auto found = std::find(values_.begin(), values_.end(), value);
    return found == values_.end() ? -1 : static_cast<int>(found - values_.begin());
}

bool NameValueList::append(std::wstring_view name, std::wstring_view value) {
    if (!makeRoomForOne()) {
        return false;
    }
    names_.emplace_back(name);
    values_.emplace_back(value);
    return true;
}

bool NameValueList::replaceAt(int index, std::wstring_view name, std::wstring_view value) {
    if (index < 0 || index >= count()) {
        return false;
    }
    names_[static_cast<std::size_t>(index)] = name;
    values_[static_cast<std::size_t>(index)] = value;
    return true;
}

bool NameValueList::removeAt(int index) {
    if (index < 0 || index >= count()) {
        return false;
    }
    names_.erase(names_.begin() + index);
    values_.erase(values_.begin() + index);
    return true;
}

void NameValueList::sortByName(bool ascending) {
    std::vector<std::size_t> order(names_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::vector<std::wstring_view> keys;
    keys.reserve(names_.size());
    for (const std::wstring& name : names_) {
        keys.push_back(nameSortKey(name));
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return ascending ? keys[a] < keys[b] : keys[b] < keys[a];
    });
    std::vector<std::wstring> names;
    std::vector<std::wstring> values;
    names.reserve(names_.size());
    values.reserve(values_.size());
    for (std::size_t index : order) {
        names.push_back(std::move(names_[index]));
        values.push_back(std::move(values_[index]));
    }
    names_ = std::move(names);
    values_ = std::move(values);
}

}  // namespace tallimer
