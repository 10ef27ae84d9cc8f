// The whole program in the Qt window: the converter screen's colours on colour and monochrome
// displays, whole key labels, and the widgets following the layout through every shape.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/qt/bitmap_button.h"
#include "platform/qt/main_window.h"
#include "platform/qt/tab_bar.h"
#include "resources/ids.h"
#include "tests/platform/qt/converter_window_fixture.h"

namespace tallimer::platform::qt::testing {
namespace {

namespace res = resources;

const QColor kBlackPixel(0, 0, 0);
const QColor kRedPixel(255, 0, 0);
const QColor kYellowPixel(255, 255, 0);

// Asks for the Active group by name, so the answer doesn't depend on whether the test's window has
// the focus.
QColor paletteColour(const QWidget* widget, QPalette::ColorRole role) {
    return widget->palette().color(QPalette::Active, role);
}

TEST_F(ConverterWindowTest, AColourDisplayShowsTheLooksColoursAndAMonochromeOneOnlyItsTabs) {
    // Each depth is a complete run of the program with its own platform and a freshly written
    // registry file.
    for (const int depth : {24, 1}) {
        SCOPED_TRACE(depth);
        runProgram(false, depth, [&](QtPlatform& platform, Dialog& dialog) {
            // The classic look's tabs are yellow on every display.
            auto* tabs = dynamic_cast<TabBar*>(platform.widgetOf(dialog, res::kTabs));
            // A failing ASSERT leaves only this lambda. The fixture still posts its quit
            // afterwards, so the program ends and the loop goes on to the next depth.
            ASSERT_NE(tabs, nullptr);
            ASSERT_TRUE(tabs->colours().has_value());
            EXPECT_EQ(tabs->colours()->background, (Colour{255, 255, 0}));
            const QImage image = tabs->grab().toImage();
            const QRect selected = tabs->tabRect(tabs->currentIndex());
            // Reads a painted pixel as well as the stored colour, since a style could ignore the
            // latter. The spot is three pixels in from the selected tab's left edge, at half its
            // height.
            EXPECT_EQ(image.pixelColor(selected.left() + 3, selected.center().y()), kYellowPixel);

            const QWidget* display = platform.widgetOf(dialog, res::kDisplay);
            const QWidget* clear = platform.widgetOf(dialog, res::kKeyClear);
            const QWidget* panel = platform.widgetOf(dialog, res::kConverterPanel);
            // Depth 24 takes this branch, depth 1 the other.
            if (depth >= 8) {
                EXPECT_EQ(paletteColour(display, QPalette::Window), kBlackPixel);
                EXPECT_EQ(paletteColour(clear, QPalette::Button), kRedPixel);
                EXPECT_EQ(paletteColour(panel, QPalette::Window), kYellowPixel);
            } else {
                // Nothing of their own: what the page around them has.
                for (const QWidget* widget : {display, clear, panel}) {
                    EXPECT_EQ(widget->palette(), widget->parentWidget()->palette());
                }
                // Equal palettes alone would also pass if the parent were coloured, so the button
                // colour is checked against the application's default too.
                EXPECT_EQ(paletteColour(clear, QPalette::Button),
                          QPalette().color(QPalette::Active, QPalette::Button));
            }
        });
    }
}

// Every key on screen shows its whole label, and every shown control stands where the layout
// put it, at the window's scale. The screen is the device's working area: it rests on the
// command bar, which is as high as the device's menu bar at that scale.
void expectWidgetsFollowTheLayout(QtPlatform& platform, const Dialog& dialog) {
    const MainWindow& window = *platform.window();
    const double factor = window.scale().factor();
    // No offset, because a widget's geometry is relative to its parent, and the page is that
    // parent for the controls.
    const LayoutScale scale(factor, QPoint(0, 0));
    const QWidget* page = platform.widgetOf(dialog, res::kValueBox)->parentWidget();
    const QRect pageInWindow(page->mapTo(&window, QPoint(0, 0)), page->size());
    // QRect's bottom() is the last row inside the rectangle, so one more gives the first row below
    // it, where the bar has to begin.
    EXPECT_EQ(pageInWindow.bottom() + 1, window.barArea()->y());
    EXPECT_EQ(window.barArea()->height(), scale.length(kDeviceMenuBarHeight));
    EXPECT_EQ(pageInWindow.height(), scale.length(platform.screen().height - 52));
    for (const Control& control : dialog.controls()) {
        SCOPED_TRACE(control.id);
        const QWidget* widget = platform.widgetOf(dialog, control.id);
        ASSERT_NE(widget, nullptr);
        // isVisibleTo asks about the widget's own state below its parent, so it matches the
        // control's flag even when something further up is hidden.
        EXPECT_EQ(widget->isVisibleTo(widget->parentWidget()), control.visible);
        if (!control.visible) {
            continue;
        }
        const QRect expected = scale.toWindow(control.rect);
        // Position and width are compared, the height is not.
        EXPECT_EQ(widget->geometry().topLeft(), expected.topLeft());
        EXPECT_EQ(widget->width(), expected.width());
        if (control.kind == ControlKind::PushButton) {
            const QString label = qobject_cast<const QPushButton*>(widget)->text();
            // The label must leave at least two pixels of the key's width free. The width is
            // measured with the widget's own font, so a font that outgrows its key at some scale
            // fails here.
            EXPECT_LE(widget->fontMetrics().horizontalAdvance(label), widget->width() - 2)
                << label.toStdString();
        }
    }
}

TEST_F(ConverterWindowTest, TheWidgetsFollowTheLayoutThroughEveryShapeAndTheSquareKeypadFolds) {
    runProgram(true, 24, [&](QtPlatform& platform, Dialog& dialog) {
        MainWindow& window = *platform.window();
        EXPECT_EQ(window.size(), QSize(480, 588));  // twice the screen less its title bar
        {
            SCOPED_TRACE("portrait");
            expectWidgetsFollowTheLayout(platform, dialog);
        }
        // Resizes the window and waits until the layout has caught up, since that happens while
        // events run. The window's height leaves out the title bar: at factor 2, 428 pixels are
        // 214 units, and the screen is 26 units higher, 240. Waiting for updatesEnabled as well
        // keeps the checks from reading widgets while the window holds back its painting.
        const auto turnTo = [&](int width, int height, int layoutWidth, int layoutHeight) {
            window.resize(width, height);
            ASSERT_TRUE(waitFor([&] {
                return platform.screen().width == layoutWidth &&
                       platform.screen().height == layoutHeight && window.updatesEnabled();
            }));
        };
        turnTo(640, 428, 320, 240);
        {
            SCOPED_TRACE("landscape");
            expectWidgetsFollowTheLayout(platform, dialog);
            EXPECT_FALSE(dialog.isVisible(res::kTabs));
        }
        turnTo(480, 428, 240, 240);
        {
            SCOPED_TRACE("square, folded");
            EXPECT_TRUE(dialog.isVisible(res::kShowKeypad));
            EXPECT_FALSE(dialog.isVisible(res::kDisplay));
            expectWidgetsFollowTheLayout(platform, dialog);
        }
        // No waitFor follows, so the click must have unfolded the keypad by the time mouseClick
        // returns.
        QTest::mouseClick(platform.widgetOf(dialog, res::kShowKeypad), Qt::LeftButton);
        {
            SCOPED_TRACE("square, unfolded");
            EXPECT_TRUE(dialog.isVisible(res::kDisplay));
            EXPECT_TRUE(dialog.isVisible(res::kHideKeypad));
            expectWidgetsFollowTheLayout(platform, dialog);
            // The fold-away button lies above the keypad's panel.
            QWidget* hide = platform.widgetOf(dialog, res::kHideKeypad);
            // childAt returns the topmost child at that point. Were the panel above the button, it
            // would be returned instead, and clicks would miss the button.
            EXPECT_EQ(hide->parentWidget()->childAt(hide->geometry().center()), hide);
        }
        QTest::mouseClick(platform.widgetOf(dialog, res::kHideKeypad), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible(res::kDisplay));
        EXPECT_TRUE(dialog.isVisible(res::kShowKeypad));
    });
}

TEST_F(ConverterWindowTest, EveryControlShowsTheFontOfTheScaleItIsDrawnAt) {
    runProgram(true, 24, [&](QtPlatform& platform, Dialog& dialog) {
        MainWindow& window = *platform.window();
        // Maps the id of each visible control to its font written out as text, so two moments can
        // be compared as a whole.
        const auto shownFonts = [&] {
            std::map<int, std::string> fonts;
            for (const Control& control : dialog.controls()) {
                const QWidget* widget = platform.widgetOf(dialog, control.id);
                if (control.visible && widget != nullptr) {
                    fonts.emplace(control.id, widget->font().toString().toStdString());
                }
            }
            return fonts;
        };
        const std::map<int, std::string> atStart = shownFonts();
        const QSize start = window.size();
        // Half as large again: every text grows, those in the dialog's font and the others.
        window.resize(start * 3 / 2);
        // updatesEnabled alone could hold before the resize has had any effect, so the wait also
        // asks for fonts that differ from the earlier ones.
        ASSERT_TRUE(waitFor([&] { return window.updatesEnabled() && shownFonts() != atStart; }));
        const std::map<int, std::string> larger = shownFonts();
        for (const int id : {res::kValueBox, res::kSourcePicker, res::kDisplay}) {
            EXPECT_NE(larger.at(id), atStart.at(id)) << id;
        }
        // Back to the start's size, each control shows the font it was born with.
        window.resize(start);
        ASSERT_TRUE(waitFor([&] { return window.updatesEnabled() && shownFonts() != larger; }));
        const std::map<int, std::string> again = shownFonts();
        for (const auto& [id, font] : atStart) {
            // A control missing from the second map yields an empty string and so a failed
            // comparison that names its id, where at() would throw.
            EXPECT_EQ(again.count(id) != 0 ? again.at(id) : std::string(), font) << id;
        }
    });
}

TEST_F(ConverterWindowTest, ControlsShowTheFaceQtChoosesForTheOneTheyAreGiven) {
    runProgram(false, 24, [&](QtPlatform& platform, Dialog& dialog) {
        int checked = 0;
        for (const Control& control : dialog.controls()) {
            const QWidget* widget = platform.widgetOf(dialog, control.id);
            if (!control.visible || widget == nullptr) {
                continue;
            }
            // Asked for by the name it was given, with the stand-ins the program lists.
            const QString given = QString::fromStdWString(
                control.font.face.empty() ? std::wstring(L"Tahoma") : control.font.face);
            // Compares the families Qt really finds, not the names asked for, so the test also
            // holds on a machine without the named face. A control with no face of its own counts
            // as Tahoma.
            EXPECT_EQ(QFontInfo(widget->font()).family(), QFontInfo(QFont(given)).family())
                << control.id;
            ++checked;
        }
        // Guards against passing for nothing: if the loop skipped nearly all the controls, the
        // comparisons above would never run.
        EXPECT_GT(checked, 20);
    });
}

}  // namespace
}  // namespace tallimer::platform::qt::testing
