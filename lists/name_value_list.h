#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "storage/byte_source.h"

namespace tallimer {

// Shown by the caller when a save stopped part way ("%s" is the full path). The old file is
// still there: the save went to a temporary file that never replaced it.
inline constexpr std::wstring_view kUnableToWriteFileText =
    L"Tallimer was unable to write the file %s";
inline constexpr std::wstring_view kErrorCaption = L"Error";

enum class ListSaveResult {
    Saved,
    NoPath,        // nothing was ever loaded: nothing to save to
    CannotCreate,  // the file could not be created: nothing written, nothing to report
    WriteFailed,   // writing stopped part way: report with unableToWriteMessage
};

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
    explicit NameValueList(const std::filesystem::path& path) { load(path); }
    virtual ~NameValueList() = default;

    // Remembers path, empties the list and reads the file. A file that cannot be opened leaves
    // the list empty, silently.
    void load(const std::filesystem::path& path);
    // Empties the list and reads the bytes of source (path is left as it is).
    void loadFrom(ByteSource& source);
    // Loads the remembered path again, dropping changes made in memory.
    void reload();
    // Writes every entry as name=value CR LF, in list order, over the remembered path.
    ListSaveResult save() const;
    // Frees everything: count, capacity and line buffer size become 0.
    void clear();

    int count() const { return static_cast<int>(names_.size()); }
    int capacity() const { return capacity_; }
    int lineBufferSize() const { return lineBufferSize_; }
    const std::filesystem::path& path() const { return path_; }
    const std::vector<std::wstring>& names() const { return names_; }
    const std::vector<std::wstring>& values() const { return values_; }

    // The entry's texts, or nullptr when index is outside 0..count-1.
    const std::wstring* nameAt(int index) const;
    const std::wstring* valueAt(int index) const;
    // Exact, case-sensitive lookups; the first match wins.
    const std::wstring* valueOf(std::wstring_view name) const;
    int indexOfName(std::wstring_view name) const;
    int indexOfValue(std::wstring_view value) const;

    // Adds a copy as the last entry; false (list unchanged) if the arrays cannot grow.
    bool append(std::wstring_view name, std::wstring_view value);
    // Replaces the entry's texts in place; false when index is outside the list.
    bool replaceAt(int index, std::wstring_view name, std::wstring_view value);
    // Removes the entry; later ones move down, order kept. False when index is outside.
    bool removeAt(int index);
    // Stable sort by the name without its leading blanks, digits and punctuation
    // ("10% Reduced" sorts under "Reduced"); a name made only of those is its own key.
    void sortByName(bool ascending = true);

  private:
    // Doubles the arrays if adding one more entry would fill them; false when they cannot grow.
    bool makeRoomForOne();
    void parseLine(std::string_view line);

    std::filesystem::path path_;
    std::vector<std::wstring> names_;
    std::vector<std::wstring> values_;
    int capacity_ = 0;
    int lineBufferSize_ = 0;
    bool readingStopped_ = false;
};

// The sort key of a name (see sortByName).
std::wstring_view nameSortKey(std::wstring_view name);

}  // namespace tallimer
