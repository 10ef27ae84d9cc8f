/*
 * Runs modal dialogs on a MemoryPlatform and checks what their handlers were told, in what order,
 * and what the platform recorded. The script acts as the user: runModal blocks and takes the
 * script's entries one after another, so a test adds them before it calls runModal. Entries act on
 * the topmost dialog, whose LogHandler writes to a log shared by both handlers. A click on the
 * outer dialog's button opens the inner one from within the handler, and that nested loop goes on
 * with the same script. Tests of message boxes, clipboard, launches and shell state call the
 * platform directly, without a dialog.
 */
#include "platform/memory/memory_platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/ids.h"

namespace tallimer::platform {
namespace {

using resources::ControlTemplate;

// Both templates carry this button, so userClick(kButton) suits whichever dialog is on top. A
// second dialog opens only from the outer one, because the inner handler's nested pointer stays
// null.
constexpr int kButton = 10;
const ControlTemplate kTwoDialogControls[] = {
    {kButton, ControlKind::PushButton, L"Go", {0, 0, 40, 20}},
};
const resources::DialogTemplate kOuter{900, L"Outer", {0, 0, 100, 100}, kTwoDialogControls};
const resources::DialogTemplate kInner{901, L"Inner", {0, 0, 50, 50}, kTwoDialogControls};

// Logs what happens to a dialog; optionally opens a nested dialog when its button is clicked.
class LogHandler : public DialogHandler {
  public:
    // Keeps a reference to the log, not a copy, so that two handlers can write to one vector and
    // the order between them shows. The log must outlive the handler.
    LogHandler(std::vector<std::string>& log, std::string name) : log_(log), name_(name) {}
    void onInit(Dialog&) override { log_.push_back(name_ + " init"); }
    void onCommand(Dialog& dialog, int id, int) override {
        log_.push_back(name_ + " command " + std::to_string(id));
        if (id == kButton && nested != nullptr && platform != nullptr) {
            // Blocks until the inner dialog has ended, so the line with the result lands after the
            // inner dialog's destroy line.
            const int result = platform->runModal(kInner, *nested, &dialog);
            log_.push_back(name_ + " nested returned " + std::to_string(result));
        }
    }
    void onTimer(Dialog& dialog, int timerId) override {
        log_.push_back(name_ + " timer " + std::to_string(timerId));
        // Stops the timer from inside its own callback, while the platform's tick is still under
        // way.
        if (stopOnTimer && platform != nullptr) {
            platform->stopTimer(dialog, timerId);
        }
    }
    void onScreenChange(Dialog&) override { log_.push_back(name_ + " screen"); }
    void onFilesChanged(Dialog&) override { log_.push_back(name_ + " files"); }
    void onDestroy(Dialog&) override { log_.push_back(name_ + " destroy"); }

    // Not owned, and null until the fixture sets them. A handler without them just logs.
    Platform* platform = nullptr;
    DialogHandler* nested = nullptr;
    bool stopOnTimer = false;

