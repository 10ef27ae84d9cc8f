/*
 * Picks the widget family for a control by its kind and hands the control, parent and action sink
 * on unchanged, so the family's own factory builds the view.
 */
#include "platform/qt/control_view.h"

#include "platform/qt/control_view_kinds.h"

namespace tallimer::platform::qt {

// The kind is read only here: DialogPage keeps the view it gets for a control and later only syncs
// it.
std::unique_ptr<ControlView> makeControlView(const Control& control, QWidget* parent,
                                             ControlActions& actions) {
    switch (control.kind) {
        case ControlKind::Static:
        case ControlKind::Picture:
        case ControlKind::GroupBox:
        case ControlKind::Edit:
            return makeTextView(control, parent, actions);
        case ControlKind::PushButton:
        case ControlKind::ImageButton:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            return makeButtonView(control, parent, actions);
        case ControlKind::DropDownList:
        case ControlKind::ListBox:
        case ControlKind::Tab:
            return makeListView(control, parent, actions);
        case ControlKind::DatePicker:
        case ControlKind::Spinner:
            return makePickerView(control, parent, actions);
    }
    // Reached only by a kind that no case names; with no default label, compilers can still warn
    // about an enumerator left out above.
    return makeTextView(control, parent, actions);
}

}  // namespace tallimer::platform::qt
