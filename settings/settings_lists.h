#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/category_id.h"

namespace tallimer {

// The 18 numbers of the stored lists: one per category, in category-id order for the picks and
// in tab-position order for the tab order.
using CategoryList = std::array<int, kCategoryCount>;

// The built-in tab order 0..17.
CategoryList builtInTabOrder();

// "TabOrder" as stored: an empty text, or anything but an arrangement of all 18 categories
// (each of 0..17 exactly once), gives the built-in order.
CategoryList parseTabOrder(std::wstring_view text);

struct PickList {
    CategoryList indices{};  // all 0 unless the text held exactly 18 numbers
    // The text was not empty and did not hold exactly 18 numbers. For "SPickOrder" the last
    // conversion is then forgotten as well.
    bool wrongCount = false;
};

// "SPickOrder" / "DPickOrder" as stored: 18 numbers separated by commas (a piece that is not
// a number reads as 0).
PickList parsePickList(std::wstring_view text);

// The 18 numbers as "%d,%d,...,%d".
std::wstring formatCategoryList(const CategoryList& numbers);

// "LastTab": bits 0..7 the target index, 8..15 the source index, 16 and up the category.
struct LastConversion {
    CategoryId category = 0;
    int sourceIndex = 0;
    int targetIndex = 0;
};

// Category 18 (none) is kept with both indices 0; an index outside 0..255 does not fit its 8
// bits and is kept as 0 (the first row), never as a wrapped, unrelated row.
std::uint32_t packLastTab(CategoryId category, int sourceIndex, int targetIndex);
// Takes the lowest three bytes; a category byte above 18 reads as 18 (none).
LastConversion unpackLastTab(std::uint32_t lastTab);

}  // namespace tallimer