  private:
    std::vector<std::string>& log_;
    std::string name_;
};

class MemoryPlatformTest : public ::testing::Test {
  protected:
    MemoryPlatformTest() {
        // The handlers can't get these through their initialisers, which pass only the log and the
        // name. Setting them here, once the members exist, lets the outer dialog open the inner
        // one.
        outer.platform = &platform;
        outer.nested = &inner;
        inner.platform = &platform;
        platform.setEventSource(&script);
    }
    MemoryPlatform platform;
    ScriptedEvents script;
    // Must stay above the two handlers: members are built in the order they are declared, and the
    // handlers bind a reference to it.
    std::vector<std::string> log;
    LogHandler outer{log, "outer"};
    LogHandler inner{log, "inner"};
};

TEST_F(MemoryPlatformTest, NestedModalLoopTakesTheNextEventsAndReturnsItsResult) {
    // The click ends in the outer handler's runModal, so the entry added next is taken by the
    // inner loop, not the outer one.
    script.add([](MemoryPlatform& p) { EXPECT_TRUE(p.topDialog()->userClick(kButton)); });
    // This runs inside the nested loop: the topmost dialog is the inner one.
    script.add([](MemoryPlatform& p) {
        ASSERT_EQ(p.dialogs().size(), 2u);
        EXPECT_EQ(p.topDialog()->templateId(), 901);
        EXPECT_EQ(p.topDialog()->parent(), p.dialogs().front());
        p.topDialog()->end(kResultOk);
    });
    // Back in the outer loop, since the entry before ended the inner dialog. A number that is no
    // named result shows that runModal hands back exactly what end was given.
    script.add([](MemoryPlatform& p) { p.topDialog()->end(42); });

    EXPECT_EQ(platform.runModal(kOuter, outer, nullptr), 42);
    EXPECT_EQ(log, (std::vector<std::string>{"outer init", "outer command 10", "inner init",
                                             "inner destroy", "outer nested returned 1",
                                             "outer destroy"}));
    EXPECT_EQ(platform.topDialog(), nullptr);
}

// Nobody calls end here. The quit posted inside the inner loop ends that loop with result 2, and
// the code 3 comes out of the outermost runModal alone. The third entry fails the test if a loop
// still takes an event once the quit is posted.
TEST_F(MemoryPlatformTest, QuitEndsEveryLoopAndTheOutermostReturnsItsCode) {
    script.add([](MemoryPlatform& p) { p.topDialog()->userClick(kButton); });
    script.add([](MemoryPlatform& p) { p.postQuit(3); });
    script.add([](MemoryPlatform&) { ADD_FAILURE() << "no event after the quit"; });

    EXPECT_EQ(platform.runModal(kOuter, outer, nullptr), 3);
    EXPECT_EQ(log, (std::vector<std::string>{"outer init", "outer command 10", "inner init",
                                             "inner destroy", "outer nested returned 2",
                                             "outer destroy"}));
    EXPECT_FALSE(platform.quitPosted());  // consumed: the platform can run again
}

TEST_F(MemoryPlatformTest, EndOfInputClosesDownNormally) {
    // The script runs dry while the inner dialog is open. Both loops then close as they do for a
    // quit with code 0: the inner returns 2, the outer 0, and each dialog still gets its destroy
    // call.
    script.add([](MemoryPlatform& p) { p.topDialog()->userClick(kButton); });
    EXPECT_EQ(platform.runModal(kOuter, outer, nullptr), 0);
    EXPECT_EQ(log.back(), "outer destroy");
    EXPECT_EQ(log[log.size() - 2], "outer nested returned 2");

    // A platform that was never given an event source has no input from the start, so its dialog
    // is set up and destroyed at once.
    MemoryPlatform noSource;
    log.clear();
    EXPECT_EQ(noSource.runModal(kOuter, outer, nullptr), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"outer init", "outer destroy"}));
}

TEST_F(MemoryPlatformTest, MessageBoxesAnswerFromTheQueueOrByDefaultAndAreRecorded) {
    platform.queueAnswer(MessageAnswer::Yes);
    EXPECT_EQ(platform.messageBox(nullptr, L"Sure?", L"TLM", MessageButtons::YesNo,
                                  MessageIcon::Exclamation),
              MessageAnswer::Yes);
    // The queue held one answer and the first box used it up, so this box falls back to its
    // default: No for YesNo, and Ok for the box after it.
    EXPECT_EQ(
        platform.messageBox(nullptr, L"Sure?", L"TLM", MessageButtons::YesNo, MessageIcon::None),
        MessageAnswer::No);
    EXPECT_EQ(
        platform.messageBox(nullptr, L"Oops", L"Error", MessageButtons::Ok, MessageIcon::Stop),
        MessageAnswer::Ok);

    // Hands out the records added since the last take, so a second take is empty, while messages()
    // keeps all three.
    const std::vector<MessageRecord> shown = platform.takeNewMessages();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].answer, MessageAnswer::Yes);
    EXPECT_EQ(shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(shown[1].answer, MessageAnswer::No);
    EXPECT_EQ(shown[2].caption, L"Error");
    EXPECT_EQ(shown[2].text, L"Oops");
    EXPECT_EQ(shown[2].buttons, MessageButtons::Ok);
    EXPECT_TRUE(platform.takeNewMessages().empty());
    EXPECT_EQ(platform.messages().size(), 3u);
}

// Intervals play no part in tick: timers of 250 and 500 both fire on the first one, timer 1 ahead
// of timer 2. The second tick fires both again and each stops itself, so the third adds nothing to
// the log. Ticks leave the clock alone too, which is why it ends at 500: the sleep of 500 counts
// and the one of -5 adds nothing.
TEST_F(MemoryPlatformTest, TickFiresEveryRunningTimerOnceOnAVirtualClock) {
    script.add([&](MemoryPlatform& p) {
        Dialog& dialog = *p.topDialog();
        p.startTimer(dialog, 1, 500);
        p.startTimer(dialog, 2, 500);
        p.startTimer(dialog, 1, 250);  // restarting keeps one timer
        p.tick();
        outer.stopOnTimer = true;  // each timer stops itself when it next fires
        p.tick();
        p.tick();  // nothing left
        p.sleepMs(500);
        p.sleepMs(-5);
        dialog.end(0);
    });
    platform.runModal(kOuter, outer, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"outer init", "outer timer 1", "outer timer 2",
                                             "outer timer 1", "outer timer 2", "outer destroy"}));
    EXPECT_EQ(platform.virtualTimeMs(), 500);
}

