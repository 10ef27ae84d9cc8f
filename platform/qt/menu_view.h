#pragma once

#include <span>

#include "platform/menu.h"

class QMenu;

namespace tallimer::platform::qt {

// Fills `menu` with the items of the model's menu: commands (each action's data is its
// command), separators and popups, checked items, and beside each command the key that runs
// it. Popups are windows of their own: they take the menu's font, or they would show in the
// desktop's smaller one.
void fillMenu(QMenu& menu, const Menu& model, std::span<const MenuShortcut> shortcuts);

}  // namespace tallimer::platform::qt
