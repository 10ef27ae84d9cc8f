#include "custom/custom_table.h"

#include <algorithm>

namespace tallimer {

CustomEntry reverseOf(const CustomEntry& forward) {
    return CustomEntry{forward.destinationUnit, forward.sourceUnit, 1.0 / forward.factor,
                       forward.comment};
}

const CustomEntry* CustomTable::entryAt(int index) const {
    return (index >= 0 && index < count()) ? &entries_[static_cast<std::size_t>(index)] : nullptr;
}

void CustomTable::clear() {
    entries_.clear();
    entries_.shrink_to_fit();
    capacity_ = 0;
}

void CustomTable::startReading() {
    clear();
    capacity_ = kCapacityStep;
    entries_.reserve(static_cast<std::size_t>(capacity_));
}

bool CustomTable::appendConversion(std::wstring_view sourceUnit, double factor,
                                   std::wstring_view destinationUnit, std::wstring_view comment) {
    if (count() + 2 > capacity_) {
        const int grown = capacity_ + kCapacityStep;
        if (grown > kMaxEntries) {
            return false;
        }
        capacity_ = grown;
        // Grow the storage geometrically all the same, so a long file reads in linear time.
        if (entries_.capacity() < static_cast<std::size_t>(capacity_)) {
            entries_.reserve(
                std::max(entries_.capacity() * 2, static_cast<std::size_t>(capacity_)));
        }
    }
    CustomEntry forward{std::wstring(sourceUnit), std::wstring(destinationUnit), factor,
                        std::wstring(comment)};
    CustomEntry reverse = reverseOf(forward);
    entries_.push_back(std::move(forward));
    entries_.push_back(std::move(reverse));
    return true;
}

bool CustomTable::replaceConversion(int pairIndex, std::wstring_view sourceUnit, double factor,
                                    std::wstring_view destinationUnit, std::wstring_view comment) {
    if (pairIndex < 0 || pairIndex >= count() / 2) {
        return false;
    }
    auto forward = entries_.begin() + 2 * pairIndex;
    *forward = CustomEntry{std::wstring(sourceUnit), std::wstring(destinationUnit), factor,
                           std::wstring(comment)};
    *(forward + 1) = reverseOf(*forward);
    return true;
}

bool CustomTable::removeConversion(int pairIndex) {
    if (pairIndex < 0 || pairIndex >= count() / 2) {
        return false;
    }
    auto forward = entries_.begin() + 2 * pairIndex;
    entries_.erase(forward, forward + 2);
    return true;
}

}  // namespace tallimer
