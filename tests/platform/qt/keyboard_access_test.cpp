// The converter window from the keyboard and for a screen reader: the short Tab order with a
// visible focus ring in both looks, every control named, the classic tabs on Ctrl+Tab, Escape
// and Enter in every dialog over the converter, the menus' keys, the window's place and its
// smallest readable size.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>

#include "platform/qt/command_bar.h"
#include "platform/qt/focus_ring.h"
#include "platform/qt/main_window.h"
#include "platform/qt/tab_bar.h"
#include "resources/ids.h"
#include "tests/platform/qt/converter_window_fixture.h"
#include "tests/platform/qt/test_dialog.h"

namespace tallimer::platform::qt::testing {
namespace {

namespace res = resources;

// The smallest text height that still reads well on a desktop screen.
constexpr int kReadablePixels = 8;

// Keyboard focus goes to widgets of the active window only, so tests that send keys or read the
// focus call this first.
void activate(QtPlatform& platform) {
    platform.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(platform.window()));
}

// Null while no widget of the program has the focus, which is why the failure message in the Tab
// test checks before asking for a name.
QWidget* focused() {
    return QApplication::focusWidget();
}

TEST_F(ConverterWindowTest, TabVisitsTheShortOrderWithTheFocusRingOnEveryStopInBothLooks) {
    for (const bool newLook : {false, true}) {
        SCOPED_TRACE(newLook ? "new look" : "classic look");
        runProgram(newLook, 24, [&](QtPlatform& platform, Dialog& dialog) {
            activate(platform);
            const auto widget = [&](int id) { return platform.widgetOf(dialog, id); };
            // Seven fixed stops, of which the fourth depends on the look: the category picker in
            // the new one, the tabs in the classic one. The command bar adds its own two, which
            // makes the nine asserted below.
            std::vector<QWidget*> expected{
                widget(res::kValueBox),       widget(res::kSourcePicker),
                widget(res::kTargetPicker),   widget(newLook ? res::kCategoryPicker : res::kTabs),
                widget(res::kKeyPin),         widget(res::kKeyToInput),
                widget(res::kKeyToCalculator)};
            for (QWidget* button : platform.commandBarOf(dialog)->tabStops()) {
                expected.push_back(button);
            }
            ASSERT_EQ(expected.size(), 9u);  // View and Menu end the round
            // The Tab reason makes the first stop count as reached from the keyboard, like the
            // later ones.
            expected.front()->setFocus(Qt::TabFocusReason);
            const FocusRing& ring = *platform.window()->focusRing();
            // The loop runs one step more than there are stops: step 9 is stop 9 % 9 = 0 again,
            // which proves that Tab closes the round.
            for (std::size_t step = 0; step <= expected.size(); ++step) {
                QWidget* want = expected[step % expected.size()];
                ASSERT_EQ(focused(), want) << "stop " << step << ": "
                                           << (focused() ? focused()->accessibleName().toStdString()
                                                         : std::string("nothing"));
                // The ring may follow the focus a little later, so its place is checked only once
                // it is visible and points at the wanted widget.
                ASSERT_TRUE(waitFor([&] { return ring.isVisible() && ring.target() == want; }));
                // The widget's rectangle is moved into window coordinates, since the ring lies
                // outside the widget by kWidth on all four sides.
                const QRect around(want->mapTo(platform.window(), QPoint(0, 0)), want->size());
                EXPECT_EQ(ring.geometry(), around.adjusted(-FocusRing::kWidth, -FocusRing::kWidth,
                                                           FocusRing::kWidth, FocusRing::kWidth));
                // The ring is drawn: dark outside, light inside.
                const QImage image = platform.window()->grab().toImage();
                // Both samples are on the ring's left side, 8 pixels down from its top: the
                // outermost column must be black and the third one white.
                EXPECT_EQ(image.pixelColor(ring.geometry().topLeft() + QPoint(0, 8)),
                          QColor(Qt::black));
                EXPECT_EQ(image.pixelColor(ring.geometry().topLeft() + QPoint(2, 8)),
                          QColor(Qt::white));
                // Moves on to the stop that the next pass checks.
                QTest::keyClick(want, Qt::Key_Tab);
            }
            // No keypad key takes the focus, so Space never presses one.
            for (const Control& control : dialog.controls()) {
                if (control.kind == ControlKind::PushButton) {
                    EXPECT_EQ(widget(control.id)->focusPolicy(), Qt::NoFocus) << control.id;
                }
            }
            // Space pressed on the pin must not reach the calculator either: its display still
            // shows 0.
            widget(res::kKeyPin)->setFocus(Qt::TabFocusReason);
            QTest::keyClick(widget(res::kKeyPin), Qt::Key_Space);
            EXPECT_EQ(dialog.text(res::kDisplay), L"0");
        });
    }
}

TEST_F(ConverterWindowTest, EveryControlHasANameForAScreenReaderInBothLooks) {
    for (const bool newLook : {false, true}) {
        SCOPED_TRACE(newLook ? "new look" : "classic look");
        runProgram(newLook, 24, [&](QtPlatform& platform, Dialog& dialog) {
            for (const Control& control : dialog.controls()) {
                EXPECT_FALSE(platform.widgetOf(dialog, control.id)->accessibleName().isEmpty())
                    << control.id;
            }
            // These names are compared word for word in both looks. The tabs must carry theirs in
            // the new look too, where they are not a Tab stop.
            const struct {
                int id;
                const char* name;
            } named[] = {
                {res::kValueBox, "Value to convert"},
                {res::kSourcePicker, "From unit"},
                {res::kTargetPicker, "To unit"},
                {res::kTabs, "Category"},
                {res::kResult, "Result"},
                {res::kKeyPin, "Pin: every calculator result goes into the value box"},
                {res::kKeyClearEntry, "CE"},
                {res::kKey7, "7"},
                {res::kDatesButton, "Dates"},
                {res::kFromGroup, "From"},
            };
            for (const auto& [id, name] : named) {
                EXPECT_EQ(platform.widgetOf(dialog, id)->accessibleName(), QString(name)) << id;
            }
            // Index 5 is the pin's row, so a row added above it in the table would shift this
            // check to another text.
            EXPECT_EQ(platform.widgetOf(dialog, res::kKeyPin)->toolTip(), QString(named[5].name));
        });
    }
}

TEST_F(ConverterWindowTest, TheClassicTabsSwitchWithControlKeysAndTheChosenTabShows) {
    runProgram(false, 24, [&](QtPlatform& platform, Dialog& dialog) {
        activate(platform);
        // The tab bar is needed as its own type to read the tab count, the current index and the
        // tab rectangles.
        auto* tabs = dynamic_cast<TabBar*>(platform.widgetOf(dialog, res::kTabs));
        ASSERT_NE(tabs, nullptr);
        QWidget* value = platform.widgetOf(dialog, res::kValueBox);
        // The focus sits in the value box, not on the tabs, to show that the keys work from
        // another control.
        value->setFocus();
        // A value other than 0 lets the first step prove that changing the category resets the
        // box.
        dialog.setText(res::kValueBox, L"12");
        const int last = tabs->count() - 1;
        struct Step {
            int key;
            Qt::KeyboardModifiers modifiers;
            int tab;
        };
        // The steps build on each other, starting from tab 0: 1, 2, 1, 0, then back past the first
        // to the last, and forward past the last to 0. Qt reports Tab with Shift held as
        // Key_Backtab, hence that key in the third step.
        const Step steps[] = {
            {Qt::Key_Tab, Qt::ControlModifier, 1},
            {Qt::Key_PageDown, Qt::ControlModifier, 2},
            {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 1},
            {Qt::Key_PageUp, Qt::ControlModifier, 0},
            {Qt::Key_PageUp, Qt::ControlModifier, last},  // round to the last
            {Qt::Key_Tab, Qt::ControlModifier, 0},
        };
        for (const Step& step : steps) {
            QTest::keyClick(focused(), static_cast<Qt::Key>(step.key), step.modifiers);
            ASSERT_EQ(dialog.selection(res::kTabs), step.tab) << step.key;
            EXPECT_EQ(tabs->currentIndex(), step.tab);
            EXPECT_EQ(focused(), value);  // the focus stays where it was
            // What the category change does stays: the value starts again at 0.
            EXPECT_EQ(dialog.text(res::kValueBox), L"0");
            // A tab's rectangle may lie outside the bar when the tabs do not all fit, so the last
            // one must be wholly inside it once chosen.
            if (step.tab == last) {
                EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(last))) << "scrolled into view";
            }
        }
    });
}

