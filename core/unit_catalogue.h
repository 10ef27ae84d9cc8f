#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/category_id.h"

namespace tallimer {

// One built-in unit: how many base units of its category one of it is, the name the pickers
// show and the note shown when it is the target (may be empty).
struct UnitEntry {
    double factor = 1.0;
    std::wstring_view name;
    std::wstring_view note;
};

// The constant, compiled-in categories and units. Custom and Currency have no rows here: their
// rows come from the user's data files.
class UnitCatalogue {
  public:
    // "Area", ..., "Custom", "Currency"; empty for an id outside 0..17.
    static std::wstring_view categoryName(CategoryId id);
    // "Area", "Comp", ..., "Curr"; empty for an id outside 0..17.
    static std::wstring_view categoryShortLabel(CategoryId id);
    // Tab position i shows category i.
    static std::array<CategoryId, kCategoryCount> defaultTabOrder();

    // The rows of a built-in category in picker order; empty for Custom, Currency and any id
    // outside 0..15.
    static std::span<const UnitEntry> units(CategoryId id);
    static int unitCount(CategoryId id);
    // The row at index, or nullptr when the index is outside the category's rows.
    static const UnitEntry* unitAt(CategoryId id, int index);
};

}  // namespace tallimer
