// Modal loops, the quit message, message boxes, timers, the clipboard, the screen, the
// command bar and a later start's query of the Qt platform.
#include <algorithm>
#include <atomic>
#include <thread>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include "platform/qt/command_bar.h"
#include "platform/qt/instance_guard.h"
#include "platform/qt/main_window.h"
#include "tests/platform/qt/qt_fixture.h"

namespace tallimer::platform::qt::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// Runs `action` on the modal message box once it shows.
void whenMessageBoxShows(std::function<void(QMessageBox&)> action) {
    // The timer has to be armed before the blocking messageBox call: it fires inside the box's own
    // nested loop, the one place where the box can be reached. One call serves one box, so tests
    // arm it again before each question.
    QTimer::singleShot(0, [action] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        action(*box);
    });
}

// Lets the event loop run until `done` holds or five seconds pass.
bool waitFor(const std::function<bool()>& done) {
    // The condition is tested before events are processed, so one that already holds costs no pass
    // through the loop.
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000) {
        // The 20 is a limit in milliseconds on one pass, not a wait: with nothing pending the call
        // returns at once and the condition is tested again.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // Asked once more, so a condition met during the last pass still counts; after a timeout the
    // caller gets false.
    return done();
}

// Gives the texts in child order. It asks isHidden, not isVisible, so a button counts even while
// its parent is out of sight; a button that shows only an image adds an empty string.
QStringList buttonTexts(const CommandBar& bar) {
    QStringList texts;
    for (const QToolButton* button : bar.findChildren<QToolButton*>()) {
        if (!button->isHidden()) {
            texts.append(button->text());
        }
    }
    return texts;
}

// The outer dialog clicks its push button twice, and each click runs a child modally inside the
// command handler. The first child ends with kResultOk; during the second, postQuit(7) unwinds
// both loops, giving the child kResultCancel and the outer call 7.
TEST_F(QtPlatformTest, ANestedDialogReturnsItsResultAndTheQuitMessageEndsEveryLoop) {
    RecordingHandler outer;
    RecordingHandler child;
    std::vector<int> childResults;
    bool belowWasBlocked = false;
    child.command = [](Dialog& dialog, int id, int) {
        if (id == kChildButton) {
            dialog.end(kResultOk);
        }
    };
    // The first child closes by its button; the second hears the quit message while it runs.
    child.init = [&](Dialog& dialog) {
        // The work is deferred because the child's loop is not yet running during init. The
        // dialog's address is captured by value, since init has returned by the time the timer
        // fires.
        QTimer::singleShot(0, [&, shown = &dialog] {
            EXPECT_EQ(platform->topDialog(), shown);
            // Each child run overwrites this, so the check at the end sees the value from the
            // second run; the first is covered by the push button being enabled again between the
            // clicks.
            belowWasBlocked = !platform->widgetOf(*shown->parent(), kPush)->isEnabled();
            // The result of a run is appended only after its runModal returns, so the list is
            // empty throughout the first child and holds one entry during the second. That is what
            // picks the branch.
            if (childResults.empty()) {
                QTest::mouseClick(platform->widgetOf(*shown, kChildButton), Qt::LeftButton);
            } else {
                platform->postQuit(7);
            }
        });
    };
    outer.command = [&](Dialog& dialog, int id, int) {
        if (id == kPush) {
            childResults.push_back(platform->runModal(childDialog(), child, &dialog));
        }
    };
    outer.init = [&](Dialog& dialog) {
        QTimer::singleShot(0, [&, shown = &dialog] {
            QTest::mouseClick(platform->widgetOf(*shown, kPush), Qt::LeftButton);
            // Reached only once the first child has closed, because the click does not return
            // while the nested loop runs. The dialog below must be usable again by then, or the
            // second click would do nothing.
            EXPECT_TRUE(platform->widgetOf(*shown, kPush)->isEnabled());
            QTest::mouseClick(platform->widgetOf(*shown, kPush), Qt::LeftButton);
        });
    };

    EXPECT_EQ(platform->runModal(testDialog(), outer, nullptr), 7);
    EXPECT_THAT(childResults, ElementsAre(kResultOk, kResultCancel));
    EXPECT_TRUE(belowWasBlocked);
    // The second child's part of the log has no command between "init" and "destroy": the quit
    // message ends a dialog without going through its command handler.
    EXPECT_THAT(child.log, ElementsAre("init", "command 200 0", "destroy", "init", "destroy"));
    EXPECT_THAT(outer.log, ElementsAre("init", "command 105 0", "command 105 0", "destroy"));
    EXPECT_EQ(platform->topDialog(), nullptr);
    EXPECT_FALSE(platform->window()->isVisible());
}

