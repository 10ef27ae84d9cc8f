#pragma once

namespace tallimer::app {

// The screen's shape: wider than high, square, higher than wide.
enum class Orientation {
    Landscape,
    Square,
    Portrait,
    NotLaidOut,  // the screen has not been laid out yet
};

constexpr Orientation orientationOf(int width, int height) {
    if (width > height) {
        return Orientation::Landscape;
    }
    return width < height ? Orientation::Portrait : Orientation::Square;
}

}  // namespace tallimer::app
