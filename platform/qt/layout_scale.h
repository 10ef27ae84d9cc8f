#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "platform/control.h"

namespace tallimer::platform::qt {

// The one place where layout pixels of the device screen become window pixels. The device
// screen is shown scaled to fit the area it gets, centred, keeping its proportions.
class LayoutScale {
  public:
    LayoutScale() = default;
    LayoutScale(double factor, QPoint origin) : factor_(factor), origin_(origin) {}

    // The largest scale at which `layout` fits into `available`, centred in it.
    static LayoutScale fit(QSize layout, QSize available);

    double factor() const { return factor_; }
    QPoint origin() const { return origin_; }

    // A rectangle of the layout in window pixels. Edges are rounded one by one so that
    // controls that touch in the layout still touch on the screen.
    QRect toWindow(const Rect& rect) const;
    int length(int layoutPixels) const;
    // The pixel size of a font given as the device gave it: a negative height is the
    // character height, a positive one the cell height (which includes internal leading).
    int fontPixels(int layoutHeight) const;
    // The height of a line of that font on the device, in window pixels: a face standing in
    // for the device's own must not take more, or lines no longer fit their controls.
    double linePixels(int layoutHeight) const;

  private:
    int coordinate(int layout) const;

    double factor_ = 1.0;
    QPoint origin_;
};

// The handheld's shell keeps a title bar along the top of the screen and a menu bar along the
// bottom; dialogs get the working area between them.
inline constexpr int kDeviceTitleBarHeight = 26;
inline constexpr int kDeviceMenuBarHeight = 26;

// The working area of a device screen of that size, in layout pixels.
QSize workingAreaOf(QSize screen);
// What the window shows of the device screen: the working area with the menu bar (the command
// bar) below it; the window's own title bar stands in for the device's.
QSize windowShapeOf(QSize screen);

// The device screen's size in a window whose inside has the size `area`: the screen keeps the
// sides of `base` (the --screen size) and turns to portrait, landscape or square, whichever
// shows (windowShapeOf) nearest in proportions to `area`.
QSize layoutSizeForArea(QSize base, QSize area);

}  // namespace tallimer::platform::qt
