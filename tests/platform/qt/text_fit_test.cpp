// No text of the converter screen is cut mid-letter, in both looks and the three shapes, with
// the longest unit names of every category, nor of any dialog: a text that would not fit ends
// in "…" and shows whole in its tool tip, or is set in a smaller font.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include <QComboBox>
#include <QLabel>

#include "platform/qt/main_window.h"
#include "resources/ids.h"
#include "tests/platform/qt/converter_window_fixture.h"
#include "tests/platform/qt/dialog_visit.h"
#include "tests/platform/qt/text_recorder.h"

namespace tallimer::platform::qt::testing {
namespace {

namespace res = resources;

constexpr int kCategories = 18;
const QString kEllipsis = QStringLiteral("\u2026");

// The item of a drop-down whose text is the widest in the drop-down's font.
int widestItem(const QComboBox& picker) {
    int widest = -1;
    qreal width = -1;
    for (int i = 0; i < picker.count(); ++i) {
        const qreal shown = picker.fontMetrics().horizontalAdvance(picker.itemText(i));
        if (shown > width) {
            width = shown;
            widest = i;
        }
    }
    return widest;
}

// Checks every text each shown control draws; counts those cut short with "…". An edit box
// scrolls its text as the user types, so its text may run past its edge.
void expectNoTextCut(QtPlatform& platform, Dialog& dialog, int& shortened) {
    for (const Control& control : dialog.controls()) {
        QWidget* widget = platform.widgetOf(dialog, control.id);
        if (!control.visible || widget == nullptr || !widget->isVisible() ||
            control.kind == ControlKind::Edit) {
            continue;
        }
        for (const DrawnText& drawn : recordDrawnTexts(*widget)) {
            const std::string where =
                std::to_string(control.id) + " \"" + drawn.text.toStdString() + "\"";
            EXPECT_FALSE(drawn.cut()) << where << " is cut off";
            if (drawn.text.endsWith(kEllipsis)) {
                ++shortened;
                const QString start = drawn.text.chopped(1).trimmed();
                // The last line drawn of a shortened note: somewhere in the whole text.
                EXPECT_TRUE(widget->toolTip().contains(start) &&
                            widget->toolTip().size() > drawn.text.size())
                    << where << " is cut short without its whole text as tool tip";
            }
        }
    }
}

struct Shape {
    QSize screen;
    const char* name;
};

// The window at twice the device screen (480 wide in portrait), a little wider (520), and at
// four times.
constexpr double kScales[] = {2.0, 520.0 / 240.0, 4.0};

class TextFitTest : public ConverterWindowTest,
                    public ::testing::WithParamInterface<std::tuple<bool, Shape, double>> {};

TEST_P(TextFitTest, NoTextIsCutMidLetter) {
    // Named copies, not a structured binding: the lambdas below capture them.
    const bool newLook = std::get<0>(GetParam());
    const Shape shape = std::get<1>(GetParam());
    const double scale = std::get<2>(GetParam());
    runProgram(newLook, 24, [&](QtPlatform& platform, Dialog& dialog) {
        MainWindow& window = *platform.window();
        window.resize(MainWindow::sizeForScale(shape.screen, scale));
        ASSERT_TRUE(waitFor([&] {
            return platform.screen().width == shape.screen.width() &&
                   platform.screen().height == shape.screen.height() && window.updatesEnabled();
        }));
        const bool tabs = dialog.isVisible(res::kTabs);
        int shortened = 0;
        for (int category = 0; category < kCategories; ++category) {
            SCOPED_TRACE(category);
            ASSERT_TRUE(dialog.userSelect(tabs ? res::kTabs : res::kCategoryPicker, category));
            for (const int picker : {res::kSourcePicker, res::kTargetPicker, res::kVatPicker}) {
                auto* combo = qobject_cast<QComboBox*>(platform.widgetOf(dialog, picker));
                if (dialog.isVisible(picker) && dialog.isEnabled(picker)) {
                    QCoreApplication::processEvents();
                    dialog.userSelect(picker, widestItem(*combo));
                }
            }
            // A value whose result fills the result line.
            dialog.userType(res::kValueBox, L"123456789");
            QCoreApplication::processEvents();
            expectNoTextCut(platform, dialog, shortened);
        }
        // "Degrees Fahrenheit" and its like do not fit their pickers: they were shortened.
        EXPECT_GT(shortened, 0);
    });
}

INSTANTIATE_TEST_SUITE_P(BothLooksThreeShapes, TextFitTest,
                         ::testing::Combine(::testing::Bool(),
                                            ::testing::Values(Shape{QSize(240, 320), "portrait"},
                                                              Shape{QSize(320, 240), "landscape"},
                                                              Shape{QSize(240, 240), "square"}),
                                            ::testing::ValuesIn(kScales)),
                         [](const ::testing::TestParamInfo<std::tuple<bool, Shape, double>>& info) {
                             return std::string(std::get<0>(info.param) ? "new_" : "classic_") +
                                    std::get<1>(info.param).name + "_" +
                                    std::to_string(static_cast<int>(std::get<2>(info.param) * 240));
                         });

class DialogTextFitTest : public ConverterWindowTest,
                          public ::testing::WithParamInterface<Shape> {};

TEST_P(DialogTextFitTest, NoDialogTextIsCutMidLetter) {
    const Shape shape = GetParam();
    runProgram(true, 24, [&](QtPlatform& platform, Dialog& converter) {
        platform.window()->resize(MainWindow::sizeForScale(shape.screen, 2.0));
        ASSERT_TRUE(waitFor([&] {
            return platform.screen().width == shape.screen.width() &&
                   platform.window()->updatesEnabled();
        }));
        for (const DialogCommand& dialog : kMenuDialogs) {
            SCOPED_TRACE(dialog.what);
            withDialogOpen(platform, converter, dialog.command, [&](Dialog& open) {
                int shortened = 0;
                expectNoTextCut(platform, open, shortened);
            });
        }
    });
}

INSTANTIATE_TEST_SUITE_P(ThreeShapes, DialogTextFitTest,
                         ::testing::Values(Shape{QSize(240, 320), "portrait"},
                                           Shape{QSize(320, 240), "landscape"},
                                           Shape{QSize(240, 240), "square"}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return std::string(info.param.name);
                         });

// The recorder itself: a label too narrow for its word is found cut, a wide one is not.
TEST(TextRecorderTest, FindsATextCutByItsRoomAndNoneInAWideOne) {
    QLabel label(QStringLiteral("Fahrenheit"));
    label.resize(200, 20);
    std::vector<DrawnText> drawn = recordDrawnTexts(label);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text, QStringLiteral("Fahrenheit"));
    EXPECT_FALSE(drawn[0].cut());
    label.resize(label.fontMetrics().horizontalAdvance(QStringLiteral("Fahr")), 20);
    drawn = recordDrawnTexts(label);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_TRUE(drawn[0].cut());
    label.resize(200, label.fontMetrics().ascent() / 2);  // cut across the letters
    EXPECT_TRUE(recordDrawnTexts(label).at(0).cut());
}

}  // namespace
}  // namespace tallimer::platform::qt::testing
