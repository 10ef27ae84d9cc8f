#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/conversion_data.h"
#include "core/packed_texts.h"
#include "storage/file_stamp.h"

namespace tallimer {

inline constexpr std::string_view kCustomFileName = "tlm_cust.txt";

// One direction of a user conversion: a value in sourceUnit times factor is the value in
// destinationUnit.
struct CustomEntry {
    std::wstring sourceUnit;
    std::wstring destinationUnit;
    double factor = 1.0;
    std::wstring comment;
};

// The custom conversion file in memory. Entries come in pairs: entry 2k is a conversion as
// written, entry 2k+1 its reverse (units swapped, same comment, factor 1 / factor).
//
// A file may hold half a million conversions, so each is kept once, its texts packed: the
// reverse entry is read from its forward one.
class CustomTable final : public CustomConversions {
  public:
    static constexpr int kCapacityStep = 10;
    // Growing past this many entries counts as running out of memory.
    static constexpr int kMaxEntries = 1 << 20;

    // Number of entries, always even.
    int count() const { return static_cast<int>(2 * factors_.size()); }
    // Entry slots: 10 when reading starts, then 10 more at a time.
    int capacity() const { return capacity_; }
    // A copy of the entry, none when index names no entry.
    std::optional<CustomEntry> entryAt(int index) const;
    // Parts of an entry without copying the rest; index must name an entry.
    PackedTexts::View sourceUnitOf(int index) const;
    PackedTexts::View destinationUnitOf(int index) const;
    // The other direction of entry index: index + 1 for even, index - 1 for odd.
    static int partnerOf(int index) { return index % 2 == 0 ? index + 1 : index - 1; }

    // As the conversion engine reads the entries.
    std::size_t size() const override { return static_cast<std::size_t>(count()); }
    double factorAt(std::size_t entry) const override;
    std::wstring commentAt(std::size_t entry) const override;

    // The version of the file the entries were read from (loadCustomFile sets it; clear keeps
    // it). The editor's changes leave it alone: it says what a save would write over.
    const FileStamp& fileStamp() const { return fileStamp_; }
    void setFileStamp(const FileStamp& stamp) { fileStamp_ = stamp; }

    // Frees every entry; count and capacity become 0.
    void clear();
    // Makes the first room for reading (10 slots, table emptied).
    void startReading();

    // Adds a conversion and its reverse at the end; false (nothing added) when it cannot grow.
    bool appendConversion(std::wstring_view sourceUnit, double factor,
                          std::wstring_view destinationUnit, std::wstring_view comment);
    // Replaces the pair whose forward entry is 2 * pairIndex; false (the pair unchanged) when
    // there is none or no room for the new texts.
    bool replaceConversion(int pairIndex, std::wstring_view sourceUnit, double factor,
                           std::wstring_view destinationUnit, std::wstring_view comment);
    // Removes both entries of the pair; later pairs move down. False when there is none.
    bool removeConversion(int pairIndex);

  private:
    // Three texts a conversion, as written: source unit, destination unit, comment.
    static constexpr std::size_t kTextsPerConversion = 3;
    static std::size_t textIndex(int entry, std::size_t part);
    static std::size_t sourcePart(int entry) { return entry % 2 == 0 ? 0 : 1; }

    PackedTexts texts_;
    std::vector<double> factors_;  // each conversion's factor as written
    int capacity_ = 0;
    FileStamp fileStamp_;
};

}  // namespace tallimer
