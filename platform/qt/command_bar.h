#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QWidget>

#include "platform/menu.h"

class QHBoxLayout;
class QMenu;
class QToolButton;

namespace tallimer::platform::qt {

// The desktop stand-in for the shell's menu bar: a bar along the bottom of the window with a
// button per menu-bar button (its popup drops up), the toolbar's buttons with their tool tips,
// and a Done button for full-screen dialogs. Alt and a button's first letter opens it, with
// its first item highlighted. Items show the keys that run them (MenuBar::shortcuts). Texts and
// images scale with the device screen, as the bar stands for the device's menu bar.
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
    // The device screen's scale: texts and images take the size they have on the device times
    // `factor`.
    void setScale(double factor);
    // The bar's buttons that the Tab key visits, left to right.
    std::vector<QWidget*> tabStops() const;

    // The popup of the menu-bar button with that command as it would open now, for tests and
    // for keyboard use; the caller owns it.
    QMenu* buildPopup(int command, QWidget* parent) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void rebuild(bool doneButton);
    void applyScale();
    void openPopup(int command, QToolButton* button);
    std::wstring signatureOf(const MenuBar* bar, bool doneButton) const;

    CommandSink sink_;
    QHBoxLayout* layout_;
    MenuBar* bar_ = nullptr;
    std::wstring shownSignature_;
    double scale_ = 1.0;
    // The toolbar's buttons with their image numbers, redrawn when the scale changes.
    std::vector<std::pair<QToolButton*, int>> imageButtons_;
    // The button whose popup is opening was pressed from the keyboard (Alt and its letter).
    QToolButton* keyboardOpened_ = nullptr;
};

// The command a dialog's Done button sends (as the device's OK button does).
inline constexpr int kDoneCommand = 1;
// Space around the bar's buttons.
inline constexpr int kCommandBarMargin = 2;

}  // namespace tallimer::platform::qt
