#pragma once

#include <string>
#include <vector>

#include "custom/custom_table.h"

namespace tallimer {

// The custom editor lists each conversion once, by its source unit: one item per forward
// entry (0, 2, 4 ...) with the unit cut to what a picker shows and the entry's index.
inline constexpr std::size_t kPickerNameChars = 49;

struct ConversionItem {
    std::wstring text;
    int forwardIndex = 0;
};

std::vector<ConversionItem> conversionItems(const CustomTable& table);

// The pair number (forward entry / 2) of an entry index, or -1 when it names no conversion.
int pairOfEntry(const CustomTable& table, int entryIndex);

}  // namespace tallimer
