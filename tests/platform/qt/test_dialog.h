#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog.h"
#include "platform/dialog_handler.h"
#include "resources/resource_types.h"

namespace tallimer::platform::qt::testing {

// Controls of the test dialog, one of every kind.
enum TestId {
    kLabel = 100,
    kPicture = 101,
    kGroup = 102,
    kEdit = 103,
    kDigits = 104,
    kPush = 105,
    kImage = 106,
    kCheck = 107,
    kRadioA = 108,
    kRadioB = 109,
    kDropDown = 110,
    kList = 111,
    kTabs = 112,
    kDate = 113,
    kSpinner = 114,
    kLines = 115,
};

// 240 x 200 layout pixels with every control kind.
const resources::DialogTemplate& testDialog();
// A small dialog with one button, to open above the test dialog.
const resources::DialogTemplate& childDialog();
inline constexpr int kChildButton = 200;
// Menu bar 900: "File" with a few items and a popup, "Go" sending command 950 itself.
const resources::MenuBarTemplate* testMenuBar(int id);
inline constexpr int kTestMenuBarId = 900;

// Writes down every event as a line ("command 105 0", "notify 112 tab", "timer 3"...) and
// runs the test's hooks.
class RecordingHandler : public DialogHandler {
  public:
    std::vector<std::string> log;
    std::function<void(Dialog&)> init;
    std::function<void(Dialog&, int, int)> command;
    std::function<void(Dialog&, int)> timer;
    bool refuseSpin = false;

    void onInit(Dialog& dialog) override;
    void onCommand(Dialog& dialog, int id, int code) override;
    void onNotify(Dialog& dialog, int id, Notification what) override;
    bool onSpin(Dialog& dialog, int id, int delta) override;
    void onTimer(Dialog& dialog, int timerId) override;
    void onScreenChange(Dialog& dialog) override;
    void onQueryHandedOver(Dialog& dialog, std::string_view query) override;
    void onDestroy(Dialog& dialog) override;
};

}  // namespace tallimer::platform::qt::testing
