#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace tallimer::platform::qt {

// The program's pictures, drawn from SVG files (resources/images) at the size they are shown,
// so they stay crisp at every scale. A picture that does not exist gives a null pixmap.
QPixmap bitmapPixmap(int bitmapId, QSize size);
// One image of a toolbar strip bitmap (the strip's images are pictures of their own).
QPixmap toolbarImagePixmap(int stripBitmapId, int imageIndex, QSize size);
// The program icon (icon resource 128).
QIcon programIcon();

}  // namespace tallimer::platform::qt