// Each box is answered from within its own loop, and the answer is compared with what messageBox
// returns. The first question also checks how caption, text, format and icon reach the widget.
TEST_F(QtPlatformTest, MessageBoxesAskAndReturnTheButtonChosen) {
    RecordingHandler handler;
    run(handler, [&](Dialog& dialog) {
        whenMessageBoxShows([](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), QStringLiteral("TLM"));
            // Names from the user's files are shown as they are, never as markup.
            EXPECT_EQ(box.text(), QStringLiteral("Discard <b>changes</b>?\nSure?"));
            EXPECT_EQ(box.textFormat(), Qt::PlainText);
            EXPECT_EQ(box.icon(), QMessageBox::Warning);
            box.button(QMessageBox::No)->click();
        });
        // The text goes in with a "\r\n" line break and is expected in the box with a plain "\n".
        EXPECT_EQ(platform->messageBox(&dialog, L"Discard <b>changes</b>?\r\nSure?", L"TLM",
                                       MessageButtons::YesNo, MessageIcon::Exclamation),
                  MessageAnswer::No);

        whenMessageBoxShows([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
        EXPECT_EQ(platform->messageBox(&dialog, L"Again?", L"TLM", MessageButtons::YesNo,
                                       MessageIcon::None),
                  MessageAnswer::Yes);

        // Closing a question without choosing answers No.
        whenMessageBoxShows([](QMessageBox& box) { box.reject(); });
        EXPECT_EQ(platform->messageBox(&dialog, L"Close?", L"TLM", MessageButtons::YesNo,
                                       MessageIcon::None),
                  MessageAnswer::No);

        whenMessageBoxShows([](QMessageBox& box) {
            EXPECT_EQ(box.icon(), QMessageBox::Information);
            box.button(QMessageBox::Ok)->click();
        });
        EXPECT_EQ(platform->messageBox(&dialog, L"No information", L"Information",
                                       MessageButtons::Ok, MessageIcon::Information),
                  MessageAnswer::Ok);
    });
}

TEST_F(QtPlatformTest, TheQuitMessageClosesAnOpenMessageBox) {
    RecordingHandler handler;
    // Starts as Yes so that the No expected below can only have come from messageBox.
    MessageAnswer answer = MessageAnswer::Yes;
    const int result = run(handler, [&](Dialog& dialog) {
        // Posted from inside the box's loop, so the quit message has two levels to end: the box,
        // then the dialog under it.
        whenMessageBoxShows([this](QMessageBox&) { platform->postQuit(3); });
        answer = platform->messageBox(&dialog, L"Update now?", L"TLM", MessageButtons::YesNo,
                                      MessageIcon::None);
    });
    EXPECT_EQ(answer, MessageAnswer::No);
    // The fixture posts its own quit with 0 after the body returns. A result of 3 shows that the
    // earlier value is kept.
    EXPECT_EQ(result, 3);
}