TEST_F(MemoryPlatformTest, TimersOfAClosedDialogAreGone) {
    inner.platform = &platform;
    script.add([](MemoryPlatform& p) { p.topDialog()->userClick(kButton); });
    script.add([](MemoryPlatform& p) {
        // Timer 7 belongs to the inner dialog, which ends straight afterwards. The tick in the
        // next entry comes with only the outer dialog left, so a timer that outlived its owner
        // would show up in the log.
        p.startTimer(*p.topDialog(), 7, 100);
        p.topDialog()->end(1);
    });
    script.add([](MemoryPlatform& p) {
        p.tick();
        p.topDialog()->end(0);
    });
    platform.runModal(kOuter, outer, nullptr);
    for (const std::string& line : log) {
        EXPECT_EQ(line.find("timer"), std::string::npos) << line;
    }
}

TEST_F(MemoryPlatformTest, AWatchingDialogLooksAtItsFilesBeforeEachActionWhileOnTop) {
    script.add([](MemoryPlatform& p) {
        Dialog& top = *p.topDialog();
        // The watch starts within the first entry, so the look at the files first comes ahead of
        // the second. The log therefore has "outer files" before the click and before the last
        // entry, and none before the third, when the inner dialog covers the outer.
        p.watchFiles(top, {"/data/tlm_curr.txt"});
        EXPECT_EQ(p.watchedFiles(top), std::vector<std::filesystem::path>{"/data/tlm_curr.txt"});
    });
    script.add([](MemoryPlatform& p) { p.topDialog()->userClick(kButton); });
    script.add([](MemoryPlatform& p) { p.topDialog()->end(kResultOk); });  // inner: covered
    script.add([](MemoryPlatform& p) { p.topDialog()->end(kResultOk); });
    EXPECT_EQ(platform.runModal(kOuter, outer, nullptr), kResultOk);
    EXPECT_EQ(log,
              (std::vector<std::string>{"outer init", "outer files", "outer command 10",
                                        "inner init", "inner destroy", "outer nested returned 1",
                                        "outer files", "outer destroy"}));

    // The watch ended with its dialog: the next one, wherever it lies, hears nothing.
    log.clear();
    script.add([](MemoryPlatform& p) {
        EXPECT_TRUE(p.watchedFiles(*p.topDialog()).empty());
        p.topDialog()->end(kResultOk);
    });
    EXPECT_EQ(platform.runModal(kOuter, outer, nullptr), kResultOk);
    EXPECT_EQ(log, (std::vector<std::string>{"outer init", "outer destroy"}));
}

TEST_F(MemoryPlatformTest, ClipboardNeedsOpeningAndCanBeMadeToRefuse) {
    platform.setClipboardContents(L"outside");
    EXPECT_EQ(platform.clipboardText(), std::nullopt);  // not open
    EXPECT_FALSE(platform.setClipboardText(L"x"));

    // The next two opens fail and the third works. The count of attempts takes in the refused
    // ones, hence 3.
    platform.failClipboardOpens(2);
    EXPECT_FALSE(platform.openClipboard());
    EXPECT_FALSE(platform.openClipboard());
    ASSERT_TRUE(platform.openClipboard());
    EXPECT_EQ(platform.clipboardOpenAttempts(), 3);
    EXPECT_EQ(platform.clipboardText(), L"outside");
    EXPECT_TRUE(platform.emptyClipboard());
    // An emptied clipboard reads as no text at all, not as an empty string, even while it is open.
    EXPECT_EQ(platform.clipboardText(), std::nullopt);
    EXPECT_TRUE(platform.setClipboardText(L"1.5"));
    platform.closeClipboard();
    EXPECT_FALSE(platform.clipboardOpen());
    // The test's own way to look in: it works with the clipboard closed, where clipboardText gives
    // nothing.
    EXPECT_EQ(platform.clipboardContents(), L"1.5");
}

