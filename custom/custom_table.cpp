/*
 * Keeps each conversion once, as one factor and three packed texts, and presents it as two
 * entries. The accessors work out the reverse direction on the fly by swapping the unit texts and
 * inverting the factor. texts_ and factors_ run in parallel, so whatever adds, replaces or removes
 * a conversion has to change both.
 */
#include "custom/custom_table.h"

#include <algorithm>

namespace tallimer {

// Entries 4 and 5 share conversion 2, whose texts lie at 6, 7 and 8. Entry 5 has source part 1, so
// its source unit is text 7, the destination as written.
std::size_t CustomTable::textIndex(int entry, std::size_t part) {
    return static_cast<std::size_t>(entry / 2) * kTextsPerConversion + part;
}

std::optional<CustomEntry> CustomTable::entryAt(int index) const {
    if (index < 0 || index >= count()) {
        return std::nullopt;
    }
    return CustomEntry{sourceUnitOf(index).str(), destinationUnitOf(index).str(),
                       factorAt(static_cast<std::size_t>(index)),
                       commentAt(static_cast<std::size_t>(index))};
}

PackedTexts::View CustomTable::sourceUnitOf(int index) const {
    return texts_.at(textIndex(index, sourcePart(index)));
}

PackedTexts::View CustomTable::destinationUnitOf(int index) const {
    return texts_.at(textIndex(index, 1 - sourcePart(index)));
}

// A stored factor of 4 reads as 4 for the even entry and 0.25 for the odd one.
double CustomTable::factorAt(std::size_t entry) const {
    const double factor = factors_[entry / 2];
    return entry % 2 == 0 ? factor : 1.0 / factor;
}

std::wstring CustomTable::commentAt(std::size_t entry) const {
    return texts_.at(textIndex(static_cast<int>(entry), 2)).str();
}

void CustomTable::clear() {
    texts_.clear();
    // Swapping with an empty vector releases the memory, which factors_.clear() would keep.
    std::vector<double>().swap(factors_);
    capacity_ = 0;
}

void CustomTable::startReading() {
    clear();
    capacity_ = kCapacityStep;
}

bool CustomTable::appendConversion(std::wstring_view sourceUnit, double factor,
                                   std::wstring_view destinationUnit, std::wstring_view comment) {
    // Capacity is a count of entries, two per conversion: with 10 slots the sixth conversion makes
    // it 20. Steps of 10 end at 1048570, the last one within kMaxEntries.
    if (count() + 2 > capacity_) {
        const int grown = capacity_ + kCapacityStep;
        if (grown > kMaxEntries) {
            return false;
        }
        capacity_ = grown;
    }
    const std::wstring_view texts[] = {sourceUnit, destinationUnit, comment};
    // The texts go first because they can fail; the factor is added only once they are in, so both
    // lists stay the same length.
    if (!texts_.append(texts)) {
        return false;
    }
    factors_.push_back(factor);
    return true;
}

bool CustomTable::replaceConversion(int pairIndex, std::wstring_view sourceUnit, double factor,
                                    std::wstring_view destinationUnit, std::wstring_view comment) {
    if (pairIndex < 0 || pairIndex >= count() / 2) {
        return false;
    }
    const std::wstring_view texts[] = {sourceUnit, destinationUnit, comment};
    // The old factor is overwritten only after the new texts are stored, which leaves the pair
    // whole on failure.
    if (!texts_.replace(static_cast<std::size_t>(pairIndex) * kTextsPerConversion, texts)) {
        return false;
    }
    factors_[static_cast<std::size_t>(pairIndex)] = factor;
    return true;
}

bool CustomTable::removeConversion(int pairIndex) {
    if (pairIndex < 0 || pairIndex >= count() / 2) {
        return false;
    }
    // Both erasures close the gap, so pair numbers and entry indexes held from before no longer
    // fit the later conversions.
    texts_.erase(static_cast<std::size_t>(pairIndex) * kTextsPerConversion, kTextsPerConversion);
    factors_.erase(factors_.begin() + pairIndex);
    return true;
}

}  // namespace tallimer
