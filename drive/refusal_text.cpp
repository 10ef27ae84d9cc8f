/*
 * Turns a dialog's refusal of a user action into one line of error text. refusalText switches on
 * the reason and builds most messages from the control's number. Only a wrong kind of control uses
 * the action, through kindsTaking, and only a missing item uses the dialog and the index.
 */
#include "drive/refusal_text.h"

namespace tallimer::drive {
namespace {

using platform::UserAction;
using platform::UserRefusal;

// The kinds of control that take each action, as the error names them.
std::string kindsTaking(UserAction action) {
    switch (action) {
        case UserAction::Click:
            return "a button, check box or radio button";
        case UserAction::Select:
            return "a drop-down, list box or tab control";
        case UserAction::Type:
            return "an edit box";
        case UserAction::SetDate:
            return "a date picker";
        case UserAction::Spin:
            return "a spinner";
    }
    // Reached only by a value outside the cases above; the message would then end after "is not".
    return {};
}

}  // namespace

std::string refusalText(const platform::Dialog& dialog, UserRefusal refusal, UserAction action,
                        int id, int index) {
    const std::string control = "control " + std::to_string(id);
    switch (refusal) {
        case UserRefusal::None:
            return {};
        case UserRefusal::DialogDisabled:
            return "the dialog is disabled";
        case UserRefusal::DialogEnded:
            return "the dialog has ended";
        case UserRefusal::NoControl:
            return "no control " + std::to_string(id);
        case UserRefusal::WrongKind:
            // For control 12 and Click: "control 12 is not a button, check box or radio button".
            return control + " is not " + kindsTaking(action);
        case UserRefusal::Hidden:
            return control + " is hidden";
        case UserRefusal::ControlDisabled:
            return control + " is disabled";
        case UserRefusal::ReadOnly:
            return control + " is read-only";
        case UserRefusal::DigitsOnly:
            return control + " takes digits only";
        case UserRefusal::NoSuchItem:
            // The count is read from the dialog while the text is made. With 3 items and index 5:
            // "control 7 has 3 items; there is no item 5".
            return control + " has " + std::to_string(dialog.itemCount(id)) +
                   " items; there is no item " + std::to_string(index);
        case UserRefusal::OutsideCalendar:
            return "date pickers hold " + std::to_string(platform::kFirstPickerYear) +
                   "-01-01 to " + std::to_string(platform::kLastPickerYear) + "-12-31";
    }
    return {};
}

}  // namespace tallimer::drive
