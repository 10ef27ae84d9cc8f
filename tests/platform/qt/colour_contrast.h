#pragma once

#include <algorithm>
#include <cmath>

#include <QColor>

namespace tallimer::platform::qt::testing {

// WCAG's relative luminance of a colour.
inline double luminanceOf(const QColor& colour) {
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// WCAG's contrast ratio of two colours, 1 to 21.
inline double contrastOf(const QColor& a, const QColor& b) {
    const double la = luminanceOf(a);
    const double lb = luminanceOf(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace tallimer::platform::qt::testing
