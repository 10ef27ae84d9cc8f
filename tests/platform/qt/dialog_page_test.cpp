// The widgets mirror the control model, and the user's actions reach the model and the
// handler exactly once, while the program's own changes never come back as user actions.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include "platform/qt/dialog_page.h"
#include "tests/platform/qt/qt_fixture.h"

namespace tallimer::platform::qt::testing {
namespace {

using ::testing::ElementsAre;

TEST_F(QtPlatformTest, ProgramChangesShowInTheWidgetsWithoutComingBackAsUserActions) {
    RecordingHandler handler;
    run(handler, [&](Dialog& dialog) {
        handler.log.clear();
        dialog.setText(kLabel, L"<b>Hello</b>\r\nworld");
        dialog.setRect(kLabel, Rect{4, 4, 100, 30});  // room for both lines
        dialog.setText(kGroup, L"Framed");
        for (const wchar_t* unit : {L"Acres", L"Hectares", L"Square feet"}) {
            dialog.addItem(kDropDown, unit);
            dialog.addItem(kList, unit);
            dialog.addItem(kTabs, unit);
        }
        dialog.select(kDropDown, 1);
        dialog.select(kList, 2);
        dialog.select(kTabs, 1);
        dialog.setChecked(kCheck, true);
        dialog.setChecked(kRadioB, true);
        dialog.setDate(kDate, DateTime{2024, 2, 29});
        dialog.show(kPush, false);
        dialog.enable(kEdit, false);
        dialog.setText(kLines, L"one\r\ntwo");
        settle();

        auto* label = widget<QLabel>(dialog, kLabel);
        // Texts from files are never read as markup.
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(label->text(), QStringLiteral("<b>Hello</b>\nworld"));
        EXPECT_EQ(widget<QGroupBox>(dialog, kGroup)->title(), QStringLiteral("Framed"));
        auto* combo = widget<QComboBox>(dialog, kDropDown);
        EXPECT_EQ(combo->count(), 3);
        EXPECT_EQ(combo->currentText(), QStringLiteral("Hectares"));
        EXPECT_EQ(widget<QListWidget>(dialog, kList)->currentRow(), 2);
        EXPECT_EQ(widget<QTabBar>(dialog, kTabs)->currentIndex(), 1);
        EXPECT_TRUE(widget<QCheckBox>(dialog, kCheck)->isChecked());
        EXPECT_TRUE(widget<QRadioButton>(dialog, kRadioB)->isChecked());
        EXPECT_EQ(widget<QDateEdit>(dialog, kDate)->date(), QDate(2024, 2, 29));
        EXPECT_FALSE(widget<QPushButton>(dialog, kPush)->isVisible());
        EXPECT_FALSE(widget<QLineEdit>(dialog, kEdit)->isEnabled());
        EXPECT_EQ(widget<QPlainTextEdit>(dialog, kLines)->toPlainText(),
                  QStringLiteral("one\ntwo"));
        // Only the one notification the model itself sends: an edit box's text set by the
        // program (the multi-line box); nothing from the widgets.
        EXPECT_THAT(handler.log, ElementsAre("command 115 768"));

        // Emptying a list the widget shows empties the widget.
        dialog.resetContent(kDropDown);
        settle();
        EXPECT_EQ(combo->count(), 0);
    });
}

// A control hidden from the start gets its widget when it first shows, and then stands and
// takes the focus in its own place among the others, as if it had been there all along.
TEST_F(QtPlatformTest, AControlFirstShownLaterStandsAndTabsInItsPlace) {
    RecordingHandler handler;
    handler.init = [](Dialog& dialog) {
        dialog.show(kEdit, false);
        dialog.show(kDigits, false);
    };
    run(handler, [&](Dialog& dialog) {
        settle();
        auto* page = dynamic_cast<DialogPage*>(widget<QLabel>(dialog, kLabel)->parentWidget());
        ASSERT_NE(page, nullptr);
        const auto madeWidgets = [page] {
            return page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size();
        };
        const auto before = madeWidgets();

        dialog.show(kEdit, true);
        dialog.show(kDigits, true);
        settle();
        EXPECT_EQ(madeWidgets(), before + 2);
        EXPECT_TRUE(widget<QLineEdit>(dialog, kEdit)->isVisible());
        EXPECT_TRUE(widget<QLineEdit>(dialog, kDigits)->isVisible());

        // Bottom to top as the model stacks them, the group box's frame under the boxes in it.
        std::vector<int> stacked;
        for (QObject* child : page->children()) {
            for (const Control& control : dialog.controls()) {
                if (platform->widgetOf(dialog, control.id) == child) {
                    stacked.push_back(control.id);
                }
            }
        }
        EXPECT_EQ(stacked, dialog.stackingOrder());

        // Tab goes through them in creation order, as through every other control.
        std::vector<QWidget*> expectedStops;
        for (const Control& control : dialog.controls()) {
            QWidget* shown = platform->widgetOf(dialog, control.id);
            if ((shown->focusPolicy() & Qt::TabFocus) != 0) {
                expectedStops.push_back(shown);
            }
        }
        EXPECT_EQ(page->tabStops(), expectedStops);
        EXPECT_LT(
            std::find(expectedStops.begin(), expectedStops.end(), widget<QLineEdit>(dialog, kEdit)),
            std::find(expectedStops.begin(), expectedStops.end(),
                      widget<QLineEdit>(dialog, kDigits)));
    });
}

TEST_F(QtPlatformTest, ClicksReachTheModelAndTheHandlerOnce) {
    RecordingHandler handler;
    run(handler, [&](Dialog& dialog) {
        dialog.setChecked(kRadioA, true);
        settle();
        handler.log.clear();
        QTest::mouseClick(widget<QPushButton>(dialog, kPush), Qt::LeftButton);
        QTest::mouseClick(widget<QAbstractButton>(dialog, kImage), Qt::LeftButton);
        QTest::mouseClick(widget<QCheckBox>(dialog, kCheck), Qt::LeftButton);
        QTest::mouseClick(widget<QRadioButton>(dialog, kRadioB), Qt::LeftButton);
        EXPECT_THAT(handler.log, ElementsAre("command 105 0", "command 106 0", "command 107 0",
                                             "command 109 0"));
        EXPECT_TRUE(dialog.isChecked(kCheck));
        // The model keeps a radio group to one: the widgets follow it.
        EXPECT_TRUE(dialog.isChecked(kRadioB));
        EXPECT_FALSE(dialog.isChecked(kRadioA));
        EXPECT_FALSE(widget<QRadioButton>(dialog, kRadioA)->isChecked());

        // Clicking the checked radio button again leaves it checked (Qt alone would clear it).
        QTest::mouseClick(widget<QRadioButton>(dialog, kRadioB), Qt::LeftButton);
        EXPECT_TRUE(widget<QRadioButton>(dialog, kRadioB)->isChecked());

        // Enter presses the default button.
        handler.log.clear();
        QTest::keyClick(widget<QLineEdit>(dialog, kEdit), Qt::Key_Return);
        EXPECT_THAT(handler.log, ElementsAre("command 105 0"));
    });
}

TEST_F(QtPlatformTest, TypingSendsEachChangeAndTheHandlersAnswerShows) {
    RecordingHandler handler;
    // The handler answers a typed "x" by setting the box to "0", as screens do.
    handler.command = [](Dialog& dialog, int id, int code) {
        if (id == kEdit && code == notify::kEditChange && dialog.text(kEdit) == L"12x") {
            dialog.setText(kEdit, L"0");
        }
    };
    run(handler, [&](Dialog& dialog) {
        handler.log.clear();
        auto* edit = widget<QLineEdit>(dialog, kEdit);
        edit->setFocus();
        QTest::keyClicks(edit, "12");
        EXPECT_EQ(dialog.text(kEdit), L"12");
        EXPECT_THAT(handler.log, ElementsAre("command 103 768", "command 103 768"));

        QTest::keyClicks(edit, "x");
        EXPECT_EQ(edit->text(), QStringLiteral("0"));
        EXPECT_EQ(dialog.text(kEdit), L"0");

        // A digits-only box takes digits only.
        QTest::keyClicks(widget<QLineEdit>(dialog, kDigits), "4a2");
        EXPECT_EQ(dialog.text(kDigits), L"42");

        // Lines typed into a multi-line box reach the model as the device writes them.
        auto* lines = widget<QPlainTextEdit>(dialog, kLines);
        QTest::keyClicks(lines, "a");
        QTest::keyClick(lines, Qt::Key_Return);
        QTest::keyClicks(lines, "b");
        EXPECT_EQ(dialog.text(kLines), L"a\r\nb");
    });
}

TEST_F(QtPlatformTest, ChoosingFromListsAndTabsSendsTheirNotifications) {
    RecordingHandler handler;
    handler.init = [](Dialog& dialog) {
        for (const wchar_t* text : {L"Area", L"Length", L"Weight"}) {
            dialog.addItem(kDropDown, text);
            dialog.addItem(kList, text);
            dialog.addItem(kTabs, text);
        }
        dialog.select(kDropDown, 0);
    };
    run(handler, [&](Dialog& dialog) {
        handler.log.clear();
        auto* combo = widget<QComboBox>(dialog, kDropDown);
        QTest::keyClick(combo, Qt::Key_Down);
        EXPECT_EQ(dialog.selection(kDropDown), 1);
        // Typing a letter picks the item it begins with.
        QTest::keyClick(combo, Qt::Key_W);
        EXPECT_EQ(dialog.selection(kDropDown), 2);

        auto* list = widget<QListWidget>(dialog, kList);
        // The focus makes a row current but chooses nothing.
        list->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(dialog.selection(kList), -1);
        const QPoint second = list->visualItemRect(list->item(1)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
        EXPECT_EQ(dialog.selection(kList), 1);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second);

        // No tab is selected by the model yet: even the tab the bar shows as current counts.
        auto* tabs = widget<QTabBar>(dialog, kTabs);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        EXPECT_EQ(dialog.selection(kTabs), 0);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
        EXPECT_EQ(dialog.selection(kTabs), 2);

        EXPECT_THAT(handler.log, ElementsAre("command 110 1", "command 110 1", "command 111 1",
                                             "command 111 2", "notify 112 tab", "notify 112 tab"));
    });
}

TEST_F(QtPlatformTest, ASelectionByTheHandlerDuringAUserActionIsNotSentBack) {
    RecordingHandler handler;
    handler.init = [](Dialog& dialog) {
        for (const wchar_t* text : {L"Area", L"Length", L"Weight"}) {
            dialog.addItem(kDropDown, text);
            dialog.addItem(kTabs, text);
        }
    };
    // A tab change selects the same position in the drop-down, as the converter screen does.
    handler.command = [](Dialog& dialog, int id, int) {
        if (id == kPush) {
            dialog.select(kTabs, 2);
            dialog.select(kDropDown, 2);
            dialog.setChecked(kCheck, true);
        }
    };
    run(handler, [&](Dialog& dialog) {
        handler.log.clear();
        QTest::mouseClick(widget<QPushButton>(dialog, kPush), Qt::LeftButton);
        EXPECT_EQ(widget<QTabBar>(dialog, kTabs)->currentIndex(), 2);
        EXPECT_EQ(widget<QComboBox>(dialog, kDropDown)->currentIndex(), 2);
        EXPECT_TRUE(widget<QCheckBox>(dialog, kCheck)->isChecked());
        settle();
        EXPECT_THAT(handler.log, ElementsAre("command 105 0"));
    });
}

TEST_F(QtPlatformTest, DatesAndSpinnerStepsGoThroughTheHandler) {
    RecordingHandler handler;
    run(handler, [&](Dialog& dialog) {
        handler.log.clear();
        auto* date = widget<QDateEdit>(dialog, kDate);
        date->setDate(QDate(2031, 7, 9));  // as the user's pick from the calendar
        EXPECT_EQ(dialog.date(kDate), (DateTime{2031, 7, 9}));
        date->calendarWidget()->window()->show();
        date->calendarWidget()->window()->hide();

        QWidget* spinner = platform->widgetOf(dialog, kSpinner);
        QToolButton* up = nullptr;
        QToolButton* down = nullptr;
        for (QToolButton* button : spinner->findChildren<QToolButton*>()) {
            (button->arrowType() == Qt::UpArrow ? up : down) = button;
        }
        ASSERT_NE(up, nullptr);
        ASSERT_NE(down, nullptr);
        QTest::mouseClick(up, Qt::LeftButton);
        QTest::mouseClick(up, Qt::LeftButton);
        QTest::mouseClick(down, Qt::LeftButton);
        EXPECT_EQ(dialog.spinPosition(kSpinner), 1);
        handler.refuseSpin = true;
        QTest::mouseClick(up, Qt::LeftButton);
        EXPECT_EQ(dialog.spinPosition(kSpinner), 1);

        EXPECT_THAT(handler.log, ElementsAre("notify 113 date", "notify 113 closeup", "spin 114 1",
                                             "spin 114 1", "spin 114 -1", "spin 114 1"));
    });
}

TEST_F(QtPlatformTest, UpAndDownInASpinnersBoxPressItsArrows) {
    RecordingHandler handler;
    run(handler, [&](Dialog& dialog) {
        platform->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(platform->window()));
        auto* edit = widget<QLineEdit>(dialog, kEdit);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Up);  // no spinner attached yet: the box's own key
        dialog.setSpinBuddy(kSpinner, kEdit);
        handler.log.clear();
        QTest::keyClick(edit, Qt::Key_Up);
        QTest::keyClick(edit, Qt::Key_Down);
        QTest::keyClick(edit, Qt::Key_Down);
        EXPECT_THAT(handler.log, ElementsAre("spin 114 1", "spin 114 -1", "spin 114 -1"));
        EXPECT_EQ(dialog.spinPosition(kSpinner), 0);  // the range stops it at its lower end
    });
}

