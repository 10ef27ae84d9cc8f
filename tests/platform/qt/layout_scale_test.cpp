#include <gtest/gtest.h>

#include "platform/qt/layout_scale.h"

namespace tallimer::platform::qt {
namespace {

TEST(LayoutScaleTest, FitsTheScreenIntoTheAreaCentredKeepingItsProportions) {
    const LayoutScale twice = LayoutScale::fit(QSize(240, 320), QSize(480, 640));
    EXPECT_DOUBLE_EQ(twice.factor(), 2.0);
    EXPECT_EQ(twice.origin(), QPoint(0, 0));

    // Too wide: the height decides and the screen sits in the middle.
    const LayoutScale wide = LayoutScale::fit(QSize(240, 320), QSize(1000, 640));
    EXPECT_DOUBLE_EQ(wide.factor(), 2.0);
    EXPECT_EQ(wide.origin(), QPoint(260, 0));
    EXPECT_EQ(wide.toWindow(Rect{10, 20, 30, 40}), QRect(280, 40, 60, 80));

    // Nothing to fit into: no scaling rather than a division by zero.
    EXPECT_DOUBLE_EQ(LayoutScale::fit(QSize(240, 320), QSize(0, 0)).factor(), 1.0);
}

TEST(LayoutScaleTest, ControlsThatTouchInTheLayoutStillTouchAtOddScales) {
    const LayoutScale scale(1.37, QPoint(0, 0));
    for (int x = 0; x < 50; ++x) {
        const QRect left = scale.toWindow(Rect{x, 0, 7, 5});
        const QRect right = scale.toWindow(Rect{x + 7, 0, 9, 5});
        EXPECT_EQ(left.x() + left.width(), right.x()) << "at x " << x;
    }
}

TEST(LayoutScaleTest, FontHeightsScaleAsTheDeviceGaveThem) {
    const LayoutScale scale(2.0, QPoint(0, 0));
    EXPECT_EQ(scale.fontPixels(-11), 22);  // character height
    EXPECT_EQ(scale.fontPixels(16), 26);   // cell height, characters are 0.8 of it
    EXPECT_EQ(LayoutScale(0.01, QPoint()).fontPixels(-11), 1);  // never vanishes
    EXPECT_DOUBLE_EQ(scale.linePixels(-11), 27.5);              // the characters are 0.8 of a line
    EXPECT_DOUBLE_EQ(scale.linePixels(16), 32.0);
}

TEST(LayoutScaleTest, TheWindowShowsTheWorkingAreaAndTheMenuBarOfTheScreen) {
    EXPECT_EQ(workingAreaOf(QSize(240, 320)), QSize(240, 268));
    EXPECT_EQ(workingAreaOf(QSize(320, 240)), QSize(320, 188));
    EXPECT_EQ(workingAreaOf(QSize(240, 240)), QSize(240, 188));
    EXPECT_EQ(windowShapeOf(QSize(240, 320)), QSize(240, 294));
    EXPECT_EQ(workingAreaOf(QSize(40, 40)), QSize(40, 1));  // never empty
}

TEST(LayoutScaleTest, TheWindowShapeTurnsTheScreenToTheNearestShape) {
    struct Case {
        QSize base;
        QSize area;
        QSize expected;
    };
    const Case cases[] = {
        {{240, 320}, {480, 588}, {240, 320}},   // as opened
        {{240, 320}, {640, 428}, {320, 240}},   // landscape's working area and bar
        {{240, 320}, {480, 428}, {240, 240}},   // the square's
        {{240, 320}, {640, 480}, {320, 240}},   // turned on its side
        {{240, 320}, {500, 520}, {240, 240}},   // nearly square
        {{240, 320}, {3000, 100}, {320, 240}},  // far off: still the nearest
        {{320, 240}, {300, 900}, {240, 320}},   // a landscape start turns too
        {{240, 240}, {900, 300}, {240, 240}},   // a square device stays square
        {{240, 320}, {0, 0}, {240, 320}},       // no area yet
    };
    for (const Case& c : cases) {
        EXPECT_EQ(layoutSizeForArea(c.base, c.area), c.expected)
            << c.area.width() << "x" << c.area.height();
    }
}

}  // namespace
}  // namespace tallimer::platform::qt
