#include "resources/context_menus.h"

#include "resources/ids.h"

namespace tallimer::resources {
namespace {

using Kind = MenuItemTemplate::Kind;

constexpr MenuItemTemplate kResultMenu[] = {
    {Kind::Item, kCmdCopyResult, L"Copy", {}},
    {Kind::Item, kCmdCopyResultWithUnit, L"Copy with unit", {}},
};
// The result with VAT is what Copy From Conversion Output copies in Currency, the only
// category that shows it; the display is what Copy From Calculator copies.
constexpr MenuItemTemplate kVatResultMenu[] = {
    {Kind::Item, kCmdCopyFromOutput, L"Copy", {}},
};
constexpr MenuItemTemplate kDisplayMenu[] = {
    {Kind::Item, kCmdCopyFromCalculator, L"Copy", {}},
};

}  // namespace

std::span<const MenuItemTemplate> resultContextMenu() {
    return kResultMenu;
}

std::span<const MenuItemTemplate> vatResultContextMenu() {
    return kVatResultMenu;
}

std::span<const MenuItemTemplate> displayContextMenu() {
    return kDisplayMenu;
}

}  // namespace tallimer::resources
