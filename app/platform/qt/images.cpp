#include "app/platform/qt/images.h"

#include <QFile>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

namespace tallimer::platform::qt {
namespace {

constexpr int kProgramIconId = 128;

QString bitmapPath(int bitmapId) {
    return QStringLiteral(":/tallimer/images/bitmap_%1.svg").arg(bitmapId);
}

QString iconPath(int iconId) {
    return QStringLiteral(":/tallimer/images/icon_%1.svg").arg(iconId);
}

QPixmap render(const QString& path, QSize size) {
    // Pictures still to be drawn are simply missing; that is not worth a warning.
    if (size.isEmpty() || !QFile::exists(path)) {
        return {};
    }
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        return {};
    }
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

}  // namespace

QPixmap bitmapPixmap(int bitmapId, QSize size) {
    return render(bitmapPath(bitmapId), size);
}

QPixmap toolbarImagePixmap(int stripBitmapId, int imageIndex, QSize size) {
    return render(
        QStringLiteral(":/tallimer/images/bitmap_%1_%2.svg").arg(stripBitmapId).arg(imageIndex),
        size);
}

QIcon programIcon() {
    QIcon icon;
    // The sizes a window manager asks for most; each drawn from the vector picture.
    for (const int side : {16, 32, 48, 64, 128}) {
        const QPixmap pixmap = render(iconPath(kProgramIconId), QSize(side, side));
        if (!pixmap.isNull()) {
            icon.addPixmap(pixmap);
        }
    }
    return icon;
}

}  // namespace tallimer::platform::qt
