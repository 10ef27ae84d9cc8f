/*
 * Starts the program in many conditions and checks what the first screen shows and what is saved
 * at exit. A test first prepares the folders, stored settings or simulated device, because these
 * are read during start-up; then run starts the program and calls the test's function with the
 * open screen. Checks inside that function see the screen and the start-up messages, and checks
 * after run see the files and settings the session left. Calling run again in the same test is a
 * second start that finds what the first one saved. Most of the tests are about falling back well
 * when a file, folder or stored value is absent or bad.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "app/common/messages.h"
#include "app/converter/converter_screen.h"
#include "core/number_text.h"
#include "resources/ids.h"
#include "storage/atomic_file.h"
#include "storage/factory_files.h"
#include "storage/factory_folder.h"
#include "tests/app/app_fixture.h"
#include "tests/storage/test_files.h"

namespace tallimer::app::testing {
namespace {

namespace res = resources;
using platform::Dialog;
using platform::MemoryPlatform;

using tallimer::testing::readBytes;
using tallimer::testing::writeBytes;

TEST_F(AppTest, FirstStartShowsTheDefaultsAndSavesThemAtExit) {
    // With rates present Currency is offered, which makes 18 categories; the tests without a
    // usable currency file expect 17 and an error box.
    writeCurrencyFile();
    const int code = run([](MemoryPlatform& p, Dialog& dialog) {
        EXPECT_EQ(dialog.caption(), L"Tallimer");
        EXPECT_TRUE(p.isFullScreen(dialog));
        EXPECT_EQ(dialog.itemCount(res::kTabs), 18);
        EXPECT_EQ(itemsOf(dialog, res::kCategoryPicker), itemsOf(dialog, res::kTabs));
        EXPECT_EQ(dialog.itemText(res::kTabs, 0), L"Area");
        EXPECT_EQ(dialog.selection(res::kTabs), 0);
        EXPECT_EQ(dialog.selection(res::kCategoryPicker), 0);
        EXPECT_EQ(dialog.selection(res::kSourcePicker), 0);
        EXPECT_EQ(dialog.selection(res::kTargetPicker), 0);
        EXPECT_EQ(dialog.text(res::kValueBox), L"0");
        // Five decimals, in line with the Precision of 5 saved below.
        EXPECT_EQ(dialog.text(res::kResult), L"0.00000");
        EXPECT_EQ(dialog.text(res::kDisplay), L"0");
        EXPECT_EQ(dialog.find(res::kDisplay)->font, (platform::FontSpec{L"Arial", 16, 700}));
        // The new layout on a portrait screen shows the note in the portrait note line.
        EXPECT_EQ(dialog.text(res::kPortraitNote), L"Welcome to Tallimer.");
        EXPECT_EQ(dialog.focus(), res::kDisplay);
        EXPECT_FALSE(dialog.isVisible(res::kMemoryIndicator));
        EXPECT_EQ(itemsOf(dialog, res::kVatPicker), std::vector<std::wstring>{L"No VAT"});
        EXPECT_FALSE(p.waitCursorShown());
        // The wait cursor has to have been shown during start-up and be gone by now.
        EXPECT_GE(p.waitCursorShows(), 1);
        EXPECT_TRUE(p.messages().empty());
    });
    EXPECT_EQ(code, 0);
    const RegistryFile saved = savedRegistry();
    EXPECT_EQ(saved.number(kTlmKey, L"Precision"), 5u);
    EXPECT_EQ(saved.number(kTlmKey, L"NewLayout"), 1u);
    EXPECT_EQ(saved.number(kTlmKey, L"IsPinned"), 1u);
    // All bits set is -1 when read as signed, a value outside the categories 0 to 17.
    EXPECT_EQ(saved.number(kTlmKey, L"StartupTab"), 0xffffffffu);
    // Category and both unit positions share this number, so 0 means the first category with its
    // first two picks.
    EXPECT_EQ(saved.number(kTlmKey, L"LastTab"), 0u);
    EXPECT_EQ(saved.text(kTlmKey, L"LastConv"), L"0");
    EXPECT_EQ(saved.text(kTlmKey, L"TabOrder"), L"0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17");
}

TEST_F(AppTest, ARunningInstanceIsRaisedAndThisStartEnds) {
    platform.setRunningInstance(true);
    // Since the function may not be called at all, a flag has to carry that fact out of the run.
    bool screenRan = false;
    // Giving way to the running instance counts as a normal end, hence exit code 0.
    EXPECT_EQ(run([&](MemoryPlatform&, Dialog&) { screenRan = true; }), 0);
    EXPECT_FALSE(screenRan);
    EXPECT_EQ(platform.instanceRaises(), 1);
    EXPECT_FALSE(fs::exists(registry));  // not even the settings were touched
}

TEST_F(AppTest, AMissingDataFolderIsCreatedFromTheFactoryFilesWithTheTwinsCopied) {
    // The factory folder gets twins for two lists and none for the country codes, so both outcomes
    // can be seen after one start.
    writeBytes(factory / "tlm_curr.txt", "UPDATED=Jan 02 2024\nUS Dollars, 1.0\nEuro, 1.1\n");
    writeBytes(factory / "vat_install.txt", "Standard=20\r\n");
    writeBytes(factory / "areacodes_install.txt", "212=New York\r\n");
    fs::create_directories(factory / "help");
    writeBytes(factory / "help" / "help.htm", "<html></html>");
    // Neither of the two levels exists yet, so the install has to create the parent as well.
    data = root / "new" / "tallimer";
    // The program reads its folder from options, while the test's own checks use data; the two
    // have to be changed together.
    options.dataFolder = data;

    run([](MemoryPlatform&, Dialog& dialog) {
        EXPECT_EQ(dialog.itemCount(res::kTabs), 18);
        EXPECT_EQ(itemsOf(dialog, res::kVatPicker),
                  (std::vector<std::wstring>{L"No VAT", L"Standard"}));
    });
    // Each "_install" twin is copied to the live name, here vat_install.txt to vat.txt.
    EXPECT_EQ(readBytes(data / "vat.txt"), "Standard=20\r\n");
    EXPECT_EQ(readBytes(data / "areacodes.txt"), "212=New York\r\n");
    EXPECT_FALSE(fs::exists(data / "countrycodes.txt"));  // no twin: nothing to copy
    EXPECT_EQ(readBytes(data / "help" / "help.htm"), "<html></html>");
    EXPECT_TRUE(platform.messages().empty());
}

TEST_F(AppTest, AnExistingDataFolderIsNeverFilledFromTheFactoryFiles) {
    writeBytes(factory / "tlm_curr.txt", "US Dollars, 1.0\n");
    // The fixture's data folder is already there, so the call succeeds without copying. An empty
    // folder counts as existing too.
    EXPECT_TRUE(installDataFolder(data, factory).ok());
    EXPECT_TRUE(fs::is_empty(data));
}

TEST_F(AppTest, AFailedFirstInstallSaysSoAndLeavesNoHalfFolder) {
    writeBytes(factory / "tlm_curr.txt", "UPDATED=Jan 02 2024\nUS Dollars, 1.0\nEuro, 1.1\n");
    writeBytes(factory / "vat_install.txt", "Standard=20\r\n");
    data = root / "new" / "tallimer";
    options.dataFolder = data;
    {
        // The fault covers just the first start; the one after this block has to be able to write.
        ScopedWriteFault diskFull({WriteFaultStep::Write, 10, ENOSPC});
        run([&](MemoryPlatform& p, Dialog&) {
            // The same full disk met the new settings file first, as start-up goes.
            ASSERT_GE(p.messages().size(), 2u);
            // The order matters: the settings are saved before the data files are installed, so
            // their message is number 0 and that of the install is number 1.
            EXPECT_TRUE(p.messages()[0].text.starts_with(L"Tallimer cannot save its settings to " +
                                                         registry.wstring() + L" (error code 28"))
                << p.messages()[0].text;
            const platform::MessageRecord& install = p.messages()[1];
            EXPECT_EQ(install.caption, L"Error");
            EXPECT_TRUE(install.text.starts_with(L"Unable to install the data files in " +
                                                 data.wstring() + L".  Failed at "))
                << install.text;
            EXPECT_TRUE(install.text.ends_with(L", error code 28.")) << install.text;
            (void)p.takeNewMessages();
        });
    }
    // A half-filled folder would do lasting harm: the next start would take it for an existing one
    // and not fill it from the factory files.
    EXPECT_FALSE(fs::exists(data));
    // The parent may remain, but it has to be empty, with no temporary folder left inside.
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "new"), fs::directory_iterator()), 0);

    // The next start installs the whole folder.
    run([](MemoryPlatform& p, Dialog& dialog) {
        EXPECT_TRUE(p.takeNewMessages().empty());
        EXPECT_EQ(dialog.itemCount(res::kTabs), 18);
    });
    EXPECT_EQ(readBytes(data / "vat.txt"), "Standard=20\r\n");
}

TEST_F(AppTest, TheCurrencyMessageKeepsItsTextAndSaysInWordsWhatWasWrong) {
    struct Case {
        const char* label;
        std::string bytes;
        int code;
        std::wstring detail;
    };
    // Code -1001 means that no complete row was found, and -1002 that there was data but no usable
    // rate. The UTF-16 sample contains zero bytes, so its length of 14 is given explicitly. Its
    // literal is split before the "1" because "\01" would be read as one octal escape instead of a
    // zero byte and a digit.
    const Case cases[] = {
        {"no rows", ";\r\n; nothing here\r\n", -1001,
         L"It has no rows of the form \"name, rate\" ending in a line end."},
        {"only bad rates", "Euro, 0\r\n", -1002, L"None of its rates is a number above 0."},
        {"UTF-16",
         std::string("\xFF\xFEU\0S\0,\0 \0"
                     "1\0\n\0",
                     14),
         -1002, L"It is not 8-bit (UTF-8) text, so no rows could be read."},
    };
    for (const Case& c : cases) {
        writeData("tlm_curr.txt", c.bytes);
        run([&](MemoryPlatform& p, Dialog&) {
            const std::vector<platform::MessageRecord> shown = p.takeNewMessages();
            // A failed ASSERT leaves only this function; the run ends as usual and the next case
            // follows.
            ASSERT_EQ(shown.size(), 1u) << c.label;
            EXPECT_TRUE(shown[0].text.starts_with(L"Error opening currency file "));
            EXPECT_TRUE(shown[0].text.ends_with(L"Error code " + std::to_wstring(c.code) + L"."))
                << c.label;
            // The explanation is kept apart from the message text, which still ends with the error
            // code.
            EXPECT_EQ(shown[0].detail, c.detail) << c.label;
        });
    }
    // These two causes are checked by calling the text function directly. The folder really exists
    // under the path passed with EISDIR, while the out-of-memory code gets its text without a
    // path.
    std::filesystem::create_directory(data / "tlm_curr.txt.d");
    EXPECT_EQ(dataFileProblemText(EISDIR, data / "tlm_curr.txt.d"), L"It is a folder, not a file.");
    EXPECT_EQ(dataFileProblemText(kResultOutOfMemory, {}), L"The file is too large to read.");
}

TEST_F(AppTest, TemporariesOfKilledSavesAreRemovedAtStart) {
    // A child that ends at once supplies a process id that belonged to a real process and is no
    // longer running.
    const pid_t ended = ::fork();
    // _exit skips the exit handlers and buffered output that the child inherited from the test
    // program.
    if (ended == 0) {
        ::_exit(0);
    }
    // Rejects a failed fork, which returns -1. The wait that follows is needed because an ended
    // child keeps its process id in use until it has been collected.
    ASSERT_GT(ended, 0);
    ::waitpid(ended, nullptr, 0);
    // The process id is part of the name: with id 4321 the registry's temporary is
    // ".registry.reg.4321-3-777.tmp".
    const std::string suffix = "." + std::to_string(ended) + "-3-777.tmp";
    writeBytes(root / (".registry.reg" + suffix), "REGEDIT4\n[half");
    writeBytes(data / (".tlm_cust.txt" + suffix), "A,2");
    // Also starts with a dot and ends in ".tmp", but has no process id in its name, so the
    // clean-up has to leave it.
    writeBytes(data / ".vat.txt.notes.tmp", "not ours");
    run();
    EXPECT_FALSE(fs::exists(root / (".registry.reg" + suffix)));
    EXPECT_FALSE(fs::exists(data / (".tlm_cust.txt" + suffix)));
    EXPECT_TRUE(fs::exists(data / ".vat.txt.notes.tmp"));
}

TEST_F(AppTest, ACurrencyFileLeftAsTlmCurrOldByAKilledUpdateIsPutBackAtStart) {
    // An earlier version's update killed between its two renames: no live file, only the old
    // one and the unchecked download.
    writeCurrencyFile();
    fs::rename(data / "tlm_curr.txt", data / "tlm_curr.old");
    // The unfinished download is no currency data. It has to be removed, while the old file is the
    // one that gets the live name back.
    writeData("tlm_curr.tmp", "<html>half a download");
    run([](MemoryPlatform& p, Dialog& dialog) {
        EXPECT_TRUE(p.messages().empty());  // no "Error opening currency file ... code 2"
        EXPECT_EQ(dialog.itemCount(res::kTabs), 18);
    });
    // The old file was moved rather than copied, so its former name has to be free again.
    EXPECT_TRUE(fs::is_regular_file(data / "tlm_curr.txt"));
    EXPECT_FALSE(fs::exists(data / "tlm_curr.old"));
    EXPECT_FALSE(fs::exists(data / "tlm_curr.tmp"));
}

TEST_F(AppTest, InstallTwinsRecreateMissingListsAndNeverOverwrite) {
    // Here the twins lie in the data folder itself, which already exists, so no install from the
    // factory folder is involved.
    writeData("vat_install.txt", "Factory=20\r\n");
    writeData("areacodes_install.txt", "1=Factory\r\n");
    writeData("areacodes.txt", "2=Mine\r\n");
    writeData("countrycodes_install.txt", "44=UK\r\n");
    run([](MemoryPlatform&, Dialog& dialog) {
        EXPECT_EQ(itemsOf(dialog, res::kVatPicker),
                  (std::vector<std::wstring>{L"No VAT", L"Factory"}));
    });
    EXPECT_EQ(readBytes(data / "vat.txt"), "Factory=20\r\n");
    // This list was there before the start, so its twin is ignored; the other two had no live file
    // and were made from theirs.
    EXPECT_EQ(readBytes(data / "areacodes.txt"), "2=Mine\r\n");
    EXPECT_EQ(readBytes(data / "countrycodes.txt"), "44=UK\r\n");

    // The user's edited list survives the next start even though the twin differs.
    writeData("vat.txt", "Edited=7\r\n");
    // A second start with both files present, which has to keep the user's one.
    run();
    EXPECT_EQ(readBytes(data / "vat.txt"), "Edited=7\r\n");
}

TEST_F(AppTest, WithoutCurrencyDataTheMessageNamesTheFileAndCurrencyIsNotOffered) {
    // A stored order with Currency in the middle, and Currency as the last category.
    setText(L"TabOrder", L"17,0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16");
    // The category is in the bits from 16 up and the two unit positions are in the bytes below:
    // 17, 2 and 3 pack to 0x110203.
    setNumber(L"LastTab", 17u << 16 | 2u << 8 | 3u);
    setText(L"LastConv", L"12");
    run([&](MemoryPlatform& p, Dialog& dialog) {
        ASSERT_EQ(p.messages().size(), 1u);
        const platform::MessageRecord& box = p.messages()[0];
        EXPECT_EQ(box.caption, L"Error");
        EXPECT_EQ(box.buttons, platform::MessageButtons::Ok);
        const std::wstring file = (data / "tlm_curr.txt").wstring();
        // Code 2 is ENOENT: no such file.
        EXPECT_EQ(box.text, L"Error opening currency file " + file +
                                L".  Currency conversions will not be available.  Error code 2.");
        EXPECT_EQ(box.detail, L"The file does not exist.");  // the window's second line
        EXPECT_EQ(dialog.itemCount(res::kTabs), 17);
        EXPECT_EQ(dialog.itemText(res::kTabs, 0), L"Area");
        // Currency has dropped out of the tabs, so the last of the 17, at index 16, is Custom.
        EXPECT_EQ(dialog.itemText(res::kTabs, 16), L"Custom");
        // Area opens in place of Currency, with its first units; the value text stays.
        EXPECT_EQ(dialog.selection(res::kTabs), 0);
        EXPECT_EQ(dialog.itemText(res::kSourcePicker, 0), L"Acres");
        EXPECT_EQ(dialog.selection(res::kSourcePicker), 0);
        EXPECT_EQ(dialog.selection(res::kTargetPicker), 0);
        EXPECT_EQ(dialog.text(res::kValueBox), L"12");
    });
    // Although Currency is not offered, the saved order still lists all 18 categories. Category 17
    // has moved from the front to the end.
    EXPECT_EQ(savedRegistry().text(kTlmKey, L"TabOrder"),
              L"0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17");
    // The category that was really opened is saved, not the stored one that could not be.
    EXPECT_EQ(savedRegistry().number(kTlmKey, L"LastTab"), 0u);
}

TEST_F(AppTest, AStartupCategoryOfCurrencyWithoutRatesOpensArea) {
    // 17 is the number of Currency, which has no tab in this run because no currency file was
    // written.
    setNumber(L"StartupTab", 17);
    run([](MemoryPlatform&, Dialog& dialog) {
        EXPECT_EQ(dialog.selection(res::kTabs), 0);
        EXPECT_EQ(dialog.itemText(res::kSourcePicker, 0), L"Acres");
    });
}

TEST_F(AppTest, CurrencyFileFailuresAreReportedWithTheReadersCode) {
    // A last row without a line end does not count as a row, so that case gives -1001 like the
    // empty file. The binary sample starts with a zero byte and needs its length of 8 spelled out:
    // without it the view would be empty and the code would be -1001 instead of -1002.
    const struct {
        std::string_view bytes;
        int code;
    } cases[] = {
        {"US Dollars, 0\nEuro, n/a\n", -1002},
        {"", -1001},
        {"US Dollars, 1.0 with no line end", -1001},
        {std::string_view("\0\xff\xfe\n\x01,\x02\n", 8), -1002},
    };
    for (const auto& c : cases) {
        writeData("tlm_curr.txt", c.bytes);
        run([&](MemoryPlatform& p, Dialog& dialog) {
            const std::vector<platform::MessageRecord> shown = p.takeNewMessages();
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_TRUE(shown[0].text.ends_with(L"Error code " + std::to_wstring(c.code) + L"."))
                << shown[0].text;
            EXPECT_EQ(dialog.itemCount(res::kTabs), 17);
        });
    }
}

TEST_F(AppTest, TheShippedFactoryFilesLoad) {
    // Uses the real factory files in place of the fixture's folder, so a broken data file makes
    // this test fail.
    options.factoryFolder = defaultFactoryFolder();
    // Has to be a folder that does not exist yet, or nothing would be installed.
    data = root / "installed";
    options.dataFolder = data;
    run([](MemoryPlatform& p, Dialog& dialog) {
        EXPECT_TRUE(p.messages().empty());
        // Casting to a reference throws when the handler is of another type, so no null check is
        // needed.
        auto& screen = dynamic_cast<ConverterScreen&>(*dialog.handler());
        const ConverterState& state = screen.state();
        EXPECT_TRUE(state.currencyLoaded());
        // A lower limit rather than an exact count leaves room for the shipped list to change; the
        // same goes for the VAT list below.
        EXPECT_GE(state.currencyTable().rowCount(), 25);
        EXPECT_EQ(state.currencyTable().rows()[0].name, L"US Dollars");
        EXPECT_FALSE(state.currencyTable().updatedText().empty());
        EXPECT_GE(state.vatList().count(), 3);
        for (int i = 0; i < state.vatList().count(); ++i) {
            const std::wstring_view value = *state.vatList().valueAt(i);
            // A shipped rate of 0 would fail here, although the editor accepts 0.
            EXPECT_GT(readNumber(value), 0.0) << std::wstring(value);
        }
    });
    for (const char* list : {"vat.txt", "areacodes.txt", "countrycodes.txt"}) {
        EXPECT_GT(fs::file_size(data / list), 0u) << list;
    }
}

TEST_F(AppTest, ADataFolderThatCannotBeMadeStillStartsAndSavesTheSettings) {
    // A plain file stands where a parent folder is needed, so creating the data folder fails
    // whatever rights the test runs with.
    writeBytes(root / "plain-file", "x");
    data = root / "plain-file" / "data";
    options.dataFolder = data;
    run([](MemoryPlatform& p, Dialog& dialog) {
        // The failed install says so, then the missing currency file.
        ASSERT_EQ(p.messages().size(), 2u);
        // The order follows the start-up: the install fails first, and then the currency file is
        // not found.
        EXPECT_TRUE(p.messages()[0].text.starts_with(L"Unable to install the data files in "));
        EXPECT_TRUE(p.messages()[1].text.starts_with(L"Error opening currency file "));
        EXPECT_EQ(p.messages()[1].caption, L"Error");
        EXPECT_EQ(dialog.itemCount(res::kTabs), 17);
        chooseCategory(dialog, 7);
        EXPECT_TRUE(dialog.userType(res::kValueBox, L"3"));
    });
    // Category 7 with both units at position 0 gives 7 * 65536 = 458752. The registry file lies
    // outside the data folder, so it can still be written.
    EXPECT_EQ(savedRegistry().number(kTlmKey, L"LastTab"), 7u << 16);
    EXPECT_EQ(savedRegistry().text(kTlmKey, L"LastConv"), L"3");
}

TEST_F(AppTest, OldSystemsGetMenuBar169WithToolbarTipsAndConversionsMenu) {
    writeCurrencyFile();
    // An older system version than the default one selects the menu bar with the toolbar.
    platform.setOsVersion({4, 21});
    run([](MemoryPlatform&, Dialog& dialog) {
        const platform::MenuBar* bar = dialog.menuBar();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->resourceId(), res::kMenuBarOld);
        EXPECT_EQ(bar->toolbarBitmap(), res::kBmpToolbarColour);
        ASSERT_EQ(bar->toolbar().size(), 4u);
        EXPECT_EQ(bar->toolbar()[1].command, res::kCmdSwapUnits);
        EXPECT_EQ(bar->toolbar()[1].toolTip, L"Swap Units");
        EXPECT_EQ(bar->toolbar()[3].toolTip, L"Update Currency Settings");
        // The list of tips is offset from the buttons: button 1 has its tip at index 3 and button
        // 3 at index 5.
        EXPECT_EQ(bar->toolTips(), (std::vector<std::wstring>{L"", L"", L"", L"Swap Units",
                                                              L"Convert Decimal to Fraction",
                                                              L"Update Currency Settings"}));

        const platform::Menu* conversions = dialog.menuBar()->popupOf(res::kCmdConversionsMenu);
        ASSERT_NE(conversions, nullptr);
        // Two other items come before the 18 categories, so category n is at position n + 2, and
        // Currency, number 17, is at 19.
        ASSERT_EQ(conversions->count(), 2 + 18);
        EXPECT_EQ(conversions->itemAt(2)->command, 501);
        EXPECT_EQ(conversions->itemAt(2)->text, L"Area");
        // The open category carries the check mark; the loop below makes sure that no later one
        // does.
        EXPECT_TRUE(conversions->itemAt(2)->checked);
        EXPECT_EQ(conversions->itemAt(19)->text, L"Currency");
        for (int position = 3; position < conversions->count(); ++position) {
            EXPECT_FALSE(conversions->itemAt(position)->checked) << position;
        }
    });
}

TEST_F(AppTest, Wm5GetsMenuBar643UnlessTheOldToolbarIsAskedFor) {
    run([](MemoryPlatform&, Dialog& dialog) {
        ASSERT_NE(dialog.menuBar(), nullptr);
        EXPECT_EQ(dialog.menuBar()->resourceId(), res::kMenuBarWm5);
        // Without a toolbar there is no conversions menu either.
        EXPECT_TRUE(dialog.menuBar()->toolbar().empty());
        EXPECT_EQ(dialog.menuBar()->popupOf(res::kCmdConversionsMenu), nullptr);
    });

    // The system version stays the same, so the stored setting alone brings the old menu bar back.
    setNumber(L"WM5OldToolbar", 1);
    platform.setScreen({240, 320, 4, 96});  // monochrome: the other toolbar strip
    run([](MemoryPlatform&, Dialog& dialog) {
        ASSERT_NE(dialog.menuBar(), nullptr);
        EXPECT_EQ(dialog.menuBar()->resourceId(), res::kMenuBarOld);
        EXPECT_EQ(dialog.menuBar()->toolbarBitmap(), res::kBmpToolbarMono);
    });
}

TEST_F(AppTest, AMenuBarThatCannotBeMadeIsReportedAndTheScreenRuns) {
    platform.failMenuBar(true);
    // An old version, so that the failure hits the menu bar with the toolbar.
    platform.setOsVersion({4, 20});
    run([](MemoryPlatform& p, Dialog& dialog) {
        EXPECT_EQ(dialog.menuBar(), nullptr);
        // At least one, because no currency file was written and that adds a box of its own. The
        // menu bar message has to come first.
        ASSERT_GE(p.messages().size(), 1u);
        EXPECT_EQ(p.messages()[0].text, L"SHCreateMenuBar Failed");
        EXPECT_EQ(p.messages()[0].caption, L"Error");
        chooseCategory(dialog, 7);  // categories still change
        EXPECT_EQ(dialog.itemText(res::kSourcePicker, 0), L"Angstrom");
    });
}

// Stored values of the wrong form or range: the screen starts with the fallbacks and saves
// sound values at exit.
TEST_F(AppTest, MalformedStoredValuesFallBackAndAreSavedSound) {
    // A case stores its bad values before the start and then checks the fallbacks on the screen.
    // The checks on the saved values are shared by all cases and follow in the loop.
    struct Case {
        const char* what;
        std::function<void(AppTest&)> store;
        std::function<void(Dialog&)> check;
    };
    const Case cases[] = {
        {"LastTab with a category byte past 17",
         [](AppTest& t) { t.setNumber(L"LastTab", 0xffffffffu); },
         [](Dialog& d) {
             // The stored 0xffffffff has 255 in the category byte, so the whole value is dropped.
             EXPECT_EQ(d.selection(res::kTabs), 0);
             EXPECT_EQ(d.selection(res::kSourcePicker), 0);
         }},
        {"LastTab with unit indices past the category's units",
         [](AppTest& t) { t.setNumber(L"LastTab", 7u << 16 | 200u << 8 | 250u); },
         [](Dialog& d) {
             // The category 7 is sound and is kept; only the unit positions 200 and 250 fall back
             // to 0.
             EXPECT_EQ(d.selection(res::kTabs), 7);
             EXPECT_EQ(d.selection(res::kSourcePicker), 0);
             EXPECT_EQ(d.selection(res::kTargetPicker), 0);
         }},
        {"TabOrder with a repeated category",
         [](AppTest& t) { t.setText(L"TabOrder", L"0,0,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17"); },
         [](Dialog& d) { EXPECT_EQ(d.itemText(res::kTabs, 1), L"Computer"); }},
        {"TabOrder that is no list", [](AppTest& t) { t.setText(L"TabOrder", L"garbage,,"); },
         [](Dialog& d) { EXPECT_EQ(d.itemText(res::kTabs, 0), L"Area"); }},
        {"SPickOrder with 17 numbers forgets the last conversion",
         [](AppTest& t) {
             // The list needs 18 numbers, one for each category. One too few makes the stored
             // category 7 and the value "42" below be ignored, although both are sound by
             // themselves.
             t.setText(L"SPickOrder", L"1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1");
             t.setNumber(L"LastTab", 7u << 16 | 3u << 8 | 4u);
             t.setText(L"LastConv", L"42");
         },
         [](Dialog& d) {
             EXPECT_EQ(d.selection(res::kTabs), 0);
             EXPECT_EQ(d.text(res::kValueBox), L"0");
         }},
        {"pick lists with negative and huge indices",
         [](AppTest& t) {
             // The bad entries are at positions 0 and 7. StartupTab opens category 7, which tests
             // 99999 and -1 at once, and choosing category 0 afterwards tests the -4.
             t.setText(L"SPickOrder", L"-4,0,0,0,0,0,0,99999,0,0,0,0,0,0,0,0,0,0");
             t.setText(L"DPickOrder", L"0,0,0,0,0,0,0,-1,0,0,0,0,0,0,0,0,0,0");
             t.setNumber(L"StartupTab", 7);
         },
         [](Dialog& d) {
             EXPECT_EQ(d.selection(res::kTabs), 7);
             EXPECT_EQ(d.selection(res::kSourcePicker), 0);
             EXPECT_EQ(d.selection(res::kTargetPicker), 0);
             chooseCategory(d, 0);  // Area's -4 falls back too
             EXPECT_EQ(d.selection(res::kSourcePicker), 0);
         }},
        {"StartupTab outside the categories", [](AppTest& t) { t.setNumber(L"StartupTab", 99); },
         [](Dialog& d) { EXPECT_EQ(d.selection(res::kTabs), 0); }},
        {"LastVAT past the VAT list",
         [](AppTest& t) {
             // One entry besides "No VAT" leaves 0 and 1 as valid choices, so 5 is past the end.
             t.writeData("vat.txt", "A=10\r\n");
             t.setNumber(L"LastVAT", 5);
         },
         [](Dialog& d) { EXPECT_EQ(d.selection(res::kVatPicker), 0); }},
        {"negative LastVAT", [](AppTest& t) { t.setNumber(L"LastVAT", 0xfffffffeu); },
         [](Dialog& d) { EXPECT_EQ(d.selection(res::kVatPicker), 0); }},
        {"Precision far too high",
         [](AppTest& t) {
             // 99 becomes 5, the upper limit, so the value 1 is shown as "1.00000".
             t.setNumber(L"Precision", 99);
             t.setText(L"LastConv", L"1");
         },
         [](Dialog& d) { EXPECT_EQ(d.text(res::kResult), L"1.00000"); }},
        {"negative Precision",
         [](AppTest& t) {
             // 0xfffffffd is -3 when read as signed. It becomes 2, the lower limit, which shows as
             // "1.00".
             t.setNumber(L"Precision", 0xfffffffdu);
             t.setText(L"LastConv", L"1");
         },
         [](Dialog& d) { EXPECT_EQ(d.text(res::kResult), L"1.00"); }},
        {"values of the wrong type",
         [](AppTest& t) {
             // A number stored as text and a text stored as a number are both passed over; neither
             // is converted.
             t.presets.setText(kTlmKey, L"LastTab", L"7");
             t.presets.setNumber(kTlmKey, L"LastConv", 5);
         },
         [](Dialog& d) {
             EXPECT_EQ(d.selection(res::kTabs), 0);
             EXPECT_EQ(d.text(res::kValueBox), L"0");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The settings saved by the case before, and its VAT list, would otherwise carry over into
        // this one.
        fs::remove(registry);
        fs::remove(data / "vat.txt");
        c.store(*this);
        run([&](MemoryPlatform&, Dialog& dialog) { c.check(dialog); });
        const RegistryFile saved = savedRegistry();
        const std::uint32_t lastTab = saved.number(kTlmKey, L"LastTab").value_or(0xdead);
        EXPECT_LE(lastTab >> 16, 17u);
        // A missing value counts as 0 here and so fails the lower limit.
        const std::uint32_t precision = saved.number(kTlmKey, L"Precision").value_or(0);
        EXPECT_GE(precision, 2u);
        EXPECT_LE(precision, 5u);
        // The default of 99 makes a missing value fail. 1 is the highest valid choice, since no
        // case stores more than one VAT entry.
        EXPECT_LE(saved.number(kTlmKey, L"LastVAT").value_or(99), 1u);
        for (const wchar_t* list : {L"TabOrder", L"SPickOrder", L"DPickOrder"}) {
            const std::wstring text = saved.text(kTlmKey, list).value_or(L"");
            // 17 commas separate 18 numbers. A missing list becomes an empty text with no commas
            // and fails as well.
            EXPECT_EQ(std::count(text.begin(), text.end(), L','), 17) << list;
            // Negative positions such as the stored -4 and -1 may not be written back.
            EXPECT_EQ(text.find(L'-'), std::wstring::npos) << list;
        }
    }
}

}  // namespace
}  // namespace tallimer::app::testing
