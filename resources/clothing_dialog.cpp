/*
 * Lays out the clothing size screen as constant data, a garment list on top and one size list per
 * system below it, and hands it out through a single accessor.
 */
#include "resources/dialogs.h"
#include "resources/ids.h"

namespace tallimer::resources {
namespace {

namespace st = style;
using K = ControlKind;

// A size row: its system's name at the left, the list beside it.
constexpr int kSizeRowY[] = {62, 90, 118, 146};

// Each label sits 3 pixels below the top of its list: the US row starts at 62, so its label is at
// 65. The four labels share the id -1, so a lookup by id cannot tell them apart.
constexpr ControlTemplate kClothingControls[] = {
    {kClothingTitle, K::Static, L"Clothing Conversion", {8, 6, 224, 18}},
    {kGarmentKind, K::DropDownList, L"", {8, 30, 224, 120}},
    {-1, K::Static, L"US", {8, kSizeRowY[0] + 3, 60, 14}},
    {kSizeUs, K::DropDownList, L"", {72, kSizeRowY[0], 90, 120}},
    {-1, K::Static, L"Europe", {8, kSizeRowY[1] + 3, 60, 14}},
    {kSizeEurope, K::DropDownList, L"", {72, kSizeRowY[1], 90, 120}},
    {-1, K::Static, L"UK", {8, kSizeRowY[2] + 3, 60, 14}},
    {kSizeUk, K::DropDownList, L"", {72, kSizeRowY[2], 90, 120}},
    {-1, K::Static, L"Japan", {8, kSizeRowY[3] + 3, 60, 14}},
    {kSizeJapan, K::DropDownList, L"", {72, kSizeRowY[3], 90, 120}},
};

constexpr DialogTemplate kClothing{
    kDlgClothing, L"Clothing Conversion", {0, 0, 240, 320}, kClothingControls};

}  // namespace

const DialogTemplate& clothingDialog() {
    return kClothing;
}

}  // namespace tallimer::resources