// Opens the dialog of `command` over the converter, types `key` into it, and says whether that
// closed it (a dialog the key leaves open is closed, so the run goes on).
bool keyClosesDialog(QtPlatform& platform, Dialog& converter, int command, Qt::Key key,
                     int& openedTemplate) {
    bool closed = false;
    // Stays 0 if the timer below never runs.
    openedTemplate = 0;
    // The timer must be set before the command is sent, because userCommand returns only when the
    // dialog is gone. It fires from the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        Dialog* top = platform.topDialog();
        // If the command opened nothing, the top dialog is still the converter, and the caller
        // recognises that by this template.
        openedTemplate = top->templateId();
        // The key goes to the focused widget as a user's would, or to the window when nothing has
        // the focus.
        QTest::keyClick(focused() != nullptr ? focused() : platform.window(), key);
        // Read straight after the key and before the clean-up below, which would end the dialog in
        // any case.
        closed = top->ended();
        if (!closed) {
            top->end(kResultCancel);
            top->redrawMenuBar();  // has the platform look at the dialog, and end its loop
        }
    });
    converter.userCommand(command);  // back once the dialog is gone
    return closed;
}

TEST_F(ConverterWindowTest, EscapeAndEnterLeaveEveryDialogOverTheConverter) {
    runProgram(true, 24, [&](QtPlatform& platform, Dialog& dialog) {
        activate(platform);
        const struct {
            int command;
            const char* what;
        } cases[] = {
            {res::kCmdAbout, "About"},
            {res::kCmdGeneralSettings, "General Settings"},
            {res::kCmdTabOrder, "Tab Order"},
            {res::kCmdUpdateSettings, "Update Settings"},
            {res::kCmdDates, "Dates"},
            {res::kCmdClothing, "Clothing"},
            {res::kCmdTips, "Tips"},
            {res::kCmdRoman, "Roman Numerals"},
            {res::kCmdAreaCodes, "Area Codes"},
            {res::kCmdEditCustom, "Custom editor"},
            {res::kCmdEditCurrency, "Currency editor"},
            {res::kCmdEditVat, "VAT editor"},
        };
        for (const auto& c : cases) {
            // The dialog is opened anew for each key, since the first key may already have closed
            // it.
            for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
                // Roman Numerals opens with the focus in its box, where Enter converts.
                const bool closes = key == Qt::Key_Escape || c.command != res::kCmdRoman;
                int opened = 0;
                // Only Roman Numerals with Enter is expected to stay open; the helper then closes
                // it so that the next case can start from the converter.
                EXPECT_EQ(keyClosesDialog(platform, dialog, c.command, key, opened), closes)
                    << c.what << (key == Qt::Key_Escape ? ", Escape" : ", Enter");
                EXPECT_NE(opened, res::kDlgConverter) << c.what << " did not open";
            }
        }
        // On the converter itself Escape is the calculator's C, and the program goes on.
        platform.widgetOf(dialog, res::kValueBox)->setFocus();
        QTest::keyClick(focused(), Qt::Key_Escape);
        // The converter must still be the top dialog: Escape has neither closed it nor opened
        // another over it.
        EXPECT_EQ(platform.topDialog(), &dialog);
    });
}

