#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "settings/settings_lists.h"

namespace tallimer {

// The Tab Order dialog's list: the full category names in tab order. While no currency data
// is loaded only `tabCount` (17) tabs are shown, but "Currency" still ends the list, so the
// user always orders all 18 categories.
std::vector<std::wstring> tabOrderNames(const CategoryList& tabOrder, int tabCount,
                                        bool currencyLoaded);

// The order the list shows: adopted only when it names all 18 categories, each once (any
// other list keeps the current order).
std::optional<CategoryList> tabOrderFromNames(std::span<const std::wstring> names);

// Whether the Up and Down buttons can be pressed.
struct MoveButtons {
    bool up = false;
    bool down = false;
    friend bool operator==(const MoveButtons&, const MoveButtons&) = default;
};

// A new selection at `position` (-1: none) in a list of `count` items: Up above the first
// place, Down above the last.
MoveButtons moveButtonsFor(int position, int count);

// What Up or Down does to the item at `position`: where it goes (`to` equals `position` when it
// stays) and the buttons afterwards. With no selection (-1) nothing moves and both buttons go
// grey.
struct ItemMove {
    int to = -1;
    MoveButtons buttons;
};
ItemMove moveUp(int position, int count);
ItemMove moveDown(int position, int count);

}  // namespace tallimer
