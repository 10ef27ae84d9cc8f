#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "resources/resource_types.h"

namespace tallimer::platform {

// A popup menu whose items the program can add, remove and check at run time.
class Menu {
  public:
    struct Item {
        enum class Kind { Command, Separator, Popup };
        Kind kind = Kind::Command;
        int command = 0;
        std::wstring text;
        bool checked = false;
        std::unique_ptr<Menu> popup;  // Popup only
    };

    Menu() = default;
    explicit Menu(std::span<const resources::MenuItemTemplate> items);

    int count() const { return static_cast<int>(items_.size()); }
    const Item* itemAt(int position) const;
    const std::vector<Item>& items() const { return items_; }

    bool appendCommand(int command, std::wstring_view text, bool checked);
    bool removeAt(int position);
    bool setCheckedAt(int position, bool checked);

    // The popup reached from this menu (at any depth) through an item whose command is
    // `command`, or the popup item with that text when `command` is 0.
    Menu* findPopupOwning(int command);
    // The item with that command at any depth, or nullptr.
    const Item* findCommand(int command) const;

  private:
    std::vector<Item> items_;
};

// One button of the toolbar that the old menu bar carries.
struct ToolbarButton {
    bool separator = false;
    int image = -1;  // index into the toolbar bitmap's images
    int command = 0;
    std::wstring toolTip;
};

// A key that runs a command of the bar's menus: Control and a letter ('c' for Ctrl+C). The
// screen's keyboard handler acts on it; backends show it beside the command's menu item.
struct MenuShortcut {
    int command = 0;
    wchar_t letter = 0;
    friend bool operator==(const MenuShortcut&, const MenuShortcut&) = default;
};

// The command bar along the bottom of a window: buttons that send a command or open a popup,
// and optionally a toolbar of image buttons.
class MenuBar {
  public:
    struct Button {
        int command = 0;
        std::wstring text;
        std::unique_ptr<Menu> popup;  // null: the button sends `command` itself
    };

    explicit MenuBar(const resources::MenuBarTemplate& bar);

    int resourceId() const { return resourceId_; }
    const std::vector<Button>& buttons() const { return buttons_; }
    // The popup of the button with that command (as SHMenuBar_GetMenu), or nullptr.
    Menu* popupOf(int command);

    void setToolbar(int bitmap, std::vector<ToolbarButton> buttons);
    int toolbarBitmap() const { return toolbarBitmap_; }
    const std::vector<ToolbarButton>& toolbar() const { return toolbar_; }
    // Tool tips in button order, the menu buttons' first; separators take none.
    void setToolTips(std::vector<std::wstring> tips) { toolTips_ = std::move(tips); }
    const std::vector<std::wstring>& toolTips() const { return toolTips_; }
    void setShortcuts(std::vector<MenuShortcut> shortcuts) { shortcuts_ = std::move(shortcuts); }
    const std::vector<MenuShortcut>& shortcuts() const { return shortcuts_; }

  private:
    int resourceId_ = 0;
    std::vector<Button> buttons_;
    int toolbarBitmap_ = 0;
    std::vector<ToolbarButton> toolbar_;
    std::vector<std::wstring> toolTips_;
    std::vector<MenuShortcut> shortcuts_;
};

}  // namespace tallimer::platform
