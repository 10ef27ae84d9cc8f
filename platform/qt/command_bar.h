#pragma once

#include <functional>
#include <string>

#include <QWidget>

#include "platform/menu.h"

class QHBoxLayout;
class QMenu;
class QToolButton;

namespace tallimer::platform::qt {

// The desktop stand-in for the shell's menu bar: a bar along the bottom of the window with a
// button per menu-bar button (its popup drops up), the toolbar's buttons with their tool tips,
// and a Done button for full-screen dialogs. Alt and a button's first letter opens it.
//
// The popups are built from the model each time they open, so items the program adds, removes
// or checks at run time always show as they are.
class CommandBar : public QWidget {
  public:
    using CommandSink = std::function<void(int command)>;

    CommandBar(CommandSink sink, QWidget* parent);

    // Shows `bar` (nullptr: none) and, when asked, the Done button. Rebuilds the buttons only
    // when the bar's buttons, toolbar or tips differ from those shown.
    void showBar(MenuBar* bar, bool doneButton);
    MenuBar* bar() const { return bar_; }

    // The popup of the menu-bar button with that command as it would open now, for tests and
    // for keyboard use; the caller owns it.
    QMenu* buildPopup(int command, QWidget* parent) const;

  private:
    void rebuild(bool doneButton);
    void openPopup(int command, QToolButton* button);
    std::wstring signatureOf(const MenuBar* bar, bool doneButton) const;

    CommandSink sink_;
    QHBoxLayout* layout_;
    MenuBar* bar_ = nullptr;
    std::wstring shownSignature_;
};

// The command a dialog's Done button sends (as the device's OK button does).
inline constexpr int kDoneCommand = 1;
// Space around the bar's buttons.
inline constexpr int kCommandBarMargin = 2;

}  // namespace tallimer::platform::qt