TEST_F(QtPlatformTest, UnwatchedRunsWriteMessageBoxesOutAndAnswerAtOnce) {
    QtPlatformOptions options = testOptions();
    options.interactive = false;
    // The platform must be replaced before run, which uses the fixture's member for both the
    // dialog and the closing quit message.
    platform = std::make_unique<QtPlatform>(options);
    RecordingHandler handler;
    run(handler, [&](Dialog& dialog) {
        ::testing::internal::CaptureStderr();
        // No action is armed for a box here: if one did open, nothing would answer it and the body
        // would hang.
        EXPECT_EQ(platform->messageBox(&dialog, L"Discard?", L"TLM", MessageButtons::YesNo,
                                       MessageIcon::None),
                  MessageAnswer::No);
        EXPECT_EQ(platform->messageBox(&dialog, L"Error opening currency file", L"Error",
                                       MessageButtons::Ok, MessageIcon::None),
                  MessageAnswer::Ok);
        // One line is expected for each call: caption, colon, text. Both calls lie between the
        // start of the capture and this read, so their order is checked too.
        EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                  "TLM: Discard?\nError: Error opening currency file\n");
    });
}

TEST_F(QtPlatformTest, TimersRepeatUntilStoppedAndTheirHandlerCanEndTheDialog) {
    RecordingHandler handler;
    int fired = 0;
    handler.timer = [&](Dialog& dialog, int timerId) {
        EXPECT_EQ(timerId, 3);
        // The third firing stops the timer and ends the dialog from inside the timer's own
        // handler, so both calls must work while that handler is still on the stack.
        if (++fired == 3) {
            platform->stopTimer(dialog, 3);
            dialog.end(kResultOk);
        }
    };
    handler.init = [&](Dialog& dialog) {
        platform->startTimer(dialog, 3, 5);
        platform->startTimer(dialog, 3, 1);  // the same id again: one timer, new period
    };
    // Without a body that ends it the dialog would wait: the timer's handler ends it.
    EXPECT_EQ(platform->runModal(testDialog(), handler, nullptr), kResultOk);
    EXPECT_EQ(fired, 3);
    // Twenty milliseconds of running event loop cover four periods of 5 ms or twenty of 1 ms, so a
    // timer left over from either startTimer call would raise the count above 3.
    QTest::qWait(20);
    EXPECT_EQ(fired, 3);
}

TEST_F(QtPlatformTest, TheStatusLineShowsAboveTheCommandBarAndTakesNoClicks) {
    RecordingHandler handler;
    run(handler, [&](Dialog&) {
        MainWindow& window = *platform->window();
        platform->showStatus(L"New currency settings retrieved.");
        QLabel* status = window.statusLine();
        // The label need not be visible as soon as showStatus returns, so the loop runs until it
        // is; its geometry is read only after that.
        ASSERT_TRUE(waitFor([&] { return status->isVisible(); }));
        EXPECT_EQ(status->text(), QStringLiteral("New currency settings retrieved."));
        // Whole, along the bottom of the screen area, resting on the command bar.
        EXPECT_GE(status->width(), status->fontMetrics().horizontalAdvance(status->text()));
        // QRect::bottom() is the last row inside the rectangle, so one more is the first row below
        // it. Equality means neither a gap nor an overlap with the bar.
        EXPECT_EQ(status->geometry().bottom() + 1, window.barArea()->geometry().top());
        const QPoint middle = status->geometry().center();
        // childAt passes over widgets that are transparent to the mouse, so getting anything but
        // the label at its own centre means that clicks go through it.
        EXPECT_NE(window.childAt(middle), status);
    });
}

TEST_F(QtPlatformTest, TheClipboardTakesAndGivesTextOnlyWhileOpen) {
    EXPECT_FALSE(platform->setClipboardText(L"closed"));
    ASSERT_TRUE(platform->openClipboard());
    EXPECT_TRUE(platform->emptyClipboard());
    // An emptied clipboard gives nullopt, not an empty string.
    EXPECT_EQ(platform->clipboardText(), std::nullopt);
    EXPECT_TRUE(platform->setClipboardText(L"12 \u00e9cus"));
    EXPECT_EQ(platform->clipboardText(), std::optional<std::wstring>(L"12 \u00e9cus"));
    platform->closeClipboard();
    // The text was stored just before, so nullopt here comes from the clipboard being closed, not
    // from it being empty.
    EXPECT_EQ(platform->clipboardText(), std::nullopt);
}

