#include "platform/qt/images.h"

#include <cmath>
#include <memory>
#include <unordered_map>
#include <utility>

#include <QCryptographicHash>
#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QRectF>
#include <QString>
#include <QSvgRenderer>

#include "platform/qt/picture_store.h"
#include "resources/bitmap_files.h"
#include "resources/ids.h"

namespace tallimer::platform::qt {
namespace {

namespace images = resources::images;

constexpr const char* kImageFolder = ":/tallimer/images/";
constexpr const char* kProgramIconFile = "icon_128.svg";

// The compiled-in file of a bitmap or of the program icon; empty when there is none.
QString imagePath(int imageId) {
    if (imageId == resources::kIconApp) {
        return QLatin1String(kImageFolder) + QLatin1String(kProgramIconFile);
    }
    const std::string_view name = images::bitmapFileName(imageId);
    if (name.empty()) {
        return {};
    }
    return QLatin1String(kImageFolder) +
           QLatin1String(name.data(), static_cast<qsizetype>(name.size()));
}

// A compiled-in drawing, parsed once for the whole run: a toolbar strip is drawn for each of
// its buttons, and every picture again at each new size.
struct Drawing {
    std::unique_ptr<QSvgRenderer> renderer;  // null when the file is no drawing
    QRectF wholeView;
};

Drawing& parsedDrawing(const QString& path) {
    static std::unordered_map<QString, Drawing> drawings;
    auto found = drawings.find(path);
    if (found == drawings.end()) {
        Drawing drawing{std::make_unique<QSvgRenderer>(path), QRectF()};
        if (drawing.renderer->isValid()) {
            drawing.wholeView = drawing.renderer->viewBoxF();
        } else {
            drawing.renderer.reset();
        }
        found = drawings.emplace(path, std::move(drawing)).first;
    }
    return found->second;
}

// Pictures drawn in earlier runs; none unless the program asks for them.
std::unique_ptr<PictureStore>& pictureStore() {
    static std::unique_ptr<PictureStore> store;
    return store;
}

// What a drawn picture depends on, for the pictures kept from run to run: the drawing's own
// bytes (a new build may change it), the Qt that draws it, the part and the pixels drawn.
QString keptPictureKey(const QString& path, QSize pixels, QRectF viewBox) {
    static std::unordered_map<QString, QString> contents;
    auto found = contents.find(path);
    if (found == contents.end()) {
        QFile file(path);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
        found = contents.emplace(path, QString::fromLatin1(digest.toHex())).first;
    }
    return QStringLiteral("%1 %2 %3 %4,%5,%6,%7 %8x%9")
        .arg(QLatin1String(qVersion()), path, found->second)
        .arg(viewBox.x())
        .arg(viewBox.y())
        .arg(viewBox.width())
        .arg(viewBox.height())
        .arg(pixels.width())
        .arg(pixels.height());
}

// Renders the part `viewBox` of a drawing (empty: all of it) into `size` widget pixels.
// Results are cached: the same key is drawn again on every repaint.
QPixmap render(const QString& path, QSize size, qreal devicePixelRatio, QRectF viewBox) {
    if (path.isEmpty() || size.isEmpty() || !QFile::exists(path)) {
        return {};
    }
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const QString key = QStringLiteral("tallimer:%1:%2x%3@%4:%5,%6")
                            .arg(path)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(ratio)
                            .arg(viewBox.x())
                            .arg(viewBox.width());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) {
        return pixmap;
    }
    // As many pixels as the screen shows, so nothing is scaled again after this.
    const QSize pixels(static_cast<int>(std::ceil(size.width() * ratio)),
                       static_cast<int>(std::ceil(size.height() * ratio)));
    PictureStore* store = pictureStore().get();
    const QString keptKey = store != nullptr ? keptPictureKey(path, pixels, viewBox) : QString();
    if (store != nullptr) {
        QImage kept = store->find(keptKey, pixels);
        if (!kept.isNull()) {
            pixmap = QPixmap::fromImage(std::move(kept));  // its pixels, not a copy
            pixmap.setDevicePixelRatio(ratio);
            QPixmapCache::insert(key, pixmap);
            return pixmap;
        }
    }
    Drawing& drawing = parsedDrawing(path);
    if (!drawing.renderer) {
        return {};
    }
    // The renderer is shared: every picture sets the part of the drawing it shows.
    drawing.renderer->setViewBox(viewBox.isEmpty() ? drawing.wholeView : viewBox);
    pixmap = QPixmap(pixels);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        drawing.renderer->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    QPixmapCache::insert(key, pixmap);
    if (store != nullptr) {
        store->keep(keptKey, pixmap.toImage());
    }
    return pixmap;
}

}  // namespace

void keepPicturesIn(const QString& folder) {
    if (folder.isEmpty()) {
        pictureStore().reset();
    } else {
        pictureStore() = std::make_unique<PictureStore>(folder);
    }
}

void saveKeptPictures() {
    if (PictureStore* store = pictureStore().get()) {
        store->save();
    }
}

QPixmap bitmapPixmap(int bitmapId, QSize size, qreal devicePixelRatio) {
    return render(imagePath(bitmapId), size, devicePixelRatio, QRectF());
}

QSize bitmapLayoutSize(int bitmapId) {
    const images::BitmapFile* file = images::findBitmapFile(bitmapId);
    return file != nullptr ? QSize(file->width, file->height) : QSize();
}

QPixmap toolbarImagePixmap(int stripBitmapId, int imageIndex, QSize size, qreal devicePixelRatio) {
    if (imageIndex < 0 || imageIndex >= images::kToolbarImageCount) {
        return {};
    }
    const int side = images::kToolbarImageSize;
    return render(imagePath(stripBitmapId), size, devicePixelRatio,
                  QRectF(side * imageIndex, 0, side, side));
}

QIcon programIcon() {
    QIcon icon;
    // The sizes a window manager asks for most; each drawn from the vector picture.
    for (const int side : {16, 32, 48, 64, 128}) {
        const QPixmap pixmap = bitmapPixmap(resources::kIconApp, QSize(side, side));
        if (!pixmap.isNull()) {
            icon.addPixmap(pixmap);
        }
    }
    return icon;
}

}  // namespace tallimer::platform::qt
