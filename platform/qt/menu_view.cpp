#include "platform/qt/menu_view.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "platform/qt/control_view_base.h"

namespace tallimer::platform::qt {
namespace {

// The key that runs `command`: Control and the shortcut's letter; empty for none.
QKeySequence shortcutOf(std::span<const MenuShortcut> shortcuts, int command) {
    for (const MenuShortcut& shortcut : shortcuts) {
        if (shortcut.command == command && shortcut.letter >= L'a' && shortcut.letter <= L'z') {
            return QKeySequence(Qt::CTRL |
                                static_cast<Qt::Key>(Qt::Key_A + (shortcut.letter - L'a')));
        }
    }
    return QKeySequence();
}

}  // namespace

void fillMenu(QMenu& menu, const Menu& model, std::span<const MenuShortcut> shortcuts) {
    for (const Menu::Item& item : model.items()) {
        switch (item.kind) {
            case Menu::Item::Kind::Separator:
                menu.addSeparator();
                break;
            case Menu::Item::Kind::Popup: {
                QMenu* sub = menu.addMenu(toQString(item.text));
                sub->setFont(menu.font());
                if (item.popup) {
                    fillMenu(*sub, *item.popup, shortcuts);
                }
                break;
            }
            case Menu::Item::Kind::Command: {
                QAction* action = menu.addAction(toQString(item.text));
                action->setData(item.command);
                // Shown beside the item; the screen's own keyboard handling runs it, so the
                // action only answers the key while its menu is open.
                action->setShortcut(shortcutOf(shortcuts, item.command));
                action->setShortcutContext(Qt::WidgetShortcut);
                if (item.checked) {
                    action->setCheckable(true);
                    action->setChecked(true);
                }
                break;
            }
        }
    }
}

}  // namespace tallimer::platform::qt
