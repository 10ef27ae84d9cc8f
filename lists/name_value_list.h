#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/captions.h"
#include "lists/page_buffer.h"
#include "storage/byte_source.h"
#include "storage/file_result.h"
#include "storage/file_stamp.h"

namespace tallimer {

// Shown by the caller when a save failed ("%s" is the full path). The old file is still
// there: the save went to a temporary file that never replaced it.
inline constexpr std::wstring_view kUnableToWriteFileText =
    L"Tallimer was unable to write the file %s";

// "Tallimer was unable to write the file <path>".
std::wstring unableToWriteMessage(const std::filesystem::path& path);

// The name=value files (VAT rates, area codes, country codes): one entry per line, split at
// the first "=". Lines that are empty, start with ";" or hold no "=" are skipped; nothing is
// trimmed; carriage returns are dropped anywhere; the last line needs no line end.
class NameValueList {
  public:
    // First size of the two arrays; they double before they would become full.
    static constexpr int kInitialCapacity = 50;
    static constexpr int kInitialLineBufferSize = 1024;
    // Growing the arrays past this many slots counts as running out of memory.
    static constexpr int kMaxCapacity = kInitialCapacity << 16;

    NameValueList() = default;
    explicit NameValueList(const std::filesystem::path& path) { (void)load(path); }
    NameValueList(const NameValueList&) = default;
    NameValueList& operator=(const NameValueList&) = default;
    NameValueList(NameValueList&&) noexcept = default;
    NameValueList& operator=(NameValueList&&) noexcept = default;
    virtual ~NameValueList() = default;

    // Remembers path, empties the list and reads the file. A file that cannot be opened leaves
    // the list empty: the result has the system's error code (ENOENT when missing), or
    // kResultOutOfMemory when the file is too big (the list is then empty too).
    FileResult load(const std::filesystem::path& path);
    // Empties the list and reads the bytes of source (path is left as it is); the result names
    // no file.
    FileResult loadFrom(ByteSource& source);
    // Loads the remembered path again, dropping changes made in memory.
    FileResult reload();
    // Writes every entry as name=value CR LF, in list order, over the remembered path.
    // kResultRefused when nothing was ever loaded; kResultChangedOutside (nothing written) with
    // IfChangedOutside::Refuse when the file is no longer the version loaded or saved last;
    // otherwise the system's error code of the failed step. Whether the file could not be
    // created or stopped part way, the old file is untouched and the caller reports it with
    // unableToWriteMessage: edits are never lost silently.
    FileResult save(IfChangedOutside ifChanged);
    // Frees everything: count, capacity and line buffer size become 0.
    void clear();

    int count() const { return static_cast<int>(entries_.size()); }
    int capacity() const { return capacity_; }
    int lineBufferSize() const { return lineBufferSize_; }
    const std::filesystem::path& path() const { return path_; }
    // The version of the file loaded or saved last: what a save would write over.
    const FileStamp& fileStamp() const { return fileStamp_; }

    // The entry's texts, or nothing when index is outside 0..count-1. The views stay valid
    // until the list is next changed.
    std::optional<std::wstring_view> nameAt(int index) const;
    std::optional<std::wstring_view> valueAt(int index) const;
    // Exact, case-sensitive lookups; the first match wins.
    std::optional<std::wstring_view> valueOf(std::wstring_view name) const;
    int indexOfName(std::wstring_view name) const;
    int indexOfValue(std::wstring_view value) const;

    // Adds a copy as the last entry; false (list unchanged) if the arrays cannot grow.
    bool append(std::wstring_view name, std::wstring_view value);
    // Replaces the entry's texts in place; false when index is outside the list.
    bool replaceAt(int index, std::wstring_view name, std::wstring_view value);
    // Removes the entry; later ones move down, order kept. False when index is outside.
    bool removeAt(int index);
    // Stable sort by the name without its leading blanks, digits and punctuation
    // ("10% Reduced" sorts under "Reduced"); a name made only of those is its own key. Keys are
    // compared as people read them (compareForReading): "écu" among the E's, then exactly.
    void sortByName(bool ascending = true);

  private:
    // Where an entry's texts lie in text_. Replaced texts stay behind as garbage until the
    // next load or clear; that keeps edits cheap and the list small enough.
    struct Entry {
        std::uint32_t nameStart;
        std::uint32_t nameLength;
        std::uint32_t valueStart;
        std::uint32_t valueLength;
    };

    std::wstring_view nameText(const Entry& entry) const {
        return {text_.data() + entry.nameStart, entry.nameLength};
    }
    std::wstring_view valueText(const Entry& entry) const {
        return {text_.data() + entry.valueStart, entry.valueLength};
    }
    // Copies both texts to the end of text_ and points entry at them; false (text_ unchanged)
    // when there is no room.
    bool storeTexts(std::wstring_view name, std::wstring_view value, Entry& entry);
    // Doubles the arrays if adding one more entry would fill them; false when they cannot grow.
    bool makeRoomForOne();
    void parseLine(std::string_view line);
    // Empties the list after running out of memory while reading; nothing more is read.
    void stopReading();

    std::filesystem::path path_;
    FileStamp fileStamp_;
    // Every text in one block of characters and small records pointing into it: a long list
    // then costs a few large allocations instead of two strings an entry.
    PageBuffer<wchar_t> text_;
    PageBuffer<Entry> entries_;
    int capacity_ = 0;
    int lineBufferSize_ = 0;
    bool readingStopped_ = false;
};

// The sort key of a name (see sortByName).
std::wstring_view nameSortKey(std::wstring_view name);

}  // namespace tallimer
