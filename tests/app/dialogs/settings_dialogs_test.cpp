/*
 * Plays a user through the General Settings, Tab Order and currency update dialogs on an in-memory
 * platform, then checks what each dialog showed and what it left behind. A test passes run() a
 * list of steps, the fixture queues them as scripted events, and the dialog's own loop carries
 * them out one by one, so each list ends with a step that closes the dialog. The settings or the
 * tab order belong to the fixture and are handed to the dialog, so the checks after run() see what
 * Done adopted or what Cancel left alone. Several tests call run() more than once on the same
 * fixture, which also covers reopening a dialog.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/common/full_screen_dialog.h"
#include "app/dialogs/general_settings_dialog.h"
#include "app/dialogs/tab_order_dialog.h"
#include "app/dialogs/update_settings_dialog.h"
#include "platform/memory/memory_platform.h"
#include "resources/ids.h"
#include "settings/registry_file.h"
#include "tests/storage/test_files.h"

namespace tallimer::app::testing {
namespace {

namespace res = resources;
using platform::Dialog;
using platform::MemoryPlatform;
using platform::NamedKey;

// Serves only as the owner of the dialogs under test: the checks look at whether it is enabled, so
// it needs no controls of its own.
constexpr resources::DialogTemplate kScreenTemplate{154, L"Tallimer", {0, 0, 240, 320}, {}};

// Reads a list in display order, so that one comparison covers the count, the order and the
// wording of its items.
std::vector<std::wstring> itemsOf(const Dialog& dialog, int id) {
    std::vector<std::wstring> items;
    for (int i = 0; i < dialog.itemCount(id); ++i) {
        items.push_back(dialog.itemText(id, i));
    }
    return items;
}

// A settings dialog run over a stand-in converter screen, with the user's actions as steps on
// the dialog.
class SettingsDialogTest : public ::testing::Test {
  protected:
    using Step = std::function<void(Dialog&)>;

    // The steps have to be queued before run() is called, because run() gives back a result only
    // once the dialog has been closed. Calls within one test share the same script, so a list must
    // be used up by the dialog it was written for.
    int runDialog(const std::function<int()>& run, const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            // The step is copied into the event, since the script is a fixture member and outlives
            // the caller's list. The top dialog is looked up when the event fires, as no dialog is
            // open yet at this point.
            events.add([step](MemoryPlatform& p) { step(*p.topDialog()); });
        }
        platform.setEventSource(&events);
        return run();
    }
    // Goes through the dialog's key handling instead of sending a command, so the tests with Enter
    // and Escape also check that these keys are mapped to Done and Cancel.
    static Step key(NamedKey named) {
        return [named](Dialog& dialog) { dialog.userKey(platform::KeyPress{named}); };
    }
    static Step command(int id) {
        return [id](Dialog& dialog) { dialog.userCommand(id); };
    }

    // The platform is given a pointer to the events, so both are members and last for the whole
    // test, however often a dialog is run.
    MemoryPlatform platform;
    platform::ScriptedEvents events;
    // Owner of each dialog: it is expected to be disabled while the dialog is open and enabled
    // again once it has closed.
    Dialog screen{kScreenTemplate, nullptr, nullptr};
};

// --- General Settings ---

class GeneralSettingsTest : public SettingsDialogTest {
  protected:
    // Writes a registry file that has the program's key but no values, so a value found there
    // later can only have come from the dialog. Members are initialised before this body runs, so
    // the store is given the path before the file exists.
    GeneralSettingsTest() {
        std::filesystem::create_directories(registryPath.parent_path());
        tallimer::testing::writeBytes(registryPath,
                                      "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Quenby\\TLM]\n");
    }
    // Builds a fresh dialog over the same settings on each call, so a second call in a test
    // behaves like reopening the dialog.
    int run(const std::vector<Step>& steps, TabsShown tabs = {}) {
        GeneralSettingsDialog dialog(platform, store, settings, tabs);
        return runDialog([&] { return dialog.run(&screen); }, steps);
    }
    // Loads the file anew instead of asking the store, so the answer is what was really written.
    // It is empty when the value, or the whole key, is not there.
    std::optional<std::uint32_t> storedOldToolbar() const {
        RegistryFile registry;
        EXPECT_TRUE(registry.load(registryPath).ok());
        return registry.number(L"HKEY_LOCAL_MACHINE\\Software\\Quenby\\TLM", L"WM5OldToolbar");
    }

    // The order of these members matters: the path is built from the folder, and the store from
    // both, so each must be declared after what it uses.
    tallimer::testing::TempFolder folder;
    std::filesystem::path registryPath = folder / "registry.reg";
    SettingsStore store{registryPath, folder.path()};
    Settings settings;
};

// The starting values all differ from the ones expected at the end, so a choice that Done failed
// to take over would show up.
TEST_F(GeneralSettingsTest, OpensFullScreenShowingTheSettingsAndDoneTakesTheChoices) {
    settings.precision = 4;
    settings.startupTab = -1;
    settings.shortLabels = true;
    settings.newLayout = false;
    const int result = run(
        {[&](Dialog& dialog) {
             EXPECT_EQ(dialog.templateId(), res::kDlgGeneralSettings);
             EXPECT_TRUE(platform.isFullScreen(dialog));
             // The owner is blocked for as long as the dialog is open, and the check after the run
             // shows that it is released again.
             EXPECT_FALSE(screen.isEnabled());
             ASSERT_NE(dialog.menuBar(), nullptr);
             EXPECT_EQ(dialog.menuBar()->resourceId(), res::kMenuBarDone);
             EXPECT_EQ(dialog.find(res::kGeneralTitle)->font, createTitleFont(96));
             EXPECT_EQ(dialog.focus(), res::kPrecisionList);
             EXPECT_TRUE(dialog.isChecked(res::kShortLabelsCheck));
             EXPECT_FALSE(dialog.isChecked(res::kCommasCheck));
             // This box shows the opposite of newLayout: false gives a checked box, and the single
             // click below that clears it must give true.
             EXPECT_TRUE(dialog.isChecked(res::kClassicLayoutCheck));
             EXPECT_FALSE(dialog.isChecked(res::kOldToolbarCheck));
             EXPECT_EQ(dialog.itemText(res::kPrecisionList, dialog.selection(res::kPrecisionList)),
                       L"4 places");
             const std::vector<std::wstring> startup = itemsOf(dialog, res::kStartupTabList);
             // The 18 categories follow a leading "<None>", so item i stands for tab i - 1: item 0
             // is -1, and item 18, picked below, is tab 17.
             ASSERT_EQ(startup.size(), 19u);
             EXPECT_EQ(startup.back(), L"Currency");
             EXPECT_EQ(dialog.selection(res::kStartupTabList), 0);  // "<None>"
         },
         [](Dialog& dialog) { dialog.userSelect(res::kPrecisionList, 0); },
         [](Dialog& dialog) { dialog.userSelect(res::kStartupTabList, 18); },
         [](Dialog& dialog) { dialog.userClick(res::kShortLabelsCheck); },
         [](Dialog& dialog) { dialog.userClick(res::kCommasCheck); },
         [](Dialog& dialog) { dialog.userClick(res::kClassicLayoutCheck); }, command(res::kCmdOk)},
        TabsShown{17, false});
    EXPECT_EQ(result, platform::kResultOk);
    // The precision list starts at two places, so item i means i + 2: item 0 gives 2, and the 4
    // set above was shown as "4 places".
    EXPECT_EQ(settings.precision, 2);
    EXPECT_EQ(settings.startupTab, 17);  // Currency, though it has no data and no tab
    EXPECT_FALSE(settings.shortLabels);
    EXPECT_TRUE(settings.useCommas);
    EXPECT_TRUE(settings.newLayout);
    EXPECT_TRUE(screen.isEnabled());
    EXPECT_TRUE(platform.messages().empty());
    // The old-toolbar box was not touched, so Done must not have written its value.
    EXPECT_FALSE(storedOldToolbar().has_value());
}

// Makes the same edits before each way of leaving, and then checks that Enter, unlike Escape,
// takes the choice.
TEST_F(GeneralSettingsTest, CancelAndEscapeLeaveEverythingAndEnterIsDone) {
    const Settings before = settings;
    const std::vector<Step> edits = {
        [](Dialog& dialog) { dialog.userSelect(res::kPrecisionList, 1); },
        [](Dialog& dialog) { dialog.userClick(res::kCommasCheck); },
        [](Dialog& dialog) { dialog.userClick(res::kOldToolbarCheck); }};
    for (const Step& leave : {command(res::kCmdCancel), key(NamedKey::Escape)}) {
        // Each way of leaving gets its own copy of the edits, so the closing step of the first
        // pass does not end up in the second.
        std::vector<Step> steps = edits;
        steps.push_back(leave);
        EXPECT_EQ(run(steps), platform::kResultCancel);
        EXPECT_EQ(settings.precision, before.precision);
        EXPECT_EQ(settings.useCommas, before.useCommas);
        EXPECT_TRUE(platform.messages().empty());
        // The old-toolbar box was clicked in these runs, so this also shows that the click alone
        // writes nothing; only Done does.
        EXPECT_FALSE(storedOldToolbar().has_value());
        EXPECT_TRUE(screen.isEnabled());
    }
    EXPECT_EQ(run({[](Dialog& dialog) { dialog.userSelect(res::kPrecisionList, 1); },
                   key(NamedKey::Enter)}),
              platform::kResultOk);
    EXPECT_EQ(settings.precision, 3);
}

// This option is handled differently from the others: Done writes it to the registry file and
// leaves the running settings as they were. Whether there is a message depends on the box
// differing from its start-up state, not on the write having succeeded.
TEST_F(GeneralSettingsTest, OldToolbarChangeIsStoredAtOnceWithTheRestartMessage) {
    struct Case {
        // The state the program is running with, which is also what the box shows when the dialog
        // opens.
        bool startsOn;
        int clicks;
        bool keyExists;
        bool message;
        // The value expected in the registry file afterwards; empty means that none was written.
        std::optional<std::uint32_t> stored;
    };
    const Case cases[] = {
        {false, 1, true, true, 1u},
        {true, 1, true, true, 0u},
        {false, 2, true, false, std::nullopt},  // back to the start-up state: nothing
        {false, 1, false, true, std::nullopt},  // no key to write to: the message all the same
    };
    for (const Case& c : cases) {
        // The file is replaced for every case, so a value stored by one case cannot be taken for
        // the result of the next.
        tallimer::testing::writeBytes(
            registryPath, c.keyExists ? "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Quenby\\TLM]\n"
                                      : "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Other]\n");
        settings.wm5OldToolbar = c.startsOn;
        std::vector<Step> steps;
        for (int i = 0; i < c.clicks; ++i) {
            steps.push_back([](Dialog& dialog) { dialog.userClick(res::kOldToolbarCheck); });
        }
        steps.push_back(command(res::kCmdOk));
        EXPECT_EQ(run(steps), platform::kResultOk);
        const std::vector<platform::MessageRecord> shown = platform.takeNewMessages();
        // Stops here on a wrong count, because shown[0] is read below.
        ASSERT_EQ(shown.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(shown[0].caption, L"Restart Required");
            EXPECT_EQ(shown[0].text,
                      L"You must quit Tallimer and restart it in order for your "
                      L"settings to take effect.");
            EXPECT_EQ(shown[0].icon, platform::MessageIcon::None);
        }
        EXPECT_EQ(storedOldToolbar(), c.stored);
        // The running program keeps its bar; reopened, the box shows the start-up state again.
        EXPECT_EQ(settings.wm5OldToolbar, c.startsOn);
        // After the first case the file holds 1 while the program still runs with the option off,
        // so this shows that the box follows the running settings and not the file.
        run({[&](Dialog& dialog) {
                 EXPECT_EQ(dialog.isChecked(res::kOldToolbarCheck), c.startsOn);
             },
             command(res::kCmdCancel)});
    }
}

// --- Tab Order ---

class TabOrderTest : public SettingsDialogTest {
  protected:
    // Hands the dialog the fixture's own order, so the tests read the outcome from tabOrder once
    // the dialog has closed.
    int run(const std::vector<Step>& steps, TabsShown tabs = {}) {
        TabOrderDialog dialog(platform, tabOrder, tabs);
        return runDialog([&] { return dialog.run(&screen); }, steps);
    }
    CategoryList tabOrder = builtInTabOrder();
};

// Whether Up and Down can be pressed.
std::pair<bool, bool> moveButtons(const Dialog& dialog) {
    // Up comes first in the pair, so (false, true) is the first item, (true, false) the last, and
    // (false, false) no selection.
    return {dialog.isEnabled(res::kMoveUp), dialog.isEnabled(res::kMoveDown)};
}

// Walks through the selections that matter for the buttons, then makes one move at each end of the
// list.
TEST_F(TabOrderTest, SelectionAndMovesKeepTheButtonsInStepAndDoneAdoptsTheOrder) {
    const int result =
        run({[&](Dialog& dialog) {
                 EXPECT_TRUE(platform.isFullScreen(dialog));
                 EXPECT_EQ(dialog.find(res::kTabOrderTitle)->font, createTitleFont(96));
                 EXPECT_EQ(dialog.itemCount(res::kTabOrderList), 18);
                 // The value -1 means that nothing is selected, which is why both buttons start
                 // out disabled.
                 EXPECT_EQ(dialog.selection(res::kTabOrderList), -1);
                 EXPECT_EQ(dialog.focus(), res::kTabOrderList);
                 EXPECT_EQ(moveButtons(dialog), std::make_pair(false, false));
                 dialog.userSelect(res::kTabOrderList, 0);
                 EXPECT_EQ(moveButtons(dialog), std::make_pair(false, true));
                 dialog.userSelect(res::kTabOrderList, 17);
                 EXPECT_EQ(moveButtons(dialog), std::make_pair(true, false));
                 dialog.userSelect(res::kTabOrderList, -1);  // selection cancelled
                 EXPECT_EQ(moveButtons(dialog), std::make_pair(false, false));
                 dialog.userSelect(res::kTabOrderList, 1);  // Computer
             },
             [](Dialog& dialog) {
                 ASSERT_TRUE(dialog.userClick(res::kMoveUp));
                 // The selection has to travel with the moved item, otherwise a second click would
                 // move its neighbour.
                 EXPECT_EQ(dialog.selection(res::kTabOrderList), 0);
                 EXPECT_EQ(dialog.itemText(res::kTabOrderList, 0), L"Computer");
                 EXPECT_EQ(moveButtons(dialog), std::make_pair(false, true));
                 EXPECT_FALSE(dialog.userClick(res::kMoveUp));  // grey at the top
                 dialog.userSelect(res::kTabOrderList, 16);     // Custom
                 ASSERT_TRUE(dialog.userClick(res::kMoveDown));
                 EXPECT_EQ(dialog.itemText(res::kTabOrderList, 17), L"Custom");
                 EXPECT_EQ(moveButtons(dialog), std::make_pair(true, false));
             },
             command(res::kCmdOk)});
    EXPECT_EQ(result, platform::kResultOk);
    // The first move swaps places 0 and 1, the second swaps 16 and 17, and everything between
    // stays where it was.
    const CategoryList expected{1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 16};
    EXPECT_EQ(tabOrder, expected);
    EXPECT_TRUE(screen.isEnabled());
}

TEST_F(TabOrderTest, CurrencyWithoutDataStillEndsTheListAndCanBeMovedToTheTop) {
    const int result = run({[](Dialog& dialog) {
                                ASSERT_EQ(dialog.itemCount(res::kTabOrderList), 18);
                                EXPECT_EQ(dialog.itemText(res::kTabOrderList, 17), L"Currency");
                                dialog.userSelect(res::kTabOrderList, 17);
                                // Each click moves the item one place, so 17 clicks take it from
                                // index 17 to index 0. This works only if the selection follows
                                // the item every time.
                                for (int i = 0; i < 17; ++i) {
                                    dialog.userClick(res::kMoveUp);
                                }
                            },
                            command(res::kCmdOk)},
                           TabsShown{17, false});
    EXPECT_EQ(result, platform::kResultOk);
    EXPECT_EQ(tabOrder[0], 17);
    EXPECT_EQ(tabOrder[1], 0);
    // The other categories each slide down one place in their old order, so Custom, category 16,
    // is now the last.
    EXPECT_EQ(tabOrder[17], 16);
}

// A move made in the dialog must not reach tabOrder unless Done is pressed.
TEST_F(TabOrderTest, CancelAndEscapeKeepTheOrder) {
    for (const Step& leave : {command(res::kCmdCancel), key(NamedKey::Escape)}) {
        EXPECT_EQ(run({[](Dialog& dialog) {
                           dialog.userSelect(res::kTabOrderList, 5);
                           dialog.userClick(res::kMoveUp);
                       },
                       leave}),
                  platform::kResultCancel);
        EXPECT_EQ(tabOrder, builtInTabOrder());
    }
}

// --- Currency Update Settings ---

class UpdateSettingsTest : public SettingsDialogTest {
  protected:
    // The names in the phonebook are the caller's choice; by default there are none, and the list
    // then has only its fixed entries.
    int run(const std::vector<Step>& steps, std::vector<std::wstring> phonebook = {}) {
        UpdateSettingsDialog dialog(platform, settings, std::move(phonebook));
        return runDialog([&] { return dialog.run(&screen); }, steps);
    }
    Settings settings;
};

TEST_F(UpdateSettingsTest, ShowsTheSettingsAndThePhonebookAndDoneTakesThem) {
    settings.url = L"http://rates.example/tlm_curr.txt";
    settings.rasConn = L"Work modem";
    settings.hangUp = false;
    // The prefix has 17 characters, so the address has 1117 in all, more than the 1023 that Done
    // is expected to keep.
    const std::wstring longUrl = L"http://x.example/" + std::wstring(1100, L'a');
    const int result = run(
        {[&](Dialog& dialog) {
             EXPECT_TRUE(platform.isFullScreen(dialog));
             EXPECT_EQ(dialog.find(res::kUpdateSettingsTitle)->font, createTitleFont(96));
             EXPECT_EQ(dialog.focus(), res::kUrlBox);
             EXPECT_EQ(dialog.text(res::kUrlBox), L"http://rates.example/tlm_curr.txt");
             EXPECT_EQ(itemsOf(dialog, res::kConnectionList),
                       (std::vector<std::wstring>{L"Mobile Channel", L"Internet Connection",
                                                  L"Mobile Favorites", L"Home", L"Work modem"}));
             // Three fixed connections come before the phonebook names, so "Work modem", the
             // second of those names, is item 3 + 1 = 4.
             EXPECT_EQ(dialog.selection(res::kConnectionList), 4);
             EXPECT_FALSE(dialog.isChecked(res::kHangUpCheck));
         },
         [&](Dialog& dialog) { dialog.userType(res::kUrlBox, longUrl); },
         [](Dialog& dialog) { dialog.userSelect(res::kConnectionList, 2); },
         [](Dialog& dialog) { dialog.userClick(res::kHangUpCheck); }, command(res::kCmdOk)},
        {L"Home", L"Work modem"});
    EXPECT_EQ(result, platform::kResultOk);
    // The text is cut at 1023 characters and its beginning is kept; an address that is too long is
    // not refused.
    EXPECT_EQ(settings.url, longUrl.substr(0, 1023));
    EXPECT_EQ(settings.rasConn, L"Mobile Favorites");
    EXPECT_TRUE(settings.hangUp);
}

// A stored connection that is missing from the list leaves nothing selected. Done must then keep
// the stored name and not replace it with an empty one.
TEST_F(UpdateSettingsTest, WithNothingSelectedDoneKeepsTheConnectionAndCancelKeepsAll) {
    settings.rasConn = L"c";
    std::vector<std::wstring> eleven;
    // Makes eleven names of one letter each, from "a" to "k", with the stored connection "c" among
    // them.
    for (wchar_t name = L'a'; name <= L'k'; ++name) {
        eleven.emplace_back(1, name);
    }
    EXPECT_EQ(run({[](Dialog& dialog) {
                       // With eleven names the list shows the three fixed entries and none from
                       // the phonebook, although the two names in the test above were both added.
                       // So "c" has no item to select.
                       EXPECT_EQ(dialog.itemCount(res::kConnectionList), 3);
                       EXPECT_EQ(dialog.selection(res::kConnectionList), -1);
                   },
                   command(res::kCmdOk)},
                  eleven),
              platform::kResultOk);
    EXPECT_EQ(settings.rasConn, L"c");

    const Settings before = settings;
    // Edits all three settings before leaving, so a field that was adopted too early would be
    // noticed.
    for (const Step& leave : {command(res::kCmdCancel), key(NamedKey::Escape)}) {
        EXPECT_EQ(run({[](Dialog& dialog) {
                           dialog.userType(res::kUrlBox, L"http://elsewhere.example/");
                           dialog.userSelect(res::kConnectionList, 0);
                           dialog.userClick(res::kHangUpCheck);
                       },
                       leave}),
                  platform::kResultCancel);
        EXPECT_EQ(settings.url, before.url);
        EXPECT_EQ(settings.rasConn, before.rasConn);
        EXPECT_EQ(settings.hangUp, before.hangUp);
    }
}

}  // namespace
}  // namespace tallimer::app::testing
