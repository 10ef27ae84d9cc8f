#pragma once

#include <string>
#include <string_view>
#include <vector>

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
class CustomTable {
  public:
    static constexpr int kCapacityStep = 10;
    // Growing past this many entries counts as running out of memory.
    static constexpr int kMaxEntries = 1 << 20;

    virtual ~CustomTable() = default;

    // Number of entries, always even.
    int count() const { return static_cast<int>(entries_.size()); }
    // Entry slots: 10 when reading starts, then 10 more at a time.
    int capacity() const { return capacity_; }
    const std::vector<CustomEntry>& entries() const { return entries_; }
    const CustomEntry* entryAt(int index) const;
    // The other direction of entry index: index + 1 for even, index - 1 for odd.
    static int partnerOf(int index) { return index % 2 == 0 ? index + 1 : index - 1; }

    // Frees every entry; count and capacity become 0.
    void clear();
    // Makes the first room for reading (10 slots, table emptied).
    void startReading();

    // Adds a conversion and its reverse at the end; false (nothing added) when it cannot grow.
    bool appendConversion(std::wstring_view sourceUnit, double factor,
                          std::wstring_view destinationUnit, std::wstring_view comment);
    // Replaces the pair whose forward entry is 2 * pairIndex; false when there is none.
    bool replaceConversion(int pairIndex, std::wstring_view sourceUnit, double factor,
                           std::wstring_view destinationUnit, std::wstring_view comment);
    // Removes both entries of the pair; later pairs move down. False when there is none.
    bool removeConversion(int pairIndex);

  private:
    std::vector<CustomEntry> entries_;
    int capacity_ = 0;
};

// The reverse of a conversion.
CustomEntry reverseOf(const CustomEntry& forward);

}  // namespace tallimer
