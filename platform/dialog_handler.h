#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/key_press.h"
#include "platform/notifications.h"

namespace tallimer::platform {

class Dialog;

struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

// Colours a screen asks for when a control is drawn.
struct ControlColours {
    Colour text;
    Colour background;
    friend bool operator==(const ControlColours&, const ControlColours&) = default;
};

// Colours of an owner-drawn tab control: the area behind the tabs, the selected tab and every
// other tab.
struct TabColours {
    Colour background;
    ControlColours selected;
    ControlColours unselected;
    friend bool operator==(const TabColours&, const TabColours&) = default;
};

// The code behind one dialog: the platform calls it for every event of that dialog.
class DialogHandler {
  public:
    virtual ~DialogHandler() = default;

    // The dialog and its controls exist; nothing is shown yet.
    virtual void onInit(Dialog&) {}
    // A command: a button or key (code 0), a menu item (code 0) or a control's notification
    // code (edit change, selection change...).
    virtual void onCommand(Dialog&, int /*id*/, int /*code*/) {}
    virtual void onNotify(Dialog&, int /*id*/, Notification) {}
    // A spinner arrow: delta +1 or -1. Returning false refuses the position change.
    virtual bool onSpin(Dialog&, int /*id*/, int /*delta*/) { return true; }
    virtual void onTimer(Dialog&, int /*timerId*/) {}
    // A key typed while the dialog is on top, before the focused control sees it. True when the
    // handler used the key; otherwise it goes on to the control as usual.
    virtual bool onKey(Dialog&, const KeyPress&) { return false; }
    // The screen changed size, or the shell says it may have rotated.
    virtual void onScreenChange(Dialog&) {}
    // A file the dialog watches (Platform::watchFiles) may have changed.
    virtual void onFilesChanged(Dialog&) {}
    // A later start of the program handed its query (`tallimer "10 km to mi"`) to this
    // running one. Only the program's first dialog hears it, when no other dialog or message
    // box is over it (one that was waits until they close). The text is as the other start
    // sent it.
    virtual void onQueryHandedOver(Dialog&, std::string_view /*query*/) {}
    // The dialog is about to go: its controls still exist.
    virtual void onDestroy(Dialog&) {}

    // Drawing hooks; no answer means the platform's own colours.
    virtual std::optional<ControlColours> controlColours(const Dialog&, int /*id*/) const {
        return std::nullopt;
    }
    virtual std::optional<Colour> dialogBackground(const Dialog&) const { return std::nullopt; }
    // A tab control the screen draws itself; no answer leaves it to the platform.
    virtual std::optional<TabColours> tabColours(const Dialog&, int /*id*/) const {
        return std::nullopt;
    }
};

}  // namespace tallimer::platform
