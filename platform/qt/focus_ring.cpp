/*
 * Keeps a two-tone frame around the widget that has the keyboard focus in one window. All
 * positioning goes through place(), which reads the window's focus widget and either hides the
 * ring or wraps it around that widget. It runs again on every focus change in the application and
 * when the followed widget moves, resizes, shows, hides or is enabled or disabled.
 */
#include "platform/qt/focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace tallimer::platform::qt {

FocusRing::FocusRing(QWidget* window) : QWidget(window) {
    // The ring covers its widget's whole area, so without this it would catch the clicks meant for
    // that widget.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    QObject::connect(qApp, &QApplication::focusChanged, this, [this] { place(); });
}

void FocusRing::watch(QWidget* widget) {
    if (widget == target_) {
        return;
    }
    // The QPointer reads null once the old target is destroyed, so the filter is only removed from
    // a living widget.
    if (target_) {
        target_->removeEventFilter(this);
    }
    target_ = widget;
    if (target_) {
        target_->installEventFilter(this);
    }
}

void FocusRing::place() {
    QWidget* window = parentWidget();
    QWidget* focused = window->focusWidget();
    // A widget of another window, or a hidden or disabled one, has no ring here.
    if (focused == nullptr || focused == this || !window->isAncestorOf(focused) ||
        !focused->isVisibleTo(window) || !focused->isEnabled() ||
        focused->property(kNoFocusRingProperty).toBool()) {
        watch(nullptr);
        hide();
        return;
    }
    watch(focused);
    // In window coordinates, since the ring is the window's child: a 100x20 widget at (10, 30)
    // gets a 108x28 ring at (6, 26).
    const QRect around = QRect(focused->mapTo(window, QPoint(0, 0)), focused->size())
                             .adjusted(-kWidth, -kWidth, kWidth, kWidth);
    if (geometry() != around) {
        setGeometry(around);
    }
    raise();
    show();
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect outer = rect();
    // Dark outside, light inside: one of the two stands out on any ground.
    painter.fillRect(outer.x(), outer.y(), outer.width(), 2, Qt::black);
    // bottom() is the last row itself, so a ring 28 high fills rows 26 and 27.
    painter.fillRect(outer.x(), outer.bottom() - 1, outer.width(), 2, Qt::black);
    painter.fillRect(outer.x(), outer.y(), 2, outer.height(), Qt::black);
    painter.fillRect(outer.right() - 1, outer.y(), 2, outer.height(), Qt::black);
    const QRect inner = outer.adjusted(2, 2, -2, -2);
    painter.fillRect(inner.x(), inner.y(), inner.width(), 2, Qt::white);
    painter.fillRect(inner.x(), inner.bottom() - 1, inner.width(), 2, Qt::white);
    painter.fillRect(inner.x(), inner.y(), 2, inner.height(), Qt::white);
    painter.fillRect(inner.right() - 1, inner.y(), 2, inner.height(), Qt::white);
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == target_) {
        switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::EnabledChange:
                place();
                break;
            default:
                break;
        }
    }
    // The event is passed on, so the watched widget still handles it.
    return QWidget::eventFilter(watched, event);
}

}  // namespace tallimer::platform::qt