TEST_F(QtPlatformTest, TheWindowsShapeTurnsTheScreenAndTellsTheDialogs) {
    RecordingHandler handler;
    run(handler, [&](Dialog& dialog) {
        // Full screen is the working area: the screen less the shell's title and menu bars.
        platform->makeFullScreen(dialog);
        // The two bars take 52 rows together: 320 - 52 leaves 268 upright, and 240 - 52 leaves the
        // 188 expected after the turn.
        EXPECT_EQ(dialog.rect(), (Rect{0, 0, 240, 268}));
        platform->window()->resize(800, 428);
        // The turn is handled after resize returns, so the test waits for the handler's "screen"
        // entry before it reads any sizes.
        ASSERT_TRUE(waitFor([&] {
            return std::find(handler.log.begin(), handler.log.end(), "screen") != handler.log.end();
        }));
        EXPECT_EQ(platform->screen().width, 320);
        EXPECT_EQ(platform->screen().height, 240);
        EXPECT_EQ(dialog.rect(), (Rect{0, 0, 320, 188}));
        // 320 x 188 with the 26 rows of the bar fits into 800 x 428 at 2, centred.
        EXPECT_DOUBLE_EQ(platform->window()->scale().factor(), 2.0);
        // The height decides the scale: 428 / (188 + 26) is 2, while 800 / 320 would allow 2.5.
        // The page is then 640 pixels wide, and half of the remaining 160 gives the 80.
        EXPECT_EQ(platform->window()->scale().origin(), QPoint(80, 0));
        // The control's geometry is relative to its page, so the scale of 2 shows in it but the
        // offset of 80 does not.
        EXPECT_EQ(platform->widgetOf(dialog, kEdit)->geometry(), QRect(16, 64, 160, 40));
    });
}

TEST_F(QtPlatformTest, ADialogTallerThanTheLandscapeScreenScrollsToTheFocusAndTheWheel) {
    RecordingHandler handler;
    run(handler, [&](Dialog& dialog) {
        platform->makeFullScreen(dialog);
        platform->window()->resize(800, 428);  // landscape at 2: a page 376 pixels high
        // The new screen width alone does not prove that the widgets have moved, so settle follows
        // to flush the layout before positions are read.
        ASSERT_TRUE(waitFor([&] { return platform->screen().width == 320; }));
        settle();
        QWidget* label = platform->widgetOf(dialog, kLabel);
        QWidget* lines = platform->widgetOf(dialog, kLines);
        QWidget* page = lines->parentWidget();
        ASSERT_EQ(page->height(), 376);
        // The template reaches row 196 (392 pixels): the last 16 pixels start out of sight.
        EXPECT_EQ(label->y(), 8);
        // Page rows run from 0 to height - 1, here 375; a bottom edge beyond that lies outside the
        // visible part.
        EXPECT_GT(lines->geometry().bottom(), page->height() - 1);

        lines->setFocus();
        ASSERT_TRUE(waitFor([&] { return lines->geometry().bottom() <= page->height() - 1; }));
        EXPECT_EQ(label->y(), 8 - 16);  // scrolled by just what was missing

        // Five wheel notches of 120 units upwards, meant to be far more than the 16 pixels
        // scrolled, so the check below also shows that scrolling stops at the top.
        QWheelEvent up(QPointF(10, 10), page->mapToGlobal(QPointF(10, 10)), QPoint(),
                       QPoint(0, 120 * 5), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(page, &up);
        settle();
        EXPECT_EQ(label->y(), 8);  // back at the top, and no further
    });
}

// Counts the font changes a widget is told of.
class FontChangeCounter : public QObject {
  public:
    using QObject::QObject;
    int changes = 0;

  protected:
    // Only counts: the base class returns false, so the event still reaches the widget and its
    // font handling is not disturbed.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FontChange) {
            ++changes;
        }
        return QObject::eventFilter(watched, event);
    }
};

