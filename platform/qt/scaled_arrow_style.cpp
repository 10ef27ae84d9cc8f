/*
 * Wraps a fresh copy of the desktop's style and changes only how combo boxes are measured and
 * painted; other controls pass straight through. subControlRect() widens the arrow's part and
 * takes the same width from the edit field, and drawComplexControl() asks it for the button in
 * which it paints its own triangle. Measuring and painting therefore agree on where the arrow
 * lies.
 */
#include "platform/qt/scaled_arrow_style.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOptionComboBox>

#include "platform/qt/program_style.h"

namespace tallimer::platform::qt {
namespace {

// The arrow's part of a drop-down, as a share of the control's height (the device's closed
// drop-down is 20 pixels high with a 13 pixel arrow button).
constexpr double kArrowButtonShare = 0.65;

}  // namespace

// QProxyStyle takes ownership of its base, so it gets a new style made by name rather than the one
// the application is using.
ScaledArrowStyle::ScaledArrowStyle()
    : QProxyStyle(QStyleFactory::create(baseStyleName(*QApplication::style()))) {}

ScaledArrowStyle* ScaledArrowStyle::shared() {
    static ScaledArrowStyle* style = [] {
        auto* made = new ScaledArrowStyle;
        // The first call needs a live QApplication, which the constructor asks for its style and
        // which becomes the parent here.
        made->setParent(qApp);
        return made;
    }();
    return style;
}

int ScaledArrowStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                QStyleHintReturn* returned) const {
    if (hint == SH_ComboBox_Popup) {
        return 0;
    }
    return QProxyStyle::styleHint(hint, option, widget, returned);
}

QRect ScaledArrowStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                       SubControl sub, const QWidget* widget) const {
    const QRect own = QProxyStyle::subControlRect(control, option, sub, widget);
    if (control != CC_ComboBox || (sub != SC_ComboBoxArrow && sub != SC_ComboBoxEditField)) {
        return own;
    }
    const QRect whole = option->rect;
    const QRect arrow = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
    // The style's own width is the lower limit. At height 40 with a 16 pixel arrow, lround(26.0)
    // gives 26, and the edit field loses 10 pixels on its right.
    const int width =
        std::max(arrow.width(), static_cast<int>(std::lround(whole.height() * kArrowButtonShare)));
    if (sub == SC_ComboBoxArrow) {
        return QRect(whole.right() - width + 1, arrow.top(), width, arrow.height());
    }
    return own.adjusted(0, 0, -(width - arrow.width()), 0);
}

void ScaledArrowStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                          QPainter* painter, const QWidget* widget) const {
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control != CC_ComboBox || combo == nullptr) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The frame and field as the style draws them, the arrow at the control's own scale.
    QStyleOptionComboBox withoutArrow = *combo;
    // Cleared in a copy, so the base style paints no arrow of its own beneath the scaled one; the
    // caller's option stays as it was.
    withoutArrow.subControls &= ~SC_ComboBoxArrow;
    QProxyStyle::drawComplexControl(control, &withoutArrow, painter, widget);
    if ((combo->subControls & SC_ComboBoxArrow) == 0) {
        return;
    }
    const QRect button = subControlRect(control, option, SC_ComboBoxArrow, widget);
    // A 26 by 40 button gives side 13: a triangle 13 wide and 6.5 high, pointing down.
    const double side = std::min(button.width(), button.height()) * 0.5;
    const QPointF centre = QRectF(button).center();
    QPainterPath arrow;
    arrow.moveTo(centre.x() - side / 2, centre.y() - side / 4);
    arrow.lineTo(centre.x() + side / 2, centre.y() - side / 4);
    arrow.lineTo(centre.x(), centre.y() + side / 4);
    arrow.closeSubpath();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const bool enabled = (option->state & State_Enabled) != 0;
    painter->fillPath(arrow, option->palette.color(enabled ? QPalette::Active : QPalette::Disabled,
                                                   QPalette::ButtonText));
    painter->restore();
}

}  // namespace tallimer::platform::qt