TEST_F(ConverterWindowTest, MenusOpenedFromTheKeyboardHighlightTheirFirstItemAndShowTheirKeys) {
    runProgram(true, 24, [&](QtPlatform& platform, Dialog& dialog) {
        activate(platform);
        CommandBar& bar = *platform.commandBarOf(dialog);
        // The popups are built without a parent, so the test owns them and the unique_ptr deletes
        // them.
        std::unique_ptr<QMenu> view(bar.buildPopup(res::kCmdViewMenu, nullptr));
        ASSERT_NE(view, nullptr);
        std::map<QString, QKeySequence> keys;
        // The lambda calls itself for submenus, and for that it needs a declared type; auto could
        // not be used inside its own initialiser.
        const std::function<void(const QMenu&)> collect = [&](const QMenu& menu) {
            for (const QAction* action : menu.actions()) {
                // Items are filed by their text, so submenu items from any depth can be looked up
                // directly in the checks below.
                keys[action->text()] = action->shortcut();
                if (action->menu() != nullptr) {
                    collect(*action->menu());
                }
            }
        };
        collect(*view);
        std::unique_ptr<QMenu> main(bar.buildPopup(res::kCmdMainMenu, nullptr));
        collect(*main);
        EXPECT_EQ(keys[QStringLiteral("Swap Units")], QKeySequence(QStringLiteral("Ctrl+S")));
        EXPECT_EQ(keys[QStringLiteral("From Calculator")], QKeySequence(QStringLiteral("Ctrl+C")));
        EXPECT_EQ(keys[QStringLiteral("To Calculator")], QKeySequence(QStringLiteral("Ctrl+V")));
        EXPECT_TRUE(keys[QStringLiteral("Help")].isEmpty());

        QString highlighted;
        QString firstItem;
        bool opened = false;
        // The poll starts before the key is sent, because an open menu may hold the call in an
        // event loop of its own. The timer still fires there, reads the menu and closes it.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                // Stopped first, so that the menu is read once only.
                poll.stop();
                opened = true;
                // The highlighted item is read before the menu closes, and its text is copied
                // because the menu may not outlive this callback.
                highlighted = menu->activeAction() ? menu->activeAction()->text() : QString();
                firstItem = menu->actions().value(0)->text();
                menu->close();
            }
        });
        poll.start(20);
        // The key is sent to the window rather than to the command bar, so Alt+V has to work as a
        // shortcut of the whole window.
        QTest::keyClick(platform.window(), Qt::Key_V, Qt::AltModifier);
        ASSERT_TRUE(waitFor([&] { return opened; }));
        EXPECT_EQ(highlighted, firstItem);
        // Without this, two empty texts would count as a match.
        EXPECT_FALSE(firstItem.isEmpty());
    });
}

