#pragma once

#include <span>
#include <string_view>

namespace tallimer::tools {

// One row of a size table: the same size in the four systems.
struct ClothingSizeRow {
    std::wstring_view us;
    std::wstring_view europe;
    std::wstring_view uk;
    std::wstring_view japan;
};

inline constexpr int kGarmentKindCount = 5;

// The garment kinds in list order: "Mens shirts" (0) to "Womens shoes" (4).
std::span<const std::wstring_view> garmentKinds();
// The size table of a garment kind; empty for a kind outside 0..4. Sizes match by row: row i
// of the table is item i of each of the four size lists.
std::span<const ClothingSizeRow> clothingSizes(int kind);

}  // namespace tallimer::tools
