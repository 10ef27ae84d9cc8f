/*
 * Supplies fixed templates for a test dialog, a child dialog and a menu bar, plus a handler that
 * turns dialog events into text. The templates are constant tables linked to one another, and the
 * accessors hand out references or pointers to them, so callers own nothing and may keep them for
 * the whole run. The handler appends a line to its log for each event before it runs a matching
 * hook, so events that a hook sets off in turn come later in the log than the one that caused
 * them.
 */
#include "tests/platform/qt/test_dialog.h"

namespace tallimer::platform::qt::testing {
namespace {

namespace style = resources::style;
using resources::ControlKind;
using resources::ControlTemplate;
using resources::MenuItemTemplate;

// Rectangles are left, top, width, height: the group box starts at 20 and is 40 high, so it ends
// at 60 and encloses the row of controls at 32 to 52.
constexpr ControlTemplate kControls[] = {
    {kLabel, ControlKind::Static, L"Label", {4, 4, 100, 12}},
    {kPicture, ControlKind::Picture, L"", {110, 4, 16, 16}, style::kNone, 0},
    {kGroup, ControlKind::GroupBox, L"Group", {2, 20, 236, 40}},
    {kEdit, ControlKind::Edit, L"", {8, 32, 80, 20}},
    {kDigits, ControlKind::Edit, L"", {92, 32, 60, 20}, style::kNumber},
    {kPush, ControlKind::PushButton, L"Push", {156, 32, 40, 20}, style::kDefault},
    {kImage, ControlKind::ImageButton, L"Img", {200, 32, 30, 20}},
    {kCheck, ControlKind::CheckBox, L"Check", {4, 64, 70, 14}},
    {kRadioA, ControlKind::RadioButton, L"A", {80, 64, 40, 14}},
    {kRadioB, ControlKind::RadioButton, L"B", {120, 64, 40, 14}},
    {kDropDown, ControlKind::DropDownList, L"", {4, 82, 108, 100}},
    {kList, ControlKind::ListBox, L"", {120, 82, 108, 50}, style::kNotify},
    {kTabs, ControlKind::Tab, L"", {4, 136, 232, 20}},
    {kDate, ControlKind::DatePicker, L"", {4, 160, 100, 20}},
    {kSpinner, ControlKind::Spinner, L"", {108, 160, 14, 20}},
    {kLines, ControlKind::Edit, L"", {130, 160, 100, 36}, style::kMultiLine},
};

constexpr resources::DialogTemplate kTestDialog{900, L"Test", {0, 0, 240, 200}, kControls};

constexpr ControlTemplate kChildControls[] = {
    {kChildButton, ControlKind::PushButton, L"Close", {10, 10, 60, 20}},
};
constexpr resources::DialogTemplate kChildDialog{901, L"Child", {0, 0, 120, 60}, kChildControls};

constexpr MenuItemTemplate kMorePopup[] = {
    {MenuItemTemplate::Kind::Item, 941, L"Inner", {}},
};
// The separator and the popup entry carry 0 in place of a command id; only the plain items have
// one.
constexpr MenuItemTemplate kFilePopup[] = {
    {MenuItemTemplate::Kind::Item, 931, L"Swap", {}},
    {MenuItemTemplate::Kind::Separator, 0, L"", {}},
    {MenuItemTemplate::Kind::Popup, 0, L"More", kMorePopup},
    {MenuItemTemplate::Kind::Item, 932, L"Exit", {}},
};
constexpr resources::MenuBarButtonTemplate kButtons[] = {
    {930, L"File", kFilePopup},
    {950, L"Go", {}},
};
constexpr resources::MenuBarTemplate kMenuBar{kTestMenuBarId, kButtons};

}  // namespace

const resources::DialogTemplate& testDialog() {
    return kTestDialog;
}

const resources::DialogTemplate& childDialog() {
    return kChildDialog;
}

// Any id but kTestMenuBarId yields null, so a caller must check before it dereferences.
const resources::MenuBarTemplate* testMenuBar(int id) {
    return id == kTestMenuBarId ? &kMenuBar : nullptr;
}

void RecordingHandler::onInit(Dialog& dialog) {
    log.push_back("init");
    // Calling an empty std::function throws, so a test may leave a hook unset only because of this
    // check.
    if (init) {
        init(dialog);
    }
}

void RecordingHandler::onCommand(Dialog& dialog, int id, int code) {
    log.push_back("command " + std::to_string(id) + " " + std::to_string(code));
    if (command) {
        command(dialog, id, code);
    }
}

// Whatever is neither a tab nor a date change is logged as "closeup", so a further Notification
// value needs its own branch here.
void RecordingHandler::onNotify(Dialog&, int id, Notification what) {
    const char* name = what == Notification::TabSelectionChange ? "tab"
                       : what == Notification::DateChange       ? "date"
                                                                : "closeup";
    log.push_back("notify " + std::to_string(id) + " " + name);
}

// The attempt is logged even when refuseSpin makes the answer false.
bool RecordingHandler::onSpin(Dialog&, int id, int delta) {
    log.push_back("spin " + std::to_string(id) + " " + std::to_string(delta));
    return !refuseSpin;
}

void RecordingHandler::onTimer(Dialog& dialog, int timerId) {
    log.push_back("timer " + std::to_string(timerId));
    if (timer) {
        timer(dialog, timerId);
    }
}

void RecordingHandler::onScreenChange(Dialog&) {
    log.push_back("screen");
}

void RecordingHandler::onQueryHandedOver(Dialog&, std::string_view query) {
    log.push_back("query " + std::string(query));
}

void RecordingHandler::onDestroy(Dialog&) {
    log.push_back("destroy");
}

}  // namespace tallimer::platform::qt::testing