TEST_F(ConverterWindowTest, TheResultCanBeSelectedWithTheMouse) {
    runProgram(false, 24, [&](QtPlatform& platform, Dialog& dialog) {
        auto* result = qobject_cast<QLabel*>(platform.widgetOf(dialog, res::kResult));
        ASSERT_NE(result, nullptr);
        // The result label needs some text before anything in it can be selected, so the test
        // enters a value and waits for the answer.
        dialog.setText(res::kValueBox, L"1234");
        ASSERT_TRUE(waitFor([&] { return !result->text().isEmpty(); }));
        // A double click selects the word under it; 6 pixels from the left edge and half-way down
        // is where the text should begin.
        QTest::mouseDClick(result, Qt::LeftButton, {}, QPoint(6, result->height() / 2));
        EXPECT_FALSE(result->selectedText().isEmpty());
        // The selection must come from the label's own text.
        EXPECT_TRUE(result->text().contains(result->selectedText()));
    });
}

TEST_F(ConverterWindowTest, AtTheSmallestWindowEveryTextStaysReadable) {
    for (const bool newLook : {false, true}) {
        SCOPED_TRACE(newLook ? "new look" : "classic look");
        runProgram(newLook, 24, [&](QtPlatform& platform, Dialog& dialog) {
            MainWindow& window = *platform.window();
            window.resize(10, 10);  // the window will go no smaller than its minimum
            ASSERT_TRUE(waitFor([&] { return window.size() == window.minimumSize(); }));
            // The fonts are read only after painting is enabled again, when the window has settled
            // at its new size.
            ASSERT_TRUE(waitFor([&] { return window.updatesEnabled(); }));
            for (const Control& control : dialog.controls()) {
                const QWidget* widget = platform.widgetOf(dialog, control.id);
                // Hidden controls and those without text have nothing to read, so their font size
                // does not matter.
                if (control.visible && !control.text.empty()) {
                    // QFontInfo reports the size of the font really in use, which can differ from
                    // the size asked for.
                    EXPECT_GE(QFontInfo(widget->font()).pixelSize(), kReadablePixels) << control.id;
                }
            }
            // The command bar is reached through the platform and not as one of the controls, so
            // it gets a check of its own.
            EXPECT_GE(QFontInfo(platform.commandBarOf(dialog)->font()).pixelSize(),
                      kReadablePixels);
        });
    }
}

