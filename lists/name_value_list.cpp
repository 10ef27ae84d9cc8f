#include "lists/name_value_list.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <vector>

#include "core/reading_order.h"
#include "storage/atomic_file.h"
#include "storage/text_codec.h"
#include "storage/text_file_source.h"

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

FileResult NameValueList::load(const std::filesystem::path& path) {
    path_ = path;
    clear();
    TextFileSource file;  // UTF-16 files read as their text
    FileResult opened = file.open(path);
    fileStamp_ = file.stamp();
    if (!opened) {
        return opened;
    }
    FileResult result{loadFrom(file).code, path};
    if (result.ok() && file.readError() != 0) {
        result.code = file.readError();  // the entries before the failed read stay
    }
    return result;
}

FileResult NameValueList::reload() {
    if (path_.empty()) {
        return FileResult::failure(kResultRefused, {});
    }
    const std::filesystem::path path = path_;
    return load(path);
}

void NameValueList::clear() {
    entries_.release();
    text_.release();
    capacity_ = 0;
    lineBufferSize_ = 0;
}

FileResult NameValueList::loadFrom(ByteSource& source) {
    clear();
    if (source.size() > kMaxDataFileBytes) {
        // As if the line buffer could not be had: the list stays empty.
        return FileResult::failure(kResultOutOfMemory, {});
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
        return FileResult::failure(EIO, {});
    }
    const auto room = static_cast<std::size_t>(
        std::min<std::uint64_t>(std::max<std::uint64_t>(lines, kInitialCapacity), 1u << 20));
    // Decoding never gives more characters than bytes, so the text fits the file's size.
    if (!entries_.reserveMore(room) ||
        !text_.reserveMore(static_cast<std::size_t>(source.size()))) {
        clear();  // as if the line buffer could not be had: the list stays empty
        return FileResult::failure(kResultOutOfMemory, {});
    }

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
    return readingStopped_ ? FileResult::failure(kResultOutOfMemory, {}) : FileResult::success();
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
        stopReading();
        return;
    }
    // The text block was sized for the whole file, but a file that grew while being read
    // could hold more.
    if (text_.size() + line.size() > std::numeric_limits<std::uint32_t>::max() ||
        !text_.reserveMore(line.size()) || !entries_.reserveMore(1)) {
        stopReading();
        return;
    }
    Entry entry{};
    entry.nameStart = static_cast<std::uint32_t>(text_.size());
    entry.nameLength =
        static_cast<std::uint32_t>(decodeTextInto(line.substr(0, equals), text_.end()));
    text_.grow(entry.nameLength);
    entry.valueStart = static_cast<std::uint32_t>(text_.size());
    entry.valueLength =
        static_cast<std::uint32_t>(decodeTextInto(line.substr(equals + 1), text_.end()));
    text_.grow(entry.valueLength);
    entries_.push_back(entry);
}

void NameValueList::stopReading() {
    // Out of memory while reading: the list empties and reading stops.
    entries_.truncate(0);
    text_.truncate(0);
    readingStopped_ = true;
}

bool NameValueList::storeTexts(std::wstring_view name, std::wstring_view value, Entry& entry) {
    const std::size_t added = name.size() + value.size();
    if (added > std::numeric_limits<std::uint32_t>::max() - text_.size()) {
        return false;
    }
    // The texts may be views of this list's own text (say, a copy of another entry), which
    // growing the block would move: note where they lie and find them again afterwards.
    auto offsetInText = [this](std::wstring_view text) {
        const wchar_t* begin = text_.data();
        if (text.empty() || begin == nullptr || text.data() < begin ||
            text.data() >= begin + text_.size()) {
            return std::numeric_limits<std::size_t>::max();
        }
        return static_cast<std::size_t>(text.data() - begin);
    };
    const std::size_t nameOffset = offsetInText(name);
    const std::size_t valueOffset = offsetInText(value);
    if (!text_.reserveMore(added)) {
        return false;
    }
    auto store = [&](std::wstring_view text, std::size_t offset, std::uint32_t& start,
                     std::uint32_t& length) {
        if (offset != std::numeric_limits<std::size_t>::max()) {
            text = std::wstring_view(text_.data() + offset, text.size());
        }
        start = static_cast<std::uint32_t>(text_.size());
        length = static_cast<std::uint32_t>(text.size());
        std::copy(text.begin(), text.end(), text_.end());
        text_.grow(text.size());
    };
    store(name, nameOffset, entry.nameStart, entry.nameLength);
    store(value, valueOffset, entry.valueStart, entry.valueLength);
    return true;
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

FileResult NameValueList::save(IfChangedOutside ifChanged) {
    if (path_.empty()) {
        return FileResult::failure(kResultRefused, {});
    }
    if (refusedAsChangedOutside(ifChanged, path_, fileStamp_)) {
        return FileResult::failure(kResultChangedOutside, path_);
    }
    AtomicFileWriter writer;
    if (FileResult created = writer.create(path_); !created) {
        return created;
    }
    for (const Entry& entry : entries_) {
        if (FileResult written = writer.write(fileLine(nameText(entry), valueText(entry)));
            !written) {
            return written;  // the writer drops its temporary file
        }
    }
    const FileResult committed = writer.commit();
    if (committed) {
        fileStamp_ = writer.writtenStamp();  // the list is now what the file holds
    }
    return committed;
}

std::optional<std::wstring_view> NameValueList::nameAt(int index) const {
    if (index < 0 || index >= count()) {
        return std::nullopt;
    }
    return nameText(entries_[static_cast<std::size_t>(index)]);
}

std::optional<std::wstring_view> NameValueList::valueAt(int index) const {
    if (index < 0 || index >= count()) {
        return std::nullopt;
    }
    return valueText(entries_[static_cast<std::size_t>(index)]);
}

std::optional<std::wstring_view> NameValueList::valueOf(std::wstring_view name) const {
    return valueAt(indexOfName(name));
}

int NameValueList::indexOfName(std::wstring_view name) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (nameText(entries_[i]) == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int NameValueList::indexOfValue(std::wstring_view value) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (valueText(entries_[i]) == value) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool NameValueList::append(std::wstring_view name, std::wstring_view value) {
    if (!entries_.reserveMore(1)) {
        return false;
    }
    const int capacity = capacity_;
    Entry entry{};
    if (!makeRoomForOne()) {
        return false;
    }
    if (!storeTexts(name, value, entry)) {
        capacity_ = capacity;
        return false;
    }
    entries_.push_back(entry);
    return true;
}

bool NameValueList::replaceAt(int index, std::wstring_view name, std::wstring_view value) {
    if (index < 0 || index >= count()) {
        return false;
    }
    Entry entry{};
    if (!storeTexts(name, value, entry)) {
        return false;
    }
    entries_[static_cast<std::size_t>(index)] = entry;
    return true;
}

bool NameValueList::removeAt(int index) {
    if (index < 0 || index >= count()) {
        return false;
    }
    entries_.erase(static_cast<std::size_t>(index));
    return true;
}

void NameValueList::sortByName(bool ascending) {
    struct Keyed {
        std::wstring_view key;
        Entry entry;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(entries_.size());
    for (const Entry& entry : entries_) {
        keyed.push_back({nameSortKey(nameText(entry)), entry});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [ascending](const Keyed& a, const Keyed& b) {
        return ascending ? readsBefore(a.key, b.key) : readsBefore(b.key, a.key);
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        entries_[i] = keyed[i].entry;
    }
}

}  // namespace tallimer
