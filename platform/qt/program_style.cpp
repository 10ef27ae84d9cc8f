#include "platform/qt/program_style.h"

#include <algorithm>
#include <cmath>

#include <qdrawutil.h>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>

#include "platform/qt/text_elision.h"

namespace tallimer::platform::qt {
namespace {

// The arrow's part of a drop-down, as a share of the control's height (the device's closed
// drop-down is 20 pixels high with a 13 pixel arrow button).
constexpr double kArrowButtonShare = 0.65;

// Fusion's frame picture among Qt's own resources, and how it is cut for stretching.
constexpr const char* kGroupBoxFramePicture =
    ":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png";
constexpr int kFramePictureEdge = 6;
// Fusion's space between a group box's title and its frame.
constexpr int kFrameTopMargin = 3;

// Null when this Qt has no such picture: Fusion then draws the frame its own way.
const QPixmap& groupBoxFramePicture() {
    static const QPixmap picture = [] {
        // Named as PNG and nothing else, the reader asks no plugin.
        QImageReader reader(QString::fromLatin1(kGroupBoxFramePicture), "png");
        reader.setAutoDetectImageFormat(false);
        return QPixmap::fromImage(reader.read());
    }();
    return picture;
}

}  // namespace

ProgramStyle::ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returned) const {
    if (hint == SH_ComboBox_Popup) {
        return 0;
    }
    return QProxyStyle::styleHint(hint, option, widget, returned);
}

QRect ProgramStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                   SubControl sub, const QWidget* widget) const {
    const QRect own = QProxyStyle::subControlRect(control, option, sub, widget);
    if (control != CC_ComboBox || (sub != SC_ComboBoxArrow && sub != SC_ComboBoxEditField)) {
        return own;
    }
    const QRect whole = option->rect;
    const QRect arrow = QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget);
    const int width =
        std::max(arrow.width(), static_cast<int>(std::lround(whole.height() * kArrowButtonShare)));
    if (sub == SC_ComboBoxArrow) {
        return QRect(whole.right() - width + 1, arrow.top(), width, arrow.height());
    }
    return own.adjusted(0, 0, -(width - arrow.width()), 0);
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
    if (control == CC_ComboBox && qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
        drawDropDown(*option, *painter, widget);
    } else if (control != CC_GroupBox || !drawGroupBox(*option, *painter, widget)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
}

void ProgramStyle::drawDropDown(const QStyleOptionComplex& option, QPainter& painter,
                                const QWidget* widget) const {
    const auto& combo = static_cast<const QStyleOptionComboBox&>(option);
    // The frame and field as Fusion draws them, the arrow at the control's own scale.
    QStyleOptionComboBox withoutArrow = combo;
    withoutArrow.subControls &= ~SC_ComboBoxArrow;
    QProxyStyle::drawComplexControl(CC_ComboBox, &withoutArrow, &painter, widget);
    if ((combo.subControls & SC_ComboBoxArrow) == 0) {
        return;
    }
    const QRect button = subControlRect(CC_ComboBox, &option, SC_ComboBoxArrow, widget);
    const double side = std::min(button.width(), button.height()) * 0.5;
    const QPointF centre = QRectF(button).center();
    QPainterPath arrow;
    arrow.moveTo(centre.x() - side / 2, centre.y() - side / 4);
    arrow.lineTo(centre.x() + side / 2, centre.y() - side / 4);
    arrow.lineTo(centre.x(), centre.y() + side / 4);
    arrow.closeSubpath();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const bool enabled = (option.state & State_Enabled) != 0;
    painter.fillPath(arrow, option.palette.color(enabled ? QPalette::Active : QPalette::Disabled,
                                                 QPalette::ButtonText));
    painter.restore();
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (element != CE_ComboBoxLabel || combo == nullptr || combo->editable) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionComboBox shortened = *combo;
    const QRect field = subControlRect(CC_ComboBox, combo, SC_ComboBoxEditField, widget);
    shortened.currentText = dropDownLabel(combo->currentText, combo->fontMetrics, field.width());
    QProxyStyle::drawControl(element, &shortened, painter, widget);
}

QString dropDownLabel(const QString& text, const QFontMetrics& metrics, int fieldWidth) {
    // Fusion draws the text a pixel inside the field on either side; a quarter of a line
    // more keeps the last letter clear of the arrow.
    const int room = fieldWidth - 2 - metrics.height() / 4;
    return elidedLine(text, metrics, room);
}

bool ProgramStyle::drawGroupBox(const QStyleOptionComplex& option, QPainter& painter,
                                const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(&option);
    const QPixmap& frame = groupBoxFramePicture();
    if (box == nullptr || (box->subControls & SC_GroupBoxFrame) == 0 || frame.isNull()) {
        return false;
    }
    // Where Fusion puts it: below the title line (as high as a check box at least) and its
    // margin, or just the margin when there is neither title nor check box.
    const bool titled = !box->text.isEmpty() || (box->subControls & SC_GroupBoxCheckBox) != 0;
    const int top = titled ? std::max(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight),
                                      box->fontMetrics.height()) +
                                 kFrameTopMargin
                           : kFrameTopMargin;
    const QMargins edges(kFramePictureEdge, kFramePictureEdge, kFramePictureEdge,
                         kFramePictureEdge);
    qDrawBorderPixmap(&painter, box->rect.adjusted(0, top, 0, 0), edges, frame);
    QStyleOptionGroupBox rest = *box;
    rest.subControls &= ~SC_GroupBoxFrame;
    QProxyStyle::drawComplexControl(CC_GroupBox, &rest, &painter, widget);
    return true;
}

}  // namespace tallimer::platform::qt