TEST_F(ConverterWindowTest, DropDownArrowsGrowWithTheScreen) {
    runProgram(true, 24, [&](QtPlatform& platform, Dialog& dialog) {
        auto* picker = qobject_cast<QComboBox*>(platform.widgetOf(dialog, res::kSourcePicker));
        ASSERT_NE(picker, nullptr);
        // Asks the style for the arrow's rectangle anew on each call, using the picker's current
        // size and state, so the same lambda measures before and after the resize.
        const auto arrowWidth = [&] {
            QStyleOptionComboBox option;
            option.initFrom(picker);
            option.subControls = QStyle::SC_All;
            return picker->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, picker)
                .width();
        };
        // Measured before the resize, as the width to compare with.
        const int atTwice = arrowWidth();
        platform.window()->resize(MainWindow::sizeForScale(QSize(240, 320), 4.0));
        // The scale follows the resize with some delay, and 3.9 allows for a factor that falls
        // slightly short of 4.
        ASSERT_TRUE(waitFor([&] { return platform.window()->scale().factor() > 3.9; }));
        // The arrow must be about twice as wide, less 2 pixels for rounding: from 20 pixels it has
        // to reach at least 38.
        EXPECT_GE(arrowWidth(), 2 * atTwice - 2);
    });
}

TEST(WindowPlaceTest, TheWindowOpensWhereItWasAndNeverBelowItsReadableSize) {
    QtPlatformOptions options;
    options.singleInstance = false;
    options.interactive = false;
    QtPlatform platform(options);
    EXPECT_EQ(platform.minimumWindowSize(),
              MainWindow::sizeForScale(QSize(240, 320), kMinimumScale));
    EXPECT_FALSE(platform.windowPlace().isValid());  // not open yet: nothing to keep
    // The place is handed over before runModal, because the window opens only there and must take
    // this size from the start.
    platform.restoreWindowPlace(QRect(30, 40, 520, 610), false);
    RecordingHandler handler;
    handler.init = [&](Dialog&) {
        // The checks wait for the first turn of the event loop, as the window is not yet up while
        // init runs.
        QTimer::singleShot(0, [&] {
            EXPECT_EQ(platform.window()->size(), QSize(520, 610));
            EXPECT_EQ(platform.windowPlace(), QRect(30, 40, 520, 610));
            // The place follows the window's present size and does not stay at the restored one.
            platform.window()->resize(400, 500);
            EXPECT_EQ(platform.windowPlace().size(), QSize(400, 500));
            // Ends the loop, so that runModal below returns.
            platform.postQuit(0);
        });
    };
    platform.runModal(testDialog(), handler, nullptr);

    QtPlatform small(options);
    // 50 by 50 is below the minimum, so the window must open at the minimum size instead.
    small.restoreWindowPlace(QRect(0, 0, 50, 50), false);
    // The handler is used again, but init must be replaced because the first one checks and quits
    // the other platform.
    handler.init = [&](Dialog&) {
        QTimer::singleShot(0, [&] {
            EXPECT_EQ(small.window()->size(), small.minimumWindowSize());
            small.postQuit(0);
        });
    };
    small.runModal(testDialog(), handler, nullptr);
}

}  // namespace
}  // namespace tallimer::platform::qt::testing