TEST_F(QtPlatformTest, ControlsStandAtTheirLayoutRectanglesTimesTheScale) {
    RecordingHandler handler;
    run(handler, [&](Dialog& dialog) {
        platform->makeFullScreen(dialog);
        settle();
        // The window opened at twice the device size.
        const double factor = platform->window()->scale().factor();
        EXPECT_DOUBLE_EQ(factor, 2.0);
        EXPECT_EQ(platform->widgetOf(dialog, kEdit)->geometry(), QRect(16, 64, 160, 40));
        // A drop-down stands at its closed height; the template also counts its list.
        EXPECT_EQ(platform->widgetOf(dialog, kDropDown)->geometry(), QRect(8, 164, 216, 40));
        dialog.move(kEdit, 20, 40);
        settle();
        EXPECT_EQ(platform->widgetOf(dialog, kEdit)->geometry(), QRect(40, 80, 160, 40));
        EXPECT_THAT(handler.log, ::testing::Not(::testing::Contains("screen")));
    });
}

// A drop-down of a quarter of a million items (a large currency file) shows them all, opens,
// is chosen from by the keyboard, and follows a change of one item in the middle.
TEST_F(QtPlatformTest, AHugeDropDownShowsEveryItemAndFollowsChanges) {
    constexpr int kCount = 250000;
    RecordingHandler handler;
    run(handler, [&](Dialog& dialog) {
        std::vector<std::wstring> texts;
        for (int i = 0; i < kCount; ++i) {
            texts.push_back(L"Currency " + std::to_wstring(i));
        }
        dialog.addItems(kDropDown, std::vector<std::wstring_view>(texts.begin(), texts.end()));
        dialog.select(kDropDown, 0);
        settle();
        auto* combo = widget<QComboBox>(dialog, kDropDown);
        ASSERT_EQ(combo->count(), kCount);
        EXPECT_EQ(combo->itemText(kCount - 1), QStringLiteral("Currency 249999"));

        combo->showPopup();
        settle();
        QTest::keyClick(combo->view(), Qt::Key_End);
        QTest::keyClick(combo->view(), Qt::Key_Return);
        settle();
        EXPECT_EQ(dialog.selection(kDropDown), kCount - 1);

        dialog.deleteItem(kDropDown, 1000);
        dialog.insertItem(kDropDown, 1000, L"Euro");
        settle();
        EXPECT_EQ(combo->count(), kCount);
        EXPECT_EQ(combo->itemText(1000), QStringLiteral("Euro"));
        EXPECT_EQ(combo->itemText(1001), QStringLiteral("Currency 1001"));
    });
}

}  // namespace
}  // namespace tallimer::platform::qt::testing
