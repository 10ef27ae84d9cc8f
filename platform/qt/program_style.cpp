#include "platform/qt/program_style.h"

#include <algorithm>

#include <qdrawutil.h>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

namespace tallimer::platform::qt {
namespace {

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

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    const QPixmap& frame = groupBoxFramePicture();
    if (control != CC_GroupBox || box == nullptr || (box->subControls & SC_GroupBoxFrame) == 0 ||
        frame.isNull()) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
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
    qDrawBorderPixmap(painter, box->rect.adjusted(0, top, 0, 0), edges, frame);
    QStyleOptionGroupBox rest = *box;
    rest.subControls &= ~SC_GroupBoxFrame;
    QProxyStyle::drawComplexControl(control, &rest, painter, widget);
}

QString baseStyleName(const QStyle& style) {
    if (const auto* proxy = qobject_cast<const QProxyStyle*>(&style)) {
        return proxy->baseStyle()->name();
    }
    return style.name();
}

}  // namespace tallimer::platform::qt