TEST_F(QtPlatformTest, TheFirstDialogIsLaidOutOnceAtTheScaleItIsShownAt) {
    // Each font a control is given costs a font lookup: the first dialog's controls have
    // their font for the window's opening size before its handler starts, and keep it.
    RecordingHandler handler;
    FontChangeCounter counter;
    handler.init = [&](Dialog& dialog) {
        // Installed from init, so fonts set while the dialog was being built are not counted,
        // whereas any change between init and the body is.
        platform->widgetOf(dialog, kEdit)->installEventFilter(&counter);
    };
    run(handler, [&](Dialog& dialog) {
        ASSERT_TRUE(platform->window()->isVisible());
        EXPECT_DOUBLE_EQ(platform->window()->scale().factor(), 2.0);
        EXPECT_EQ(counter.changes, 0);
        EXPECT_EQ(platform->widgetOf(dialog, kEdit)->geometry(), QRect(16, 64, 160, 40));
    });
}

TEST_F(QtPlatformTest, TheWindowHasTheProgramIconFromItsFirstPaintOn) {
    RecordingHandler handler;
    bool iconWhenShown = false;
    // Has to be set before run, which is what shows the window for the first time. The icon is
    // sampled inside the action, since a later look could not tell whether it was there at that
    // moment.
    platform->setFirstShownAction(
        [&] { iconWhenShown = !platform->window()->windowIcon().isNull(); });
    run(handler, [&](Dialog&) { EXPECT_TRUE(waitFor([&] { return iconWhenShown; })); });
}

// The same close request is made twice. With the child on top it reaches the child as command
// kResultCancel, and the child's handler ends it; with the main dialog alone it ends the outer
// runModal with 0.
TEST_F(QtPlatformTest, ClosingTheWindowEndsTheProgramNormallyOrCancelsTheDialogAbove) {
    RecordingHandler handler;
    RecordingHandler child;
    child.command = [](Dialog& dialog, int id, int) {
        if (id == kResultCancel) {
            dialog.end(kResultCancel);
        }
    };
    int childResult = 0;
    handler.command = [&](Dialog& dialog, int id, int) {
        if (id == kPush) {
            childResult = platform->runModal(childDialog(), child, &dialog);
        }
    };
    child.init = [&](Dialog&) { QTimer::singleShot(0, [&] { platform->window()->close(); }); };
    handler.init = [&](Dialog& dialog) {
        QTimer::singleShot(0, [&, shown = &dialog] {
            QTest::mouseClick(platform->widgetOf(*shown, kPush), Qt::LeftButton);
            // Runs after the click has returned, so after the child has gone, and the main dialog
            // is then the only one left to close.
            platform->window()->close();
        });
    };
    EXPECT_EQ(platform->runModal(testDialog(), handler, nullptr), 0);
    EXPECT_EQ(childResult, kResultCancel);
    EXPECT_THAT(child.log, ElementsAre("init", "command 2 0", "destroy"));
    EXPECT_EQ(handler.log.back(), "destroy");
}

