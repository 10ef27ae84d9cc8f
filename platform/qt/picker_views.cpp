/*
 * Builds the widgets for a date picker and for a pair of spin arrows, and turns what the user does
 * with them into ControlActions calls that carry the control's id. The date picker also takes its
 * date from the control in syncState, while the arrows hold no value and only report steps of -1
 * or +1. The closing of the drop-down calendar is reported apart from date changes, through an
 * event filter on the calendar.
 */
#include <functional>

#include <QCalendarWidget>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLocale>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/qt/control_view_base.h"
#include "platform/qt/control_view_kinds.h"

namespace tallimer::platform::qt {
namespace {

// The locale's short date with the whole year, so no date reads two ways.
QString dateFormat() {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // The test is needed because replacing yy inside yyyy would double it to yyyyyyyy; dd.MM.yy
    // becomes dd.MM.yyyy.
    if (!format.contains(QStringLiteral("yyyy"))) {
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    }
    return format;
}

// Reports the closing of the calendar that drops down from a date picker.
class CalendarCloseWatch : public QObject {
  public:
    CalendarCloseWatch(QObject* parent, std::function<void()> closed)
        : QObject(parent), closed_(std::move(closed)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The callback runs before the calendar handles its own hiding; the event is then passed
        // on, not swallowed.
        if (event->type() == QEvent::Hide) {
            closed_();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> closed_;
};

class DateView : public ControlViewBase {
  public:
    DateView(const Control& control, QWidget* parent, ControlActions& actions)
        : ControlViewBase(new QDateEdit(parent), control.id, actions),
          edit_(static_cast<QDateEdit*>(widget())) {
        // Must come before the calendarWidget() call below, which returns null while the popup is
        // not enabled.
        edit_->setCalendarPopup(true);
        edit_->setDisplayFormat(dateFormat());
        // The device's date pickers reach back to 1601.
        edit_->setMinimumDate(QDate(1601, 1, 1));
        QObject::connect(edit_, &QDateEdit::dateChanged, edit_,
                         [this](QDate date) { this->actions().userSetDate(id(), date); });
        QCalendarWidget* calendar = edit_->calendarWidget();
        calendar->installEventFilter(
            new CalendarCloseWatch(edit_, [this] { this->actions().calendarClosed(id()); }));
    }

  protected:
    void syncState(const Control& control, const ViewContext&) override {
        const QDate date(control.date.year, control.date.month, control.date.day);
        // A date that does not exist, such as 0/0/0 or 31 February, leaves the picker showing what
        // it had.
        if (date.isValid() && edit_->date() != date) {
            // The calendar is an object with signals of its own; blocking them keeps it silent
            // while setDate moves its selection along.
            const QSignalBlocker calendarBlocker(edit_->calendarWidget());
            edit_->setDate(date);
        }
    }

  private:
    QDateEdit* edit_;
};

// An up-down control: two arrow buttons, each a request of one step that the dialog's handler
// may refuse. Holding an arrow repeats it.
class SpinnerView : public ControlViewBase {
  public:
    SpinnerView(const Control& control, QWidget* parent, ControlActions& actions)
        : ControlViewBase(new QWidget(parent), control.id, actions) {
        // The direction is read once, here; syncState does not turn the control later.
        const bool horizontal = (control.styles & resources::style::kHorizontal) != 0;
        QBoxLayout* layout = horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(widget()))
                                        : static_cast<QBoxLayout*>(new QVBoxLayout(widget()));
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        // Down or left first, as they read.
        QToolButton* less = arrowButton(horizontal ? Qt::LeftArrow : Qt::DownArrow, -1);
        QToolButton* more = arrowButton(horizontal ? Qt::RightArrow : Qt::UpArrow, +1);
        if (horizontal) {
            layout->addWidget(less);
            layout->addWidget(more);
        } else {
            // A vertical box fills from the top, so the up arrow has to be added first.
            layout->addWidget(more);
            layout->addWidget(less);
        }
    }

  protected:
    void syncState(const Control&, const ViewContext&) override {}

  private:
    QToolButton* arrowButton(Qt::ArrowType arrow, int delta) {
        auto* button = new QToolButton(widget());
        button->setArrowType(arrow);
        button->setAutoRepeat(true);
        // With their size hints ignored, the two buttons share the control's room evenly, however
        // small it is.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        // A click on an arrow leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        QObject::connect(button, &QToolButton::clicked, button,
                         [this, delta] { this->actions().userSpun(id(), delta); });
        return button;
    }
};

}  // namespace

// Any kind other than Spinner gets a date picker, so the caller has to pass picker controls only.
std::unique_ptr<ControlView> makePickerView(const Control& control, QWidget* parent,
                                            ControlActions& actions) {
    if (control.kind == ControlKind::Spinner) {
        return std::make_unique<SpinnerView>(control, parent, actions);
    }
    return std::make_unique<DateView>(control, parent, actions);
}

}  // namespace tallimer::platform::qt
