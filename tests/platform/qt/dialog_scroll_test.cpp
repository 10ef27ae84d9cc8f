// A dialog taller than the window's room shows a scroll bar, and the mouse reaches every push
// button with it, in a wide and short window and in a tiny one.
#include <gtest/gtest.h>

#include <string>

#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "platform/qt/main_window.h"
#include "resources/ids.h"
#include "tests/platform/qt/converter_window_fixture.h"
#include "tests/platform/qt/dialog_visit.h"

namespace tallimer::platform::qt::testing {
namespace {

namespace res = resources;

QScrollBar* shownScrollBar(QWidget& page) {
    for (QScrollBar* bar : page.findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
        if (bar->isVisibleTo(&page)) {
            return bar;
        }
    }
    return nullptr;
}

// Clicks the scroll bar's track below its handle, as a user pages down, until `button` shows
// whole on the page or the bar is at its end.
void pageDownTo(QWidget& page, QScrollBar& bar, const QWidget& button) {
    for (int clicks = 0; clicks < 50; ++clicks) {
        if (page.rect().contains(button.geometry()) || bar.value() == bar.maximum()) {
            return;
        }
        QTest::mouseClick(&bar, Qt::LeftButton, {},
                          QPoint(bar.width() / 2, bar.height() - bar.width() - 2));
    }
}

// The mouse reaches each shown push button of the open dialog: whole on the page and in the
// window, under no scroll bar.
void expectEveryButtonReachable(QtPlatform& platform, Dialog& dialog, const char* what) {
    QWidget* page = pageOf(platform, dialog);
    ASSERT_NE(page, nullptr);
    const QRect window = platform.window()->rect();
    EXPECT_TRUE(window.contains(QRect(page->mapTo(platform.window(), QPoint(0, 0)), page->size())))
        << what << ": the page lies outside the window";
    QScrollBar* bar = shownScrollBar(*page);
    for (const Control& control : dialog.controls()) {
        if (control.kind != ControlKind::PushButton || !control.visible) {
            continue;
        }
        QWidget* button = platform.widgetOf(dialog, control.id);
        if (!page->rect().contains(button->geometry())) {
            ASSERT_NE(bar, nullptr) << what << ": \"" << button->accessibleName().toStdString()
                                    << "\" is cut off with no scroll bar";
            if (bar->value() > 0) {
                bar->setValue(0);  // start again from the top
            }
            pageDownTo(*page, *bar, *button);
        }
        EXPECT_TRUE(page->rect().contains(button->geometry()))
            << what << ": \"" << button->accessibleName().toStdString() << "\" out of reach";
        EXPECT_EQ(page->childAt(button->geometry().center()), button)
            << what << ": \"" << button->accessibleName().toStdString() << "\" is covered";
    }
}

class DialogScrollTest : public ConverterWindowTest, public ::testing::WithParamInterface<QSize> {};

TEST_P(DialogScrollTest, EveryPushButtonOfEveryDialogIsReachableByTheMouse) {
    runProgram(true, 24, [&](QtPlatform& platform, Dialog& converter) {
        MainWindow& window = *platform.window();
        // A tiling window manager may give a window less than it asks for.
        window.setMinimumSize(0, 0);
        window.resize(GetParam());
        ASSERT_TRUE(
            waitFor([&] { return window.size() == GetParam() && window.updatesEnabled(); }));
        for (const DialogCommand& dialog : kMenuDialogs) {
            withDialogOpen(platform, converter, dialog.command, [&](Dialog& open) {
                expectEveryButtonReachable(platform, open, dialog.what);
            });
        }
    });
}

INSTANTIATE_TEST_SUITE_P(WideAndShortAndTiny, DialogScrollTest,
                         ::testing::Values(QSize(760, 480), QSize(320, 240)),
                         [](const ::testing::TestParamInfo<QSize>& size) {
                             return std::to_string(size.param.width()) + "x" +
                                    std::to_string(size.param.height());
                         });

TEST_F(ConverterWindowTest, TheCustomEditorScrollsToItsButtonsAndTheBarFollowsTheWheel) {
    runProgram(true, 24, [&](QtPlatform& platform, Dialog& converter) {
        MainWindow& window = *platform.window();
        window.resize(760, 480);
        ASSERT_TRUE(waitFor([&] { return window.size() == QSize(760, 480); }));
        withDialogOpen(platform, converter, res::kCmdEditCustom, [&](Dialog& editor) {
            QWidget* page = pageOf(platform, editor);
            QScrollBar* bar = shownScrollBar(*page);
            ASSERT_NE(bar, nullptr);
            EXPECT_EQ(bar->value(), 0);
            EXPECT_GT(bar->maximum(), 0);
            // The wheel moves the page and the bar with it.
            QWheelEvent wheel(QPointF(20, 20), page->mapToGlobal(QPointF(20, 20)), QPoint(),
                              QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                              false);
            QApplication::sendEvent(page, &wheel);
            EXPECT_GT(bar->value(), 0);
            bar->setValue(0);
            // New, clicked with the mouse after paging down, starts a new conversion.
            QWidget* newButton = platform.widgetOf(editor, res::kEditorNew);
            pageDownTo(*page, *bar, *newButton);
            QTest::mouseClick(newButton, Qt::LeftButton);
            EXPECT_TRUE(editor.isEnabled(res::kEditorApply));
            EXPECT_TRUE(editor.isVisible(res::kEditorNameBox));
            editor.userClick(res::kEditorDiscard);
        });
    });
}

}  // namespace
}  // namespace tallimer::platform::qt::testing
