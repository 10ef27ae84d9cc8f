#include "platform/qt/font_fit.h"

#include <algorithm>

#include <QFontMetrics>

namespace tallimer::platform::qt {
namespace {

int widthAt(const QFont& font, int pixels, const QString& text) {
    QFont sized = font;
    sized.setPixelSize(pixels);
    return QFontMetrics(sized).horizontalAdvance(text);
}

}  // namespace

int fittingPixelSize(const QFont& font, const QString& text, int room, int smallest) {
    const int full = font.pixelSize();
    if (full <= smallest) {
        return full;
    }
    const int fullWidth = widthAt(font, full, text);
    if (fullWidth <= room) {
        return full;
    }
    // Widths grow with the size, nearly in proportion: the estimate is at most a size or two
    // off, and the steps below settle it exactly.
    int pixels =
        fullWidth > 0
            ? static_cast<int>(static_cast<long long>(full) * std::max(room, 0) / fullWidth)
            : smallest;
    pixels = std::clamp(pixels, smallest, full - 1);
    if (widthAt(font, pixels, text) <= room) {
        while (pixels + 1 < full && widthAt(font, pixels + 1, text) <= room) {
            ++pixels;
        }
        return pixels;
    }
    while (pixels > smallest && widthAt(font, pixels, text) > room) {
        --pixels;
    }
    return pixels;
}

}  // namespace tallimer::platform::qt
