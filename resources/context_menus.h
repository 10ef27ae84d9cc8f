#pragma once

#include <span>

#include "resources/resource_types.h"

namespace tallimer::resources {

// The menus a right click opens on the converter screen's figures: the result, the result
// with VAT and the calculator display.
std::span<const MenuItemTemplate> resultContextMenu();
std::span<const MenuItemTemplate> vatResultContextMenu();
std::span<const MenuItemTemplate> displayContextMenu();

}  // namespace tallimer::resources
