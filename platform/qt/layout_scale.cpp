/*
 * Computes how a device screen is scaled and centred in a window, and which way round that screen
 * stands. fit() settles one factor and one origin; the conversions of rectangles, lengths and
 * fonts then multiply by that factor, and only toWindow adds the origin. layoutSizeForArea works
 * before any scale exists: it compares what windowShapeOf leaves of each candidate screen with the
 * window's area.
 */
#include "platform/qt/layout_scale.h"

#include <algorithm>
#include <cmath>

namespace tallimer::platform::qt {
namespace {

// Share of a cell height that the characters take in the device's usual fonts.
constexpr double kCharacterShareOfCell = 0.8;

}  // namespace

LayoutScale LayoutScale::fit(QSize layout, QSize available) {
    if (layout.width() <= 0 || layout.height() <= 0 || available.width() <= 0 ||
        available.height() <= 0) {
        return LayoutScale(1.0, QPoint(0, 0));
    }
    // The smaller ratio lets both sides fit: 240 x 320 into 480 x 480 gives min(2.0, 1.5) = 1.5,
    // shown as 360 x 480 with its origin at (60, 0).
    const double factor = std::min(static_cast<double>(available.width()) / layout.width(),
                                   static_cast<double>(available.height()) / layout.height());
    const int shownWidth = static_cast<int>(std::lround(layout.width() * factor));
    const int shownHeight = static_cast<int>(std::lround(layout.height() * factor));
    return LayoutScale(factor, QPoint((available.width() - shownWidth) / 2,
                                      (available.height() - shownHeight) / 2));
}

int LayoutScale::coordinate(int layout) const {
    return static_cast<int>(std::lround(layout * factor_));
}

QRect LayoutScale::toWindow(const Rect& rect) const {
    const int left = coordinate(rect.x);
    const int top = coordinate(rect.y);
    // The width follows from the two rounded edges: at factor 1.5, x = 1 and w = 1 give edges 2
    // and 3, so a width of 1, although length(1) is 2.
    const int right = coordinate(rect.x + rect.w);
    const int bottom = coordinate(rect.y + rect.h);
    return QRect(origin_.x() + left, origin_.y() + top, right - left, bottom - top);
}

int LayoutScale::length(int layoutPixels) const {
    return coordinate(layoutPixels);
}

int LayoutScale::fontPixels(int layoutHeight) const {
    // At factor 1, a height of -10 stays 10 and a height of 10 becomes 8.
    const double characters =
        layoutHeight < 0 ? -layoutHeight : layoutHeight * kCharacterShareOfCell;
    return std::max(1, static_cast<int>(std::lround(characters * factor_)));
}

double LayoutScale::linePixels(int layoutHeight) const {
    const double cell = layoutHeight < 0 ? -layoutHeight / kCharacterShareOfCell
                                         : static_cast<double>(layoutHeight);
    return cell * factor_;
}

QSize workingAreaOf(QSize screen) {
    return QSize(screen.width(),
                 std::max(1, screen.height() - kDeviceTitleBarHeight - kDeviceMenuBarHeight));
}

QSize windowShapeOf(QSize screen) {
    // At least one row stays, because layoutSizeForArea divides by this height.
    return QSize(screen.width(), std::max(1, screen.height() - kDeviceTitleBarHeight));
}

QSize layoutSizeForArea(QSize base, QSize area) {
    const int longSide = std::max(base.width(), base.height());
    const int shortSide = std::min(base.width(), base.height());
    if (area.width() <= 0 || area.height() <= 0 || longSide == shortSide) {
        return base;
    }
    const QSize portrait(shortSide, longSide);
    const QSize landscape(longSide, shortSide);
    const QSize square(shortSide, shortSide);
    // Nearest in proportions: compare aspect ratios on a logarithmic scale, so that a window
    // twice as wide as a shape is as far from it as one twice as high.
    const double areaRatio = std::log(static_cast<double>(area.width()) / area.height());
    const auto distance = [areaRatio](QSize screen) {
        const QSize shown = windowShapeOf(screen);
        return std::abs(areaRatio - std::log(static_cast<double>(shown.width()) / shown.height()));
    };
    QSize best = portrait;
    for (const QSize shape : {landscape, square}) {
        // For a 240 x 320 base the shapes show as 240 x 294, 320 x 214 and 240 x 214, so an area
        // of 600 x 400 picks landscape. On a tie the earlier shape stays.
        if (distance(shape) < distance(best)) {
            best = shape;
        }
    }
    return best;
}

}  // namespace tallimer::platform::qt
