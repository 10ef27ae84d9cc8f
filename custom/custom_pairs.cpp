/*
 * Maps between entry indexes and conversions. Each conversion takes two neighbouring entries with
 * the forward one even, so entry 4 is pair 2, while entry 5 or an index outside the table gives
 * -1.
 */
#include "custom/custom_pairs.h"

namespace tallimer {

std::vector<ConversionItem> conversionItems(const CustomTable& table) {
    std::vector<ConversionItem> items;
    items.reserve(static_cast<std::size_t>(table.count() / 2));
    for (int index = 0; index + 1 < table.count(); index += 2) {
        items.push_back({table.sourceUnitOf(index).str(kPickerNameChars), index});
    }
    return items;
}

int pairOfEntry(const CustomTable& table, int entryIndex) {
    if (entryIndex < 0 || entryIndex >= table.count() || entryIndex % 2 != 0) {
        return -1;
    }
    return entryIndex / 2;
}

}  // namespace tallimer
