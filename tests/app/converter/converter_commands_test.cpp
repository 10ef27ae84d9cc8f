/*
 * Sends menu commands and button clicks to a running converter and checks what reaches the
 * clipboard, the message boxes, the browser and the About box. Most tests first set up a
 * conversion, then raise a command and read the result back from the in-memory platform. Actions
 * that open a dialog are split into steps, because the steps after them must act on the new
 * topmost dialog. Tests that count messages write a currency file first, so that a start-up
 * message doesn't add to the count.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/common/file_url.h"
#include "app/converter/converter_screen.h"
#include "resources/ids.h"
#include "storage/factory_folder.h"
#include "tests/app/app_fixture.h"
#include "tests/app/converter/keypad_keys.h"

namespace tallimer::app::testing {
namespace {

namespace res = resources;
using platform::Dialog;
using platform::MemoryPlatform;
using platform::MessageIcon;

constexpr int kAreaTab = 0;

// The category goes first because the unit names are looked up in the pickers it fills. A name
// that isn't listed gives position -1 and fails the assertion. A failed assertion leaves only this
// helper, so the calling test still runs on.
void convert(Dialog& dialog, int tab, std::wstring_view from, std::wstring_view to,
             std::wstring_view value) {
    chooseCategory(dialog, tab);
    ASSERT_TRUE(dialog.userSelect(res::kSourcePicker, indexOf(dialog, res::kSourcePicker, from)));
    ASSERT_TRUE(dialog.userSelect(res::kTargetPicker, indexOf(dialog, res::kTargetPicker, to)));
    ASSERT_TRUE(dialog.userType(res::kValueBox, value));
}

// --- Copy ---

TEST_F(AppTest, CopyCommandsPutTheirExactTextsOnTheClipboard) {
    // With the pin on, the calculator's figure would go into the value box, and the 10 expected in
    // the summary below would be replaced by 12.5.
    setNumber(L"IsPinned", 0);
    run([](MemoryPlatform& p, Dialog& dialog) {
        convert(dialog, kAreaTab, L"Acres", L"Hectares", L"10");
        press(dialog, "1 2 . 5");
        dialog.userCommand(res::kCmdCopyFromCalculator);
        EXPECT_EQ(p.clipboardContents(), L"12.5");
        // The clipboard is shared by all programs, so a command must have closed it again by the
        // time it returns.
        EXPECT_FALSE(p.clipboardOpen());

        dialog.userCommand(res::kCmdCopyFromOutput);
        EXPECT_EQ(p.clipboardContents(), dialog.text(res::kResult));
        EXPECT_EQ(p.clipboardContents(), L"4.04686");

        // The summary takes the value box's text and the result, and ignores the calculator, which
        // still shows 12.5. Both lines end in a carriage return and line feed, the last one too.
        dialog.userCommand(res::kCmdCopyAll);
        EXPECT_EQ(
            p.clipboardContents(),
            L"Conversion from: Acres, value 10\r\nConversion to: Hectares, value 4.04686\r\n");
        EXPECT_FALSE(p.clipboardOpen());
    });
}

TEST_F(AppTest, CurrencyCopiesTheResultWithVat) {
    writeCurrencyFile();
    writeData("vat.txt", "Standard=20\r\n");
    run([](MemoryPlatform& p, Dialog& dialog) {
        // 40 Euro at 1.25 make 50 US Dollars, and the 20 percent rate chosen on the next line
        // raises that to 60.
        convert(dialog, kCurrencyTab, L"Euro", L"US Dollars", L"40");
        ASSERT_TRUE(dialog.userSelect(res::kVatPicker, 1));
        // In Currency this command takes the figure with VAT, while the summary names both
        // figures.
        dialog.userCommand(res::kCmdCopyFromOutput);
        EXPECT_EQ(p.clipboardContents(), L"60.00000");
        dialog.userCommand(res::kCmdCopyAll);
        EXPECT_EQ(p.clipboardContents(),
                  L"Conversion from: Euro, value 40\r\n"
                  L"Conversion to: US Dollars, value 50.00000, "
                  L"with VAT 60.00000\r\n");
    });
}

// The result's own menu copies the figure as shown, alone or with the unit it is in: the
// target picker's unit, Custom's target label, and in Currency the result without VAT.
TEST_F(AppTest, TheResultCopiesAloneOrWithItsUnit) {
    writeCurrencyFile();
    writeCustomFile();
    writeData("vat.txt", "Standard=20\r\n");
    run([](MemoryPlatform& p, Dialog& dialog) {
        // 10 / 1.609344 = 6.21371, shown with five decimals.
        convert(dialog, kLengthTab, L"Kilometers", L"Miles", L"10");
        dialog.userCommand(res::kCmdCopyResult);
        EXPECT_EQ(p.clipboardContents(), L"6.21371");
        dialog.userCommand(res::kCmdCopyResultWithUnit);
        EXPECT_EQ(p.clipboardContents(), L"6.21371 Miles");
        EXPECT_FALSE(p.clipboardOpen());

        convert(dialog, kCurrencyTab, L"Euro", L"US Dollars", L"40");
        ASSERT_TRUE(dialog.userSelect(res::kVatPicker, 1));
        dialog.userCommand(res::kCmdCopyResultWithUnit);
        // A VAT rate is chosen, yet the figure stays 50 and not 60: this command leaves VAT out,
        // unlike the copy from the output.
        EXPECT_EQ(p.clipboardContents(), L"50.00000 US Dollars");

        chooseCategory(dialog, kCustomTab);
        ASSERT_TRUE(dialog.userSelect(res::kSourcePicker,
                                      indexOf(dialog, res::kSourcePicker, L"Centimeter")));
        // The expected text is put together from the result on show, so this part checks the label
        // and the spacing, not the arithmetic.
        ASSERT_TRUE(dialog.userType(res::kValueBox, L"250"));
        dialog.userCommand(res::kCmdCopyResultWithUnit);
        EXPECT_EQ(p.clipboardContents(), dialog.text(res::kResult) + L" Meter");
    });
}

TEST_F(AppTest, TheFiguresOfferTheirCopyCommandsOnARightClick) {
    run([](MemoryPlatform&, Dialog& dialog) {
        // Lists the commands of a control's own menu in menu order, so the comparisons below also
        // fix the order of the items.
        const auto commandsOf = [&](int id) {
            std::vector<int> commands;
            for (const resources::MenuItemTemplate& item : dialog.find(id)->contextMenu) {
                commands.push_back(item.command);
            }
            return commands;
        };
        EXPECT_EQ(commandsOf(res::kResult),
                  (std::vector<int>{res::kCmdCopyResult, res::kCmdCopyResultWithUnit}));
        EXPECT_EQ(commandsOf(res::kVatResult), std::vector<int>{res::kCmdCopyFromOutput});
        EXPECT_EQ(commandsOf(res::kDisplay), std::vector<int>{res::kCmdCopyFromCalculator});
        EXPECT_TRUE(dialog.find(res::kValueBox)->contextMenu.empty());
    });
}

TEST_F(AppTest, CopyAllWithoutAUnitChosenLeavesTheClipboardEmpty) {
    // A file holding nothing but a comment gives the Custom category no entries, which leaves the
    // source picker without a selection.
    writeData("tlm_cust.txt", "// nothing yet\r\n");
    run([](MemoryPlatform& p, Dialog& dialog) {
        chooseCategory(dialog, kCustomTab);
        ASSERT_EQ(dialog.selection(res::kSourcePicker), -1);
        p.setClipboardContents(L"from another program");
        dialog.userCommand(res::kCmdCopyAll);
        // The other program's text is gone although nothing replaced it: the clipboard is emptied
        // even when there is no summary to put there.
        EXPECT_EQ(p.clipboardContents(), std::nullopt);
        EXPECT_FALSE(p.clipboardOpen());
    });
}

TEST_F(AppTest, LongTextsAreCopiedWhole) {
    // The value box may hold any text; the summary holds its first 127 characters.
    run([](MemoryPlatform& p, Dialog& dialog) {
        convert(dialog, kLengthTab, L"Miles", L"Kilometers", L"0");
        // The box receives 301 characters, and the summary keeps the 1 and the first 126 zeros.
        // The limit applies to the value alone, since the result and the unit names are expected
        // in full.
        const std::wstring longValue = L"1" + std::wstring(300, L'0');
        ASSERT_TRUE(dialog.userType(res::kValueBox, longValue));
        dialog.userCommand(res::kCmdCopyAll);
        const std::wstring expected = L"Conversion from: Miles, value " + longValue.substr(0, 127) +
                                      L"\r\nConversion to: Kilometers, value " +
                                      dialog.text(res::kResult) + L"\r\n";
        EXPECT_EQ(p.clipboardContents(), expected);
    });
}

// --- Paste ---

struct PasteCase {
    // No value means a clipboard without text, which is a different case from an empty text.
    std::optional<std::wstring> clipboard;
    std::wstring valueBoxAfter;  // the box starts with "7"
};

TEST_F(AppTest, PasteToConversionInputTakesOnlyTextsThatReadAsUsableNumbers) {
    // Zero is refused as well as unreadable text, and a refused paste leaves the 7 in place. A
    // text is accepted on its leading number but goes in whole, so "12 apples" keeps its apples
    // and the leading spaces of "  -2.5e1" stay. The case with an embedded zero passes its length
    // of 6, because a plain literal would already end at the zero.
    const PasteCase cases[] = {
        {L"0", L"7"},
        {L"0.0", L"7"},
        {L"abc", L"7"},
        {L"", L"7"},
        {std::nullopt, L"7"},
        {L"1e999", L"7"},   // out of range
        {L"-1e999", L"7"},  // out of range
        {L"12 apples", L"12 apples"},
        {L"  -2.5e1", L"  -2.5e1"},
        {std::wstring(L"3\0tail", 6), L"3"},  // clipboard text ends at its zero
    };
    run([&](MemoryPlatform& p, Dialog& dialog) {
        convert(dialog, kLengthTab, L"Miles", L"Kilometers", L"7");
        for (const PasteCase& paste : cases) {
            // Puts the 7 back each round, as an accepted paste has overwritten it.
            ASSERT_TRUE(dialog.userType(res::kValueBox, L"7"));
            p.setClipboardContents(paste.clipboard);
            dialog.userCommand(res::kCmdPasteToInput);
            EXPECT_EQ(dialog.text(res::kValueBox), paste.valueBoxAfter)
                << (paste.clipboard ? std::string(paste.clipboard->begin(), paste.clipboard->end())
                                    : "(none)");
            EXPECT_FALSE(p.clipboardOpen());
        }
        // The pasted text converts like a typed one.
        p.setClipboardContents(L"12 apples");
        dialog.userCommand(res::kCmdPasteToInput);
        // 12 * 1.609344 = 19.312128, rounded to five decimals; the word after the number is
        // ignored.
        EXPECT_EQ(dialog.text(res::kResult), L"19.31213");
    });
}

// Unlike the value box, the calculator takes over the number and not the text. It therefore
// accepts what the box refuses: unreadable text becomes 0 and a number out of range becomes
// infinity.
TEST_F(AppTest, PasteToCalculatorReadsTheLeadingNumberRoundedToThePrecision) {
    setNumber(L"IsPinned", 0);
    struct Case {
        std::wstring clipboard;
        std::wstring display;
    };
    // Whole numbers are shown without decimals and fractions with all five, as in -7.25000. The
    // order matters too: each display differs from the one before it, so a paste that did nothing
    // would be noticed.
    const Case cases[] = {
        {L"1,234.5", L"1"},  // the comma ends the number
        {L"2.345678", L"2.34568"},
        {L"abc", L"0"},
        {L"-7.25 kg", L"-7.25000"},
        {L"1e999", L"inf"},
        {L"123456789012345", L"1.234568e+014"},
        {std::wstring(5000, L'9'), L"inf"},
    };
    run([&](MemoryPlatform& p, Dialog& dialog) {
        for (const Case& paste : cases) {
            p.setClipboardContents(paste.clipboard);
            dialog.userCommand(res::kCmdPasteToCalculator);
            EXPECT_EQ(dialog.text(res::kDisplay), paste.display)
                << std::string(paste.clipboard.begin(), paste.clipboard.end());
            EXPECT_FALSE(p.clipboardOpen());
        }
        // An empty clipboard changes nothing.
        p.setClipboardContents(std::nullopt);
        dialog.userCommand(res::kCmdPasteToCalculator);
        // Still the infinity of the last case, which shows that an absent text is not read as 0
        // the way "abc" is.
        EXPECT_EQ(dialog.text(res::kDisplay), L"inf");
        // The pasted value is a value like any other: a key goes on from it.
        p.setClipboardContents(L"2.5");
        dialog.userCommand(res::kCmdPasteToCalculator);
        // 2.5 * 2 = 5, so the paste has also replaced the infinity that was the calculator's value
        // until then.
        press(dialog, "× 2 =");
        EXPECT_EQ(dialog.text(res::kDisplay), L"5");
    });
}

TEST_F(AppTest, APinnedPasteToCalculatorFeedsTheConversion) {
    // IsPinned isn't set here, so the run uses the pinned state it starts with. The pasted 10
    // passes through the calculator into the value box and is converted as 10 * 1.609344.
    run([](MemoryPlatform& p, Dialog& dialog) {
        convert(dialog, kLengthTab, L"Miles", L"Kilometers", L"0");
        p.setClipboardContents(L"10");
        dialog.userCommand(res::kCmdPasteToCalculator);
        EXPECT_EQ(dialog.text(res::kValueBox), L"10");
        EXPECT_EQ(dialog.text(res::kResult), L"16.09344");
    });
}

// --- Clipboard held by another program ---

TEST_F(AppTest, ABusyClipboardIsTriedFiveTimesThenLeftAloneSilently) {
    writeCurrencyFile();  // no start-up message about missing rates
    run([](MemoryPlatform& p, Dialog& dialog) {
        p.setClipboardContents(L"theirs");
        // Time and attempts are running totals of the platform, so the test compares differences.
        // The waiting happens in virtual time and does not slow the test down.
        const long long before = p.virtualTimeMs();
        const int attempts = p.clipboardOpenAttempts();
        p.failClipboardOpens(4);
        dialog.userCommand(res::kCmdCopyFromCalculator);
        EXPECT_EQ(p.clipboardContents(), L"0");  // the fifth attempt got it
        EXPECT_EQ(p.clipboardOpenAttempts() - attempts, 5);
        // Four failed attempts cost four waits of 200 ms, and the fifth attempt succeeds without
        // one.
        EXPECT_EQ(p.virtualTimeMs() - before, 4 * 200);

        for (const int command :
             {res::kCmdCopyFromCalculator, res::kCmdCopyFromOutput, res::kCmdCopyAll,
              res::kCmdPasteToCalculator, res::kCmdPasteToInput}) {
            // A known text each round shows that a command which never got the clipboard neither
            // emptied nor overwrote it.
            p.setClipboardContents(L"42");
            const int tried = p.clipboardOpenAttempts();
            const long long waited = p.virtualTimeMs();
            const std::wstring value = dialog.text(res::kValueBox);
            const std::wstring display = dialog.text(res::kDisplay);
            p.failClipboardOpens(5);
            dialog.userCommand(command);
            EXPECT_EQ(p.clipboardOpenAttempts() - tried, 5) << command;
            // The wait also follows the fifth and last failure, so giving up takes 1000 ms and not
            // 800.
            EXPECT_EQ(p.virtualTimeMs() - waited, 5 * 200) << command;
            EXPECT_EQ(p.clipboardContents(), L"42") << command;
            EXPECT_EQ(dialog.text(res::kValueBox), value) << command;
            EXPECT_EQ(dialog.text(res::kDisplay), display) << command;
            EXPECT_FALSE(p.clipboardOpen());
        }
        // Giving up shows no message box, neither for a copy nor for a paste.
        EXPECT_TRUE(p.messages().empty());
    });
}

// --- Note, Help, About, commands of later screens ---

TEST_F(AppTest, TheNoteButtonShowsTheNoteOrSaysThereIsNone) {
    writeCurrencyFile();         // no start-up message about missing rates
    setNumber(L"NewLayout", 0);  // the classic look shows the "..." button
    run([](MemoryPlatform& p, Dialog& dialog) {
        convert(dialog, kLengthTab, L"Meters", L"Lines", L"1");
        // Puts the focus into the value box so that its move to the display after the click can be
        // seen. With the focus on the display, typed keys work the calculator again.
        dialog.setFocus(res::kValueBox);
        ASSERT_TRUE(dialog.userClick(res::kNoteButton));
        EXPECT_EQ(dialog.focus(), res::kDisplay);
        // This target has no note, so the same button has to fall back to its fixed message.
        convert(dialog, kLengthTab, L"Meters", L"Kilometers", L"1");
        ASSERT_EQ(dialog.text(res::kNote), L"");
        ASSERT_TRUE(dialog.userClick(res::kNoteButton));
        const std::vector<platform::MessageRecord> shown = p.takeNewMessages();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0].text, L"1/12th of an inch.");
        EXPECT_EQ(shown[0].caption, L"Information");
        EXPECT_EQ(shown[0].icon, MessageIcon::Information);
        EXPECT_EQ(shown[1].text, L"No information");
        EXPECT_EQ(shown[1].caption, L"Information");
    });
}

TEST_F(AppTest, HelpOpensTheInstalledPageInTheBrowserOrSaysItCannot) {
    writeCurrencyFile();  // no start-up message about missing rates
    run([&](MemoryPlatform& p, Dialog& dialog) {
        dialog.userCommand(res::kCmdHelp);
        ASSERT_EQ(p.launched().size(), 1u);
        EXPECT_TRUE(p.launched()[0].isUrl);
        // The page is looked up in the run's data folder and handed over as a file URL, not as a
        // plain path.
        EXPECT_EQ(p.launched()[0].target, fileUrl(data / "help" / "help.htm"));
        EXPECT_TRUE(p.messages().empty());

        // From here on launches fail, and the message is what tells the user that no browser came
        // up.
        p.failLaunches(true);
        dialog.userCommand(res::kCmdHelp);
        ASSERT_EQ(p.messages().size(), 1u);
        EXPECT_EQ(p.messages()[0].text, L"Unable to launch help");
        EXPECT_EQ(p.messages()[0].caption, L"tlm");
        EXPECT_EQ(p.messages()[0].buttons, platform::MessageButtons::Ok);
    });
}

TEST_F(AppTest, TheShippedHelpPageIsInstalledWithTheFactoryFiles) {
    options.factoryFolder = defaultFactoryFolder();
    // A data folder apart from the fixture's usual one receives the files. A run without any user
    // action is enough, since the installing belongs to start-up.
    data = root / "installed";
    options.dataFolder = data;
    run();
    ASSERT_TRUE(fs::exists(data / "help" / "help.htm"));
    // Guards against an empty or stub page being installed in place of the real one.
    EXPECT_GT(fs::file_size(data / "help" / "help.htm"), 1000u);
}

TEST_F(AppTest, AboutFillsTheScreenOverTheDisabledConverterAndDoneClosesIt) {
    writeCurrencyFile();  // no start-up message about missing rates
    // Filled in by the first step and compared in later ones. The pointer is good only while the
    // run lasts, since the dialog belongs to the running screen.
    Dialog* converter = nullptr;
    runSteps({
        [&](MemoryPlatform&, Dialog& dialog) {
            converter = &dialog;
            dialog.userCommand(res::kCmdAbout);
        },
        [&](MemoryPlatform& p, Dialog& about) {
            EXPECT_EQ(about.templateId(), res::kDlgAbout);
            EXPECT_EQ(about.parent(), converter);
            EXPECT_TRUE(p.isFullScreen(about));
            EXPECT_FALSE(converter->isEnabled());
            ASSERT_NE(about.menuBar(), nullptr);
            EXPECT_EQ(about.menuBar()->resourceId(), res::kMenuBarDone);
            EXPECT_EQ(about.text(res::kAboutVersion), L"Version 3.8");
            // Ends the box, so the next step finds the converter on top again.
            about.userCommand(res::kCmdOk);  // Done
        },
        [&](MemoryPlatform& p, Dialog& top) {
            EXPECT_EQ(&top, converter);
            EXPECT_TRUE(converter->isEnabled());
            EXPECT_TRUE(p.messages().empty());
            // Opens the box a second time to try the other way out, Cancel, after Done has been
            // checked.
            top.userCommand(res::kCmdAbout);
        },
        [&](MemoryPlatform&, Dialog& about) {
            about.userCommand(res::kAboutVersion);  // no command of the box
            // A command the box doesn't know must leave it open; otherwise the Cancel below would
            // prove nothing.
            EXPECT_FALSE(about.ended());
            about.userCommand(res::kCmdCancel);
        },
        [&](MemoryPlatform&, Dialog& top) {
            EXPECT_EQ(&top, converter);
            EXPECT_TRUE(converter->isEnabled());
        },
    });
}

// Escape and Enter mean clear and equals on the converter, but in this box both close it. Each
// needs an opening of its own, because the first one already ends the dialog.
TEST_F(AppTest, AboutClosesWithEnterAndEscapeButNotWithOtherKeys) {
    writeCurrencyFile();
    Dialog* converter = nullptr;
    runSteps({
        [&](MemoryPlatform&, Dialog& dialog) {
            converter = &dialog;
            dialog.userCommand(res::kCmdAbout);
        },
        [&](MemoryPlatform&, Dialog& about) {
            about.userKey(platform::KeyPress{platform::NamedKey::None, L'x'});
            EXPECT_FALSE(about.ended());
            about.userKey(platform::KeyPress{platform::NamedKey::Escape});
            EXPECT_TRUE(about.ended());
        },
        [&](MemoryPlatform&, Dialog& top) {
            EXPECT_EQ(&top, converter);
            EXPECT_TRUE(converter->isEnabled());
            top.userCommand(res::kCmdAbout);
        },
        [&](MemoryPlatform&, Dialog& about) {
            about.userKey(platform::KeyPress{platform::NamedKey::Enter});
            EXPECT_TRUE(about.ended());
        },
        [&](MemoryPlatform&, Dialog& top) { EXPECT_EQ(&top, converter); },
    });
}

TEST_F(AppTest, AboutWarnsWhenItCannotFillTheScreenAndStillOpens) {
    writeCurrencyFile();  // no start-up message about missing rates
    Dialog* converter = nullptr;
    runSteps({
        [&](MemoryPlatform& p, Dialog& dialog) {
            converter = &dialog;
            // Set inside the step, so that it is in force when the About command on the next line
            // asks for full screen.
            p.failFullScreen(true);
            dialog.userCommand(res::kCmdAbout);
        },
        [&](MemoryPlatform& p, Dialog& about) {
            EXPECT_EQ(about.templateId(), res::kDlgAbout);
            // A single warning and no second message; the box is open all the same and closes with
            // OK as usual.
            ASSERT_EQ(p.messages().size(), 1u);
            EXPECT_EQ(p.messages()[0].text,
                      L"Warning: Making Fullscreen dialog failed during dialog init");
            EXPECT_EQ(p.messages()[0].caption, L"Error");
            EXPECT_EQ(p.messages()[0].icon, MessageIcon::None);
            about.userCommand(res::kCmdOk);
        },
        [&](MemoryPlatform&, Dialog& top) { EXPECT_EQ(&top, converter); },
    });
}

TEST_F(AppTest, QuittingWithAboutOpenStillShutsDownNormally) {
    runSteps({
        [](MemoryPlatform&, Dialog& dialog) {
            ASSERT_TRUE(dialog.userType(res::kValueBox, L"3"));
            dialog.userCommand(res::kCmdAbout);
        },
        [](MemoryPlatform& p, Dialog&) { p.postQuit(0); },
    });
    // The value typed before the quit was saved, so the converter's own closing work ran although
    // About was still open.
    EXPECT_EQ(savedRegistry().text(kTlmKey, L"LastConv"), L"3");
}

TEST_F(AppTest, CommandsOfScreensStillToComeDoNothing) {
    writeCurrencyFile();  // no start-up message about missing rates
    run([](MemoryPlatform& p, Dialog& dialog) {
        const std::wstring display = dialog.text(res::kDisplay);
        // Doing nothing is checked from four sides: no second dialog, no message, no launch and an
        // unchanged display.
        for (const int command : {res::kCmdConversionsTitle}) {
            dialog.userCommand(command);
            EXPECT_EQ(p.dialogs().size(), 1u) << command;
        }
        EXPECT_TRUE(p.messages().empty());
        EXPECT_TRUE(p.launched().empty());
        EXPECT_EQ(dialog.text(res::kDisplay), display);
    });
}

// --- The shared pieces ---

TEST(FileUrlTest, EncodesEveryByteAUrlCannotCarry) {
    EXPECT_EQ(fileUrl("/opt/tallimer/help/help.htm"), L"file:///opt/tallimer/help/help.htm");
    // Works on bytes: the space, # and % become %20, %23 and %25, and the two UTF-8 bytes of the
    // accented letter become two escapes. Slashes stay as they are, since they separate the
    // folders.
    EXPECT_EQ(fileUrl("/home/me/My Data/h#1%/\xC3\xA9.htm"),
              L"file:///home/me/My%20Data/h%231%25/%C3%A9.htm");
    // A relative path is made absolute first. What it is resolved against depends on where the
    // test runs, so only the start and the end are compared.
    const std::wstring relative = fileUrl("help/help.htm");
    EXPECT_EQ(relative.rfind(L"file:///", 0), 0u);
    EXPECT_TRUE(relative.ends_with(L"/help/help.htm"));
}

}  // namespace
}  // namespace tallimer::app::testing