TEST_F(MemoryPlatformTest, LaunchesAreRecordedUnlessTheyFail) {
    // The argument with a space must come back as one element, not split into two.
    EXPECT_TRUE(platform.startProgram(L"/usr/bin/true", {L"a b"}));
    EXPECT_TRUE(platform.openUrl(L"file:///help.htm"));
    platform.failLaunches(true);
    EXPECT_FALSE(platform.openUrl(L"file:///other.htm"));
    ASSERT_EQ(platform.launched().size(), 2u);
    EXPECT_FALSE(platform.launched()[0].isUrl);
    EXPECT_EQ(platform.launched()[0].arguments, std::vector<std::wstring>{L"a b"});
    EXPECT_EQ(platform.launched()[1].target, L"file:///help.htm");
}

TEST_F(MemoryPlatformTest, ScreenChangeReachesEveryOpenDialogAndRefitsFullScreenOnes) {
    script.add([](MemoryPlatform& p) { p.topDialog()->userClick(kButton); });
    script.add([&](MemoryPlatform& p) {
        // The outer dialog, which lies under the inner one here. Being covered must not keep it
        // from hearing of the new screen or from being refitted.
        Dialog& main = *p.dialogs().front();
        EXPECT_TRUE(p.makeFullScreen(main));
        EXPECT_EQ(main.rect(), (Rect{0, 0, 240, 320}));
        p.setScreen(ScreenMetrics{320, 240, 16, 96});
        EXPECT_EQ(main.rect(), (Rect{0, 0, 320, 240}));
        EXPECT_EQ(p.topDialog()->rect(), (Rect{0, 0, 50, 50}));  // not full screen: stays
        // A refused request must leave the dialog out of full screen, not half switched.
        p.failFullScreen(true);
        EXPECT_FALSE(p.makeFullScreen(*p.topDialog()));
        EXPECT_FALSE(p.isFullScreen(*p.topDialog()));
        p.topDialog()->end(1);
    });
    platform.runModal(kOuter, outer, nullptr);
    // Looks only for the presence of each line: the order in which the dialogs are told is left
    // open.
    EXPECT_NE(std::find(log.begin(), log.end(), "outer screen"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "inner screen"), log.end());
    EXPECT_EQ(platform.screen().width, 320);
}

TEST_F(MemoryPlatformTest, MenuBarsComeFromTheResourcesAndCanBeMadeToFail) {
    script.add([](MemoryPlatform& p) {
        Dialog& dialog = *p.topDialog();
        // An id that no menu bar resource has is refused.
        EXPECT_FALSE(p.createMenuBar(dialog, 12345));
        ASSERT_TRUE(p.createMenuBar(dialog, resources::kMenuBarOld));
        ASSERT_NE(dialog.menuBar(), nullptr);
        EXPECT_EQ(dialog.menuBar()->resourceId(), resources::kMenuBarOld);
        EXPECT_NE(dialog.menuBar()->popupOf(resources::kCmdConversionsMenu), nullptr);
        p.failMenuBar(true);
        EXPECT_FALSE(p.createMenuBar(dialog, resources::kMenuBarWm5));
        // A failed call leaves the menu bar the dialog already had in place.
        EXPECT_EQ(dialog.menuBar()->resourceId(), resources::kMenuBarOld);
        dialog.end(0);
    });
    platform.runModal(kOuter, outer, nullptr);
}

TEST_F(MemoryPlatformTest, ShellStateIsRecorded) {
    // With no other instance there is nothing to raise, and the failed try is not counted: the
    // total below is 1.
    EXPECT_FALSE(platform.raiseRunningInstance({}));
    platform.setRunningInstance(true);
    EXPECT_TRUE(platform.raiseRunningInstance("10 km to mi"));
    EXPECT_EQ(platform.instanceRaises(), 1);
    EXPECT_EQ(platform.handedOverQuery(), "10 km to mi");

    platform.setWaitCursor(true);
    // Showing the cursor twice doesn't nest. One call with false hides it, and the two calls count
    // as one showing.
    platform.setWaitCursor(true);
    EXPECT_TRUE(platform.waitCursorShown());
    platform.setWaitCursor(false);
    EXPECT_FALSE(platform.waitCursorShown());
    EXPECT_EQ(platform.waitCursorShows(), 1);

    platform.setInputPanel(true);
    EXPECT_TRUE(platform.inputPanelShown());
    platform.setOsVersion(OsVersion{4, 21});
    EXPECT_EQ(platform.osVersion().major, 4);
}

}  // namespace
}  // namespace tallimer::platform
