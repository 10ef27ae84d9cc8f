#pragma once

#include <span>
#include <string_view>

#include "resources/resource_types.h"

namespace tallimer::resources {

// The menu bar with that resource number (169, 643, 647, 648), or nullptr.
const MenuBarTemplate* findMenuBar(int id);

// The toolbar that menu bar 169 carries: an image strip (bitmap 158 on a colour display, 157
// otherwise) of three 16 x 16 images and four buttons, the first a separator.
struct ToolbarButtonTemplate {
    bool separator = false;
    int image = -1;
    int command = 0;
};
inline constexpr int kToolbarImageCount = 3;
inline constexpr int kToolbarImageSize = 16;
std::span<const ToolbarButtonTemplate> oldMenuBarToolbar();
// Tool tips in button order, the three menu buttons' first; separators take none.
std::span<const std::wstring_view> oldMenuBarToolTips();

}  // namespace tallimer::resources