TEST_F(QtPlatformTest, TheCommandBarShowsTheMenuBarModelAndSendsItsCommands) {
    RecordingHandler handler;
    run(handler, [&](Dialog& dialog) {
        // An id without a menu bar is refused with false, and the valid call after it must still
        // work.
        EXPECT_FALSE(platform->createMenuBar(dialog, 12345));
        ASSERT_TRUE(platform->createMenuBar(dialog, kTestMenuBarId));
        MenuBar* model = dialog.menuBar();
        model->setToolbar(
            158, {ToolbarButton{true, -1, 0, L""}, ToolbarButton{false, 0, 960, L"Swap Units"}});
        model->setToolTips({L"", L"", L"Swap Units"});
        dialog.redrawMenuBar();
        settle();
        CommandBar* bar = platform->commandBarOf(dialog);
        ASSERT_NE(bar, nullptr);
        // Alt and the first letter reach each menu button; no Done button on the main screen.
        // The toolbar button shows its 16 x 16 image from the strip, not a text, at the
        // screen's scale (twice).
        EXPECT_EQ(buttonTexts(*bar), (QStringList{"&File", "&Go", ""}));
        // Child order puts the toolbar's button after the menu buttons, so the last one is the
        // button for command 960.
        const QToolButton* swap = bar->findChildren<QToolButton*>().back();
        EXPECT_FALSE(swap->icon().isNull());
        EXPECT_EQ(swap->iconSize(), QSize(32, 32));

        // Items the program adds and checks at run time show the next time the popup opens.
        Menu* popup = model->popupOf(930);
        // Added without another redrawMenuBar: the popup built next has to read the model afresh
        // to include it.
        popup->appendCommand(501, L"Length", true);
        // Built without a parent, so the test owns the menu and the unique_ptr deletes it.
        std::unique_ptr<QMenu> menu(bar->buildPopup(930, nullptr));
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        EXPECT_EQ(texts, (QStringList{"Swap", "-", "More", "Exit", "Length"}));
        EXPECT_TRUE(menu->actions().back()->isChecked());
        EXPECT_FALSE(menu->actions().front()->isChecked());
        // Index 2 is "More", since the separator takes index 1. The assertion guards the next
        // line, which dereferences the submenu.
        ASSERT_NE(menu->actions()[2]->menu(), nullptr);
        EXPECT_EQ(menu->actions()[2]->menu()->actions().front()->text(), QStringLiteral("Inner"));

        handler.log.clear();
        for (QToolButton* button : bar->findChildren<QToolButton*>()) {
            // "&File" is skipped because it opens a popup that would need a choice of its own. The
            // other two send their commands directly: "&Go" 950 and the toolbar button 960.
            if (!button->isHidden() && button->text() != QStringLiteral("&File")) {
                QTest::mouseClick(button, Qt::LeftButton);
            }
        }
        EXPECT_THAT(handler.log, ElementsAre("command 950 0", "command 960 0"));
        EXPECT_EQ(bar->findChildren<QToolButton*>().back()->toolTip(),
                  QStringLiteral("Swap Units"));
    });
}

TEST_F(QtPlatformTest, AltAndALetterOpensAMenuThatTheKeyboardCanChooseFrom) {
    RecordingHandler handler;
    run(handler, [&](Dialog& dialog) {
        ASSERT_TRUE(platform->createMenuBar(dialog, kTestMenuBarId));
        settle();
        platform->window()->activateWindow();
        // Key shortcuts work only in the active window, so the key press must wait for the
        // activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(platform->window()));
        handler.log.clear();
        // The popup drops up with its first item highlighted: Enter alone chooses it.
        QTimer poll;
        // Polling is set up before the key press because the popup may hold up that call while it
        // is open; the timer still fires then and can answer it.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                // Stopped before the key goes out, so that a later tick cannot send a second
                // Return.
                poll.stop();
                QTest::keyClick(menu, Qt::Key_Return);
            }
        });
        poll.start(20);
        QTest::keyClick(platform->window(), Qt::Key_F, Qt::AltModifier);
        EXPECT_TRUE(waitFor([&] { return !handler.log.empty(); }));
        EXPECT_THAT(handler.log, ElementsAre("command 931 0"));
    });
}

TEST_F(QtPlatformTest, FullScreenDialogsAboveTheMainScreenGetADoneButton) {
    RecordingHandler handler;
    RecordingHandler child;
    child.command = [](Dialog& dialog, int id, int) {
        if (id == kDoneCommand) {
            dialog.end(kResultOk);
        }
    };
    child.init = [&](Dialog& dialog) {
        // Called in init, so the dialog is already full screen, with its command bar in place,
        // when the timer looks at it.
        platform->makeFullScreen(dialog);
        QTimer::singleShot(0, [&, shown = &dialog] {
            CommandBar* bar = platform->commandBarOf(*shown);
            EXPECT_EQ(buttonTexts(*bar), QStringList{"&Done"});
            // It covers the screen, so the dialog below is out of sight.
            EXPECT_FALSE(platform->widgetOf(*shown->parent(), kPush)->isVisible());
            QTest::mouseClick(bar->findChildren<QToolButton*>().front(), Qt::LeftButton);
        });
    };
    int childResult = 0;
    run(handler, [&](Dialog& dialog) {
        platform->makeFullScreen(dialog);
        settle();
        // The main dialog is full screen too but has no dialog below it, so its bar stays empty;
        // this is the counterpart to the child's "&Done".
        EXPECT_TRUE(buttonTexts(*platform->commandBarOf(dialog)).isEmpty());
        childResult = platform->runModal(childDialog(), child, &dialog);
        // The dialog below was hidden while the child covered it and must be back once runModal
        // returns.
        EXPECT_TRUE(platform->widgetOf(dialog, kPush)->isVisible());
    });
    EXPECT_EQ(childResult, kResultOk);
    EXPECT_THAT(child.log, Contains("command 1 0"));
}

