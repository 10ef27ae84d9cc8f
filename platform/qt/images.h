#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace tallimer::platform::qt {

// The program's pictures, drawn from the SVG files of resources/images (compiled in) at the
// size they are shown, so they stay crisp at every scale. `size` is in the widget's pixels;
// the pixmap holds `devicePixelRatio` times as many and says so. A picture that does not
// exist gives a null pixmap.
QPixmap bitmapPixmap(int bitmapId, QSize size, qreal devicePixelRatio = 1.0);
// The bitmap's own size in layout pixels; an invalid size when there is no such bitmap.
QSize bitmapLayoutSize(int bitmapId);
// One 16 x 16 image of a toolbar strip bitmap (157 or 158).
QPixmap toolbarImagePixmap(int stripBitmapId, int imageIndex, QSize size,
                           qreal devicePixelRatio = 1.0);
// The program icon (icon resource 128).
QIcon programIcon();

// From now on pictures drawn in an earlier run are taken from `folder` instead of being drawn
// again, and those drawn now are kept there by saveKeptPictures(); an empty folder stops it.
// Off unless asked for.
void keepPicturesIn(const QString& folder);
// Writes the pictures drawn since the last save to the folder given to keepPicturesIn.
void saveKeptPictures();

}  // namespace tallimer::platform::qt
