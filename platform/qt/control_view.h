#pragma once

#include <memory>
#include <optional>

#include <QDate>
#include <QString>

#include "platform/control.h"
#include "platform/dialog_handler.h"
#include "platform/qt/layout_scale.h"

class QWidget;

namespace tallimer::platform::qt {

// What a control's widget reports: only the user's own actions, never the echo of a change
// the program made.
class ControlActions {
  public:
    virtual ~ControlActions() = default;
    virtual void userClicked(int id) = 0;
    virtual void userSelected(int id, int index) = 0;
    virtual void userTyped(int id, const QString& text) = 0;
    virtual void userSetDate(int id, QDate date) = 0;
    virtual void userSpun(int id, int delta) = 0;
    virtual void userDoubleClicked(int id) = 0;
    virtual void calendarClosed(int id) = 0;
};

// The colours the dialog's handler asks for a control: its text and background, and for a tab
// control it draws itself the tabs' colours.
struct ControlPaint {
    std::optional<ControlColours> colours;
    std::optional<TabColours> tabs;
    friend bool operator==(const ControlPaint&, const ControlPaint&) = default;
};

// How a control is shown at the moment: the scale of its dialog (origin at the dialog's top
// left corner) and the colours the dialog's handler asks for.
struct ViewContext {
    LayoutScale scale;
    std::optional<ControlColours> colours;
    std::optional<TabColours> tabColours;
};

// One control's widget. It is brought in line with the model by sync(), which must never
// report anything back through ControlActions.
class ControlView {
  public:
    virtual ~ControlView() = default;
    virtual QWidget* widget() const = 0;
    virtual void sync(const Control& control, const ViewContext& context) = 0;
    // The whole text, while the widget shows it cut short with "…"; else empty.
    virtual QString shortenedText() const { return QString(); }
};

// The widget kind for each control kind, created inside `parent`.
std::unique_ptr<ControlView> makeControlView(const Control& control, QWidget* parent,
                                             ControlActions& actions);

}  // namespace tallimer::platform::qt