// A later start, run apart as another process would, hands its query to the running one;
// this thread's loop runs until it has been answered.
bool laterStartHandsOver(const QString& instanceName, const QByteArray& query) {
    // -1 means no answer yet, 0 refused and 1 handed over. It is atomic because the second thread
    // writes it while this one polls it.
    std::atomic<int> found{-1};
    std::thread second([&] {
        found = InstanceGuard(instanceName).askRunningInstanceToRaise(1000, query) ? 1 : 0;
    });
    // Joining straight away would block this thread, whose event loop has to run for the platform
    // to answer the request.
    waitFor([&found] { return found >= 0; });
    // The join must come before the return: the thread's lambda refers to locals of this function,
    // and destroying a joinable thread terminates the program.
    second.join();
    return found == 1;
}

TEST_F(QtPlatformTest, ALaterStartsQueryReachesTheFirstDialogOnceNothingIsOverIt) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QtPlatformOptions options = testOptions();
    options.singleInstance = true;
    // A name inside a fresh temporary folder keeps the test apart from other test runs and from an
    // installed program that is running.
    options.instanceName = folder.filePath(QStringLiteral("instance"));
    // Reset first because a plain assignment would build the new platform while the old one still
    // exists.
    platform.reset();
    platform = std::make_unique<QtPlatform>(options);
    ASSERT_FALSE(platform->raiseRunningInstance({}));  // the first start: it listens

    const auto heard = [](const RecordingHandler& handler, const std::string& query) {
        return std::find(handler.log.begin(), handler.log.end(), "query " + query) !=
               handler.log.end();
    };
    RecordingHandler handler;
    RecordingHandler child;
    // While a dialog is over the first one, queries wait; the latest wins.
    child.command = [](Dialog& dialog, int id, int) {
        if (id == kChildButton) {
            dialog.end(kResultOk);
        }
    };
    child.init = [&](Dialog& dialog) {
        QTimer::singleShot(0, [&, shown = &dialog] {
            // Both hand-overs succeed although only the second query will be delivered: accepting
            // a query is separate from passing it to the dialog.
            EXPECT_TRUE(laterStartHandsOver(options.instanceName, "2.5 kg to lb"));
            EXPECT_TRUE(laterStartHandsOver(options.instanceName, "10 km to mi"));
            // Gives a query that was wrongly let through the chance to show up in a log before the
            // child closes.
            settle();
            QTest::mouseClick(platform->widgetOf(*shown, kChildButton), Qt::LeftButton);
        });
    };
    run(handler, [&](Dialog& dialog) {
        EXPECT_TRUE(laterStartHandsOver(options.instanceName, "1 mi to km"));
        EXPECT_TRUE(waitFor([&] { return heard(handler, "1 mi to km"); }));
        platform->runModal(childDialog(), child, &dialog);
        EXPECT_TRUE(waitFor([&] { return heard(handler, "10 km to mi"); }));
    });
    // The exact list shows that "2.5 kg to lb" was replaced by the later query, not queued ahead
    // of it, and that no query arrived twice.
    EXPECT_THAT(handler.log,
                ElementsAre("init", "query 1 mi to km", "query 10 km to mi", "destroy"));
    // The child is the top dialog when the queries arrive, yet its log holds none of them: they
    // are kept for the first dialog.
    EXPECT_THAT(child.log, ElementsAre("init", "command 200 0", "destroy"));
}

}  // namespace
}  // namespace tallimer::platform::qt::testing
