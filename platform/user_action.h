#pragma once

namespace tallimer::platform {

// The user's own actions on one control of a dialog.
enum class UserAction { Click, Select, Type, SetDate, Spin };

// Why a dialog refuses a user's action; None when it takes it. The checks run in the order
// listed: the dialog first, then the control, then what the control accepts.
enum class UserRefusal {
    None,
    DialogDisabled,
    DialogEnded,
    NoControl,
    WrongKind,  // the control is not of a kind that takes the action
    Hidden,
    ControlDisabled,
    ReadOnly,         // typing into a read-only edit box
    DigitsOnly,       // typing anything but digits into a digits-only edit box
    NoSuchItem,       // selecting past the end of a list, or clearing a drop-down or tab
    OutsideCalendar,  // picking a date that is no real day from 1601-01-01 to 9999-12-31
};

}  // namespace tallimer::platform
