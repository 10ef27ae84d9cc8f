#pragma once

#include <functional>

#include <QTimer>
#include <QWidget>

#include "platform/qt/qt_platform.h"
#include "resources/ids.h"

namespace tallimer::platform::qt::testing {

// A dialog the converter screen opens with a command, and what to call it in a failure.
struct DialogCommand {
    int command;
    const char* what;
};

// Every dialog of the converter's menus that stays open until the user closes it.
inline constexpr DialogCommand kMenuDialogs[] = {
    {resources::kCmdAbout, "About"},
    {resources::kCmdGeneralSettings, "General Settings"},
    {resources::kCmdTabOrder, "Tab Order"},
    {resources::kCmdUpdateSettings, "Update Settings"},
    {resources::kCmdDates, "Dates"},
    {resources::kCmdClothing, "Clothing"},
    {resources::kCmdTips, "Tips"},
    {resources::kCmdRoman, "Roman Numerals"},
    {resources::kCmdAreaCodes, "Area Codes"},
    {resources::kCmdEditCustom, "Custom editor"},
    {resources::kCmdEditCurrency, "Currency editor"},
    {resources::kCmdEditVat, "VAT editor"},
};

// Opens the dialog of `command` over the converter, runs `body` on it once its loop runs, and
// closes it again (as Cancel) unless the body did. Returns once it is gone.
inline void withDialogOpen(QtPlatform& platform, Dialog& converter, int command,
                           const std::function<void(Dialog&)>& body) {
    // The dialog may take a few turns of the event loop to open: wait for it on top.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        Dialog* top = platform.topDialog();
        if (top == nullptr || top == &converter) {
            return;
        }
        poll.stop();
        body(*top);
        if (!top->ended()) {
            top->userCommand(kResultCancel);  // as Escape or closing the window
        }
        if (!top->ended()) {
            top->end(kResultCancel);
        }
        top->redrawMenuBar();  // has the platform look at the dialog, and end its loop
    });
    poll.start(10);
    converter.userCommand(command);
}

// The widget that shows an open dialog: the parent of its controls' widgets.
inline QWidget* pageOf(QtPlatform& platform, const Dialog& dialog) {
    QWidget* control = platform.widgetOf(dialog, dialog.controls().front().id);
    return control != nullptr ? control->parentWidget() : nullptr;
}

}  // namespace tallimer::platform::qt::testing
