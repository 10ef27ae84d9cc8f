/*
 * Builds menus and menu bars from resource templates, copying the texts into items of their own. A
 * popup item owns its submenu as a nested Menu, so a menu is a tree, and the searches walk it
 * depth first. Item pointers from itemAt and findCommand should be used before items are added or
 * removed, as they point into items_ itself.
 */
#include "platform/menu.h"

namespace tallimer::platform {

Menu::Menu(std::span<const resources::MenuItemTemplate> items) {
    using TemplateKind = resources::MenuItemTemplate::Kind;
    for (const resources::MenuItemTemplate& source : items) {
        Item item;
        item.command = source.command;
        item.text = std::wstring(source.text);
        if (source.kind == TemplateKind::Separator) {
            item.kind = Item::Kind::Separator;
        } else if (source.kind == TemplateKind::Popup) {
            item.kind = Item::Kind::Popup;
            // The same constructor builds the submenu from the children, so popups may nest; the
            // recursion ends at menus without popups.
            item.popup = std::make_unique<Menu>(source.children);
        }
        items_.push_back(std::move(item));
    }
}

const Menu::Item* Menu::itemAt(int position) const {
    if (position < 0 || position >= count()) {
        return nullptr;
    }
    return &items_[static_cast<std::size_t>(position)];
}

bool Menu::appendCommand(int command, std::wstring_view text, bool checked) {
    Item item;
    item.command = command;
    item.text = std::wstring(text);
    item.checked = checked;
    items_.push_back(std::move(item));
    return true;
}

bool Menu::removeAt(int position) {
    if (position < 0 || position >= count()) {
        return false;
    }
    // Later items move up by one: removing position 1 of three puts the former third item at 1.
    items_.erase(items_.begin() + position);
    return true;
}

bool Menu::setCheckedAt(int position, bool checked) {
    if (position < 0 || position >= count()) {
        return false;
    }
    items_[static_cast<std::size_t>(position)].checked = checked;
    return true;
}

Menu* Menu::findPopupOwning(int command) {
    for (Item& item : items_) {
        if (item.kind != Item::Kind::Popup) {
            continue;
        }
        // The result is the menu the popup opens, not the one it sits in. Command 0 takes the
        // first popup whatever its own command is, and a popup's own command is compared before
        // its submenu is searched.
        if (command == 0 || item.command == command) {
            return item.popup.get();
        }
        if (Menu* inner = item.popup->findPopupOwning(command)) {
            return inner;
        }
    }
    return nullptr;
}

const Menu::Item* Menu::findCommand(int command) const {
    for (const Item& item : items_) {
        // A separator or popup with the same command is not a match, though a popup's contents are
        // still searched.
        if (item.kind == Item::Kind::Command && item.command == command) {
            return &item;
        }
        if (item.kind == Item::Kind::Popup) {
            if (const Item* inner = item.popup->findCommand(command)) {
                return inner;
            }
        }
    }
    return nullptr;
}

MenuBar::MenuBar(const resources::MenuBarTemplate& bar) : resourceId_(bar.id) {
    for (const resources::MenuBarButtonTemplate& source : bar.buttons) {
        Button button;
        button.command = source.command;
        button.text = std::wstring(source.text);
        // A button without popup items keeps a null popup, so popupOf gives null for it just as
        // for an unknown command.
        if (!source.popup.empty()) {
            button.popup = std::make_unique<Menu>(source.popup);
        }
        buttons_.push_back(std::move(button));
    }
}

Menu* MenuBar::popupOf(int command) {
    for (Button& button : buttons_) {
        if (button.command == command) {
            return button.popup.get();
        }
    }
    return nullptr;
}

void MenuBar::setToolbar(int bitmap, std::vector<ToolbarButton> buttons) {
    toolbarBitmap_ = bitmap;
    // The new buttons replace the former ones as a whole.
    toolbar_ = std::move(buttons);
}

}  // namespace tallimer::platform
