/*
 * Runs the currency editor inside the whole program, opened from the converter screen, and checks
 * its pickers, messages and the currency file it leaves. Each step works on the dialog that is on
 * top at that moment, so the step after the one that closes the editor normally finds the
 * converter. Answers to message boxes are queued before the command that raises the box. Files are
 * compared byte for byte: with the bytes read at the start where nothing may change, and mostly
 * with a file made by the program's own writer where a save is expected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "currency/currency_reader.h"
#include "currency/currency_writer.h"
#include "resources/ids.h"
#include "storage/atomic_file.h"
#include "tests/app/app_fixture.h"
#include "tests/app/editors/editor_test_helpers.h"

namespace tallimer::app::testing {
namespace {

namespace res = resources;
using platform::Dialog;
using platform::MemoryPlatform;
using platform::MessageAnswer;
using Words = std::vector<std::wstring>;

// The day the editor writes into the files it saves: fixed, so a run across midnight agrees.
const platform::DateTime kToday{2024, 3, 5, 23, 59, 59};
// Must be the same day as kToday: expected files are written with this date, saved ones with the
// platform's clock, and the two are compared as bytes.
const CalendarDate kTodaysDate{2024, 3, 5};

// Builds the expected file with the program's own writer, so the comparison depends on the rows,
// their order and the date, and not on a copy of the format kept here. Rows must be given in the
// order in which the editor saves them. Note that a row lists its rate first, while appendRow
// takes the name first.
std::string writtenBytes(const fs::path& folder, std::initializer_list<CurrencyRow> rows) {
    CurrencyTable table;
    for (const CurrencyRow& row : rows) {
        table.appendRow(row.name, row.rate);
    }
    EXPECT_EQ(writeCurrencyFile(folder / "expected.txt", table, kTodaysDate).code, 0);
    return readBytes(folder / "expected.txt");
}

// Sets the clock before any session starts, so each save in these tests carries the same date.
class CurrencyEditorTest : public AppTest {
  protected:
    CurrencyEditorTest() { platform.setLocalNow(kToday); }
};

// First step of a session that uses the editor: it sends the converter's menu command, and the
// next step then finds the editor on top.
void openCurrencyEditor(MemoryPlatform&, Dialog& dialog) {
    dialog.userCommand(res::kCmdEditCurrency);
}

// Covers the editor's resting state, with both pickers on the baseline and no entry in progress,
// and then closing it with nothing to save.
TEST_F(CurrencyEditorTest, CurrencyEditorOpensOnTheBaselineAndDoneWithoutChangesTouchesNothing) {
    writeCurrencyFile();
    const std::string before = readBytes(data / "tlm_curr.txt");
    runSteps({
        openCurrencyEditor,
        [](MemoryPlatform& p, Dialog& d) {
            ASSERT_EQ(d.templateId(), res::kDlgCurrencyEditor);
            EXPECT_TRUE(p.isFullScreen(d));
            EXPECT_TRUE(p.inputPanelShown());
            // The front dialog is the converter, which stays open but disabled beneath the editor.
            EXPECT_FALSE(p.dialogs().front()->isEnabled());
            ASSERT_NE(d.menuBar(), nullptr);
            EXPECT_EQ(d.menuBar()->resourceId(), res::kMenuBarDone);
            for (const int picker : {res::kEditorSourcePicker, res::kCurrencyBasePicker}) {
                // The editor's pickers are sorted by name, so the baseline, US Dollars, is item 1
                // here, while the converter lists it first.
                EXPECT_EQ(itemsOf(d, picker), (Words{L"Euro", L"US Dollars", L"Yen"}));
                EXPECT_EQ(d.selection(picker), 1);
            }
            // A unit measured against itself shows the fixed text "1.0"; other ratios follow the
            // precision setting.
            EXPECT_EQ(d.text(res::kEditorValueBox), L"1.0");
            EXPECT_TRUE(d.isChecked(res::kCurrencySourceToBase));
            EXPECT_FALSE(d.isChecked(res::kCurrencyBaseToSource));
            EXPECT_FALSE(d.isVisible(res::kEditorNameBox));
            // The value box, Apply and Discard belong to an entry in progress, while New, Edit and
            // Delete start one or act at once, so the two groups are not enabled together here.
            for (const int off : {res::kEditorValueBox, res::kEditorApply, res::kEditorDiscard}) {
                EXPECT_FALSE(d.isEnabled(off)) << off;
            }
            for (const int on : {res::kEditorNew, res::kEditorEdit, res::kEditorDelete}) {
                EXPECT_TRUE(d.isEnabled(on)) << on;
            }
            d.userCommand(res::kCmdOk);
        },
        [](MemoryPlatform& p, Dialog& d) {
            EXPECT_EQ(d.templateId(), res::kDlgConverter);
            EXPECT_TRUE(d.isEnabled());
            EXPECT_FALSE(p.inputPanelShown());
            // No message at all: without changes, Done does not ask whether to overwrite the file.
            EXPECT_EQ(newMessages(p), L"");
        },
    });
    // Comparing bytes and not rates also catches a needless rewrite that only touched the date
    // line or the layout.
    EXPECT_EQ(readBytes(data / "tlm_curr.txt"), before);
}

// Changes one rate in each direction, saves, and then converts on the main screen to show that it
// uses the new file.
TEST_F(CurrencyEditorTest, CurrencyEditorChangesRatesBothWaysSavesSortedAndTheScreenReloads) {
    setNumber(L"Precision", 2);
    writeCurrencyFile();  // US Dollars 1, Euro 1.25, Yen 0.01
    runSteps({
        [](MemoryPlatform&, Dialog& d) { chooseCategory(d, kCurrencyTab); },
        openCurrencyEditor,
        [](MemoryPlatform&, Dialog& d) {
            pick(d, res::kEditorSourcePicker, L"Euro");
            EXPECT_EQ(d.text(res::kEditorValueBox), L"1.25");
            pick(d, res::kCurrencyBasePicker, L"Yen");
            // Both rates are held against the baseline, so a ratio is a division: Euro 1.25 / Yen
            // 0.01 = 125.
            EXPECT_EQ(d.text(res::kEditorValueBox), L"125.00");
            // Back to the baseline as base unit, so that the number typed next is Euro's stored
            // rate itself, 1.47.
            pick(d, res::kCurrencyBasePicker, L"US Dollars");
            ASSERT_TRUE(d.userClick(res::kEditorEdit));
            EXPECT_EQ(d.focus(), res::kEditorValueBox);
            // Pickers and direction are locked during an edit, because the typed number only has a
            // meaning for the pair and direction it was started with.
            EXPECT_FALSE(d.isEnabled(res::kEditorSourcePicker));
            EXPECT_FALSE(d.isEnabled(res::kCurrencySourceToBase));
            ASSERT_TRUE(d.userType(res::kEditorValueBox, L"1.47"));
            ASSERT_TRUE(d.userClick(res::kEditorApply));
            EXPECT_EQ(d.text(res::kEditorValueBox), L"1.47");
            EXPECT_TRUE(d.isEnabled(res::kEditorSourcePicker));

            // Base->Source: one US Dollar (top) is worth 200 Yen (bottom).
            ASSERT_TRUE(d.userClick(res::kCurrencyBaseToSource));
            // The labels change places with the direction: the top picker now holds the base and
            // the bottom one the unit whose rate is edited.
            EXPECT_EQ(d.text(res::kEditorSourceLabel), L"Base Unit:");
            EXPECT_EQ(d.text(res::kEditorBaseLabel), L"Source Unit:");
            pick(d, res::kEditorSourcePicker, L"US Dollars");
            pick(d, res::kCurrencyBasePicker, L"Yen");
            ASSERT_TRUE(d.userClick(res::kEditorEdit));
            // One US Dollar is worth 200 Yen, so Yen's stored rate becomes 1 / 200 = 0.005. The
            // new rate goes to the currency in the bottom picker.
            ASSERT_TRUE(d.userType(res::kEditorValueBox, L"200"));
            ASSERT_TRUE(d.userClick(res::kEditorApply));
        },
        [](MemoryPlatform& p, Dialog& d) {
            // The answer has to be waiting before Done is sent, since the question is asked while
            // that command is being handled.
            p.queueAnswer(MessageAnswer::Yes);
            d.userCommand(res::kCmdOk);
        },
        [](MemoryPlatform& p, Dialog& d) {
            ASSERT_EQ(d.templateId(), res::kDlgConverter);
            EXPECT_EQ(newMessages(p),
                      L"TLM|Continuing will overwrite your currency file with your changes.  Are "
                      L"you sure you want to continue?\n");
            // Read again from the file: table order, item 0 in both pickers.
            EXPECT_EQ(itemsOf(d, res::kSourcePicker), (Words{L"US Dollars", L"Euro", L"Yen"}));
            EXPECT_EQ(d.selection(res::kSourcePicker), 0);
            EXPECT_EQ(d.selection(res::kTargetPicker), 0);
            pick(d, res::kSourcePicker, L"Euro");
            ASSERT_TRUE(d.userType(res::kValueBox, L"1"));
            // The target is still item 0, US Dollars, so one Euro gives the new rate, 1.47, and
            // not the old 1.25.
            EXPECT_EQ(d.text(res::kResult), L"1.47");
        },
    });
    // The save puts the baseline first and the other rows after it, sorted by name.
    EXPECT_EQ(readBytes(data / "tlm_curr.txt"),
              writtenBytes(root, {{1.0, L"US Dollars"}, {1.47, L"Euro"}, {1.0 / 200, L"Yen"}}));
}

// Goes through the refusals in one session. The order of the steps matters, since the messages are
// compared as one text and each refusal builds on the picker positions left by the one before.
TEST_F(CurrencyEditorTest, CurrencyEditorRefusesWhatItCannotDoAndChangesNothing) {
    writeCurrencyFile();
    const std::string before = readBytes(data / "tlm_curr.txt");
    runSteps({
        openCurrencyEditor,
        [](MemoryPlatform& p, Dialog& d) {
            // Both pickers on the baseline.
            ASSERT_TRUE(d.userClick(res::kEditorEdit));
            ASSERT_TRUE(d.userClick(res::kEditorApply));
            // A refused Apply leaves the entry open, so Discard is needed before the next attempt.
            EXPECT_TRUE(d.isEnabled(res::kEditorApply));  // still editing
            ASSERT_TRUE(d.userClick(res::kEditorDiscard));
            // The source is still US Dollars, so applying a value now would change the baseline's
            // own rate, on which the other rates are based.
            pick(d, res::kCurrencyBasePicker, L"Euro");
            ASSERT_TRUE(d.userClick(res::kEditorEdit));
            ASSERT_TRUE(d.userClick(res::kEditorApply));  // the baseline's rate would change
            ASSERT_TRUE(d.userClick(res::kEditorDiscard));
            // Delete acts on the source picker, which has been on the baseline since the editor
            // opened. It is refused outright, without asking for confirmation.
            ASSERT_TRUE(d.userClick(res::kEditorDelete));  // the baseline
            EXPECT_EQ(newMessages(p),
                      L"TLM|Source and destination units can't be identical.\n"
                      L"TLM|Your source unit selection is the TLM currency conversion baseline.  "
                      L"Please select a different source unit.\n"
                      L"TLM|You are trying to delete the TLM currency conversion baseline.  "
                      L"Please select a different source unit to delete.\n");

            ASSERT_TRUE(d.userClick(res::kEditorNew));
            // For a new currency the name box takes the place of the source picker. The base stays
            // open to choice, but the direction is fixed.
            EXPECT_TRUE(d.isVisible(res::kEditorNameBox));
            EXPECT_FALSE(d.isVisible(res::kEditorSourcePicker));
            EXPECT_TRUE(d.isEnabled(res::kCurrencyBasePicker));
            EXPECT_FALSE(d.isEnabled(res::kCurrencyBaseToSource));
            EXPECT_EQ(d.focus(), res::kEditorNameBox);
            EXPECT_EQ(d.text(res::kEditorValueBox), L"0.0");
            // A valid number, so that each refusal in the loop below can only be due to the name.
            ASSERT_TRUE(d.userType(res::kEditorValueBox, L"2"));
            // The names are, in order: empty, a duplicate that differs only in case, one with the
            // comma that separates name and rate in the file, one with a leading space, one of 74
            // characters, and one with control characters. The checks on boxes[0] to boxes[5]
            // below depend on this order.
            const wchar_t* refused[] = {L"",
                                        L"euro",
                                        L"Dong, Viet Nam",
                                        L" Lira",
                                        (L"A name much longer than the currency file can hold in "
                                         L"one line of its rows"),
                                        L"Ctl\x01\x1b[31mRed"};
            for (const wchar_t* name : refused) {
                // The entry stays open after each refusal, so the next name can be typed without
                // pressing New again.
                ASSERT_TRUE(d.userType(res::kEditorNameBox, name));
                ASSERT_TRUE(d.userClick(res::kEditorApply));
            }
            const std::vector<platform::MessageRecord> boxes = p.takeNewMessages();
            // Exactly one box for each name; the checks by index below would be out of step
            // otherwise.
            ASSERT_EQ(boxes.size(), std::size(refused));
            EXPECT_EQ(boxes[0].text, L"Please enter a unit name.");
            EXPECT_EQ(boxes[1].text, L"Unit already exists.  Please use a different name.");
            for (const platform::MessageRecord& box : boxes) {
                EXPECT_EQ(box.caption, L"TLM");
                EXPECT_EQ(box.icon, platform::MessageIcon::Exclamation);
            }
            EXPECT_NE(boxes[2].text.find(L"\",\""), std::wstring::npos);
            EXPECT_NE(boxes[4].text.find(L"at most 61 characters"), std::wstring::npos);
            EXPECT_EQ(boxes[5].text,
                      L"A currency name may not contain control characters.  Please use a "
                      L"different name.");
            // Done and Cancel wait for Apply or Discard.
            d.userCommand(res::kCmdOk);
            d.userCommand(res::kCmdCancel);
            // With an entry open, neither command closes the editor, so the steps that follow
            // still have it to work on.
            EXPECT_FALSE(d.ended());
            ASSERT_TRUE(d.userClick(res::kEditorDiscard));
            // None of the refused names may have found its way into the list.
            EXPECT_EQ(itemsOf(d, res::kEditorSourcePicker),
                      (Words{L"Euro", L"US Dollars", L"Yen"}));
            d.userCommand(res::kCmdCancel);  // nothing changed: no question
        },
        [](MemoryPlatform& p, Dialog& d) {
            EXPECT_EQ(d.templateId(), res::kDlgConverter);
            EXPECT_EQ(newMessages(p), L"");
        },
    });
    EXPECT_EQ(readBytes(data / "tlm_curr.txt"), before);
}

// Changes the table by adding and deleting, and then cancels, so that nothing of it may remain in
// the file or on the screen.
TEST_F(CurrencyEditorTest, CurrencyEditorAddsDeletesAndDiscardsOnCancelLeavingNoTrace) {
    setNumber(L"Precision", 2);
    writeCurrencyFile();
    const std::string before = readBytes(data / "tlm_curr.txt");
    runSteps({
        [](MemoryPlatform&, Dialog& d) { chooseCategory(d, kCurrencyTab); },
        openCurrencyEditor,
        [](MemoryPlatform& p, Dialog& d) {
            // Two units of Pound are worth one... the new one measured against Euro (1.25).
            pick(d, res::kCurrencyBasePicker, L"Euro");
            ASSERT_TRUE(d.userClick(res::kEditorNew));
            ASSERT_TRUE(d.userType(res::kEditorNameBox, L"Pound"));
            // Two Euro at 1.25 each make Pound worth 2.5 US Dollars. Against Euro it has to read
            // 2.00 again, which is checked below.
            ASSERT_TRUE(d.userType(res::kEditorValueBox, L"2"));
            ASSERT_TRUE(d.userClick(res::kEditorApply));
            // The new name is put in its sorted place, so the indexes of the names after it move
            // up by one.
            EXPECT_EQ(itemsOf(d, res::kCurrencyBasePicker),
                      (Words{L"Euro", L"Pound", L"US Dollars", L"Yen"}));
            pick(d, res::kEditorSourcePicker, L"Pound");
            EXPECT_EQ(d.text(res::kEditorValueBox), L"2.00");

            pick(d, res::kEditorSourcePicker, L"Yen");
            // Answering No must leave all four currencies, and answering Yes to the same question
            // then removes Yen. That is why the question is expected twice.
            p.queueAnswer(MessageAnswer::No);
            ASSERT_TRUE(d.userClick(res::kEditorDelete));
            EXPECT_EQ(d.itemCount(res::kEditorSourcePicker), 4);
            p.queueAnswer(MessageAnswer::Yes);
            ASSERT_TRUE(d.userClick(res::kEditorDelete));
            EXPECT_EQ(itemsOf(d, res::kEditorSourcePicker),
                      (Words{L"Euro", L"Pound", L"US Dollars"}));
            // The deleted unit can no longer be selected, so both pickers go back to the baseline,
            // which is now item 2 of three, and the value shows "1.0" again.
            EXPECT_EQ(d.selection(res::kEditorSourcePicker), 2);
            EXPECT_EQ(d.selection(res::kCurrencyBasePicker), 2);
            EXPECT_EQ(d.text(res::kEditorValueBox), L"1.0");
            EXPECT_EQ(newMessages(p),
                      L"TLM|Are you sure you want to permanently remove the Yen conversion?\n"
                      L"TLM|Are you sure you want to permanently remove the Yen conversion?\n");

            // With changes pending, Cancel asks first: No stays in the editor, and Yes drops the
            // changes and closes it.
            p.queueAnswer(MessageAnswer::No);
            d.userCommand(res::kCmdCancel);
            EXPECT_FALSE(d.ended());
            p.queueAnswer(MessageAnswer::Yes);
            d.userCommand(res::kCmdCancel);
        },
        [](MemoryPlatform& p, Dialog& d) {
            ASSERT_EQ(d.templateId(), res::kDlgConverter);
            // One question for each of the two Cancel commands above.
            EXPECT_EQ(p.takeNewMessages().size(), 2u);
            // The discarded changes are gone from the screen's table too.
            EXPECT_EQ(itemsOf(d, res::kSourcePicker), (Words{L"US Dollars", L"Euro", L"Yen"}));
        },
    });
    EXPECT_EQ(readBytes(data / "tlm_curr.txt"), before);
}

// Makes the save fail at two different stages, each with its own message, and checks that the old
// file survives both.
TEST_F(CurrencyEditorTest, CurrencyEditorReportsAFailedSaveAndKeepsTheOldFile) {
    writeCurrencyFile();
    const std::string before = readBytes(data / "tlm_curr.txt");
    run();  // the settings key exists, so only the saves of this session meet the fault
    for (const WriteFaultStep step : {WriteFaultStep::Create, WriteFaultStep::Rename}) {
        // Lives for one pass of the loop, so the fault of the first stage is gone before the
        // second is set.
        ScopedWriteFault fault({step, 0, EACCES});
        runSteps({
            openCurrencyEditor,
            [](MemoryPlatform& p, Dialog& d) {
                // A real change is needed, because without one Done would close the editor and not
                // try to write.
                pick(d, res::kEditorSourcePicker, L"Euro");
                ASSERT_TRUE(d.userClick(res::kEditorEdit));
                ASSERT_TRUE(d.userType(res::kEditorValueBox, L"3"));
                ASSERT_TRUE(d.userClick(res::kEditorApply));
                p.queueAnswer(MessageAnswer::Yes);
                d.userCommand(res::kCmdOk);
            },
            [step, this](MemoryPlatform& p, Dialog& d) {
                // The editor closes even though the save failed, so the converter is on top again
                // and the edit is lost.
                EXPECT_EQ(d.templateId(), res::kDlgConverter);
                const std::vector<platform::MessageRecord> boxes = p.takeNewMessages();
                // The first box is the overwrite question, the second the error, which is the one
                // examined below.
                ASSERT_EQ(boxes.size(), 2u);
                EXPECT_EQ(boxes[1].caption, L"TLM");
                EXPECT_EQ(boxes[1].icon, platform::MessageIcon::Exclamation);
                if (step == WriteFaultStep::Create) {
                    EXPECT_EQ(boxes[1].text, L"Unable to open currency file for writing.");
                } else {
                    EXPECT_EQ(boxes[1].text, L"Tallimer was unable to write the file " +
                                                 (data / "tlm_curr.txt").wstring());
                }
            },
        });
        // Whichever stage failed, the old file must be whole, with no part of the new one in it.
        EXPECT_EQ(readBytes(data / "tlm_curr.txt"), before);
    }
}

// Opens files that are unusual in size, content or encoding, adds one currency to each so that
// there is something to save, and compares the result with the expected bytes.
TEST_F(CurrencyEditorTest, CurrencyEditorOpensHugeDuplicateAndNonUtf8FilesAndWritesThemBack) {
    std::string huge = "UPDATED=x\r\nUS Dollars, 1.0\r\n";
    std::vector<std::wstring> hugeNames;
    for (int i = 0; i < 10000; ++i) {
        // The rows go into the file in number order, while the editor saves them sorted as text,
        // with C10 coming before C2. The names are therefore kept aside and sorted for the
        // expected table.
        huge += "C" + std::to_string(i) + ", 2.5\r\n";
        hugeNames.push_back(L"C" + std::to_wstring(i));
    }
    std::sort(hugeNames.begin(), hugeNames.end());
    CurrencyTable hugeTable;
    // The baseline goes in first and is left out of the sorting, as it heads the saved file
    // whatever its name.
    hugeTable.appendRow(L"US Dollars", 1.0);
    for (const std::wstring& name : hugeNames) {
        hugeTable.appendRow(name, 2.5);
    }
    // Zloty is the currency the steps below add. It sorts after every name beginning with C, so it
    // can simply be appended last.
    hugeTable.appendRow(L"Zloty", 0.25);
    // The name is qualified because the fixture has its own writeCurrencyFile() without arguments,
    // which hides the free function inside a test.
    ASSERT_EQ(tallimer::writeCurrencyFile(root / "huge.txt", hugeTable, kTodaysDate).code, 0);

    struct Case {
        // The bytes put in place before the session, followed by the bytes expected once the
        // editor has saved.
        std::string file;
        std::string written;
    };
    const Case cases[] = {
        {huge, readBytes(root / "huge.txt")},
        // Both rows named Euro stay; a second row named like the baseline is not written back.
        {"US Dollars, 1.0\r\nEuro, 1.5\r\nEuro, 1.6\r\nUS Dollars, 3\r\n",
         writtenBytes(root,
                      {{1, L"US Dollars"}, {1.5, L"Euro"}, {1.6, L"Euro"}, {0.25, L"Zloty"}})},
        // Windows-1252 "Franc" with a cedilla; written back as UTF-8.
        {"US Dollars, 1.0\r\nFran\xe7, 0.5\r\n",
         writtenBytes(root, {{1, L"US Dollars"}, {0.5, L"Fran\u00e7"}, {0.25, L"Zloty"}})},
    };
    for (const Case& c : cases) {
        writeData("tlm_curr.txt", c.file);
        runSteps({
            openCurrencyEditor,
            [](MemoryPlatform& p, Dialog& d) {
                // Shows that the file was accepted: the editor is refused when there is no usable
                // currency data.
                ASSERT_EQ(d.templateId(), res::kDlgCurrencyEditor);
                ASSERT_TRUE(d.userClick(res::kEditorNew));
                // The entry is made with the base picker still on the baseline, so 0.25 is stored
                // as typed.
                ASSERT_TRUE(d.userType(res::kEditorNameBox, L"Zloty"));
                ASSERT_TRUE(d.userType(res::kEditorValueBox, L"0.25"));
                ASSERT_TRUE(d.userClick(res::kEditorApply));
                p.queueAnswer(MessageAnswer::Yes);
                d.userCommand(res::kCmdOk);
            },
        });
        // Only the first 40 bytes are used to name the case, since the huge file would flood the
        // output.
        EXPECT_EQ(readBytes(data / "tlm_curr.txt"), c.written) << c.file.substr(0, 40);
    }
}

// With an empty currency file there is no table to edit, so the command must show an error and
// open nothing.
TEST_F(CurrencyEditorTest, CurrencyEditorIsRefusedWithoutCurrencyData) {
    writeData("tlm_curr.txt", "");
    runSteps({
        [](MemoryPlatform& p, Dialog& d) {
            p.takeNewMessages();  // the start-up's load error
            d.userCommand(res::kCmdEditCurrency);
            // The converter is still the top dialog after the command, which shows that no editor
            // was opened.
            EXPECT_EQ(p.topDialog(), &d);
            EXPECT_EQ(newMessages(p),
                      L"Error|A valid currency conversion file could not be found.\n");
        },
    });
}

// Tries values that cannot be stored through each of the three ways of entering a rate: source to
// base, base to source, and a new currency.
TEST_F(CurrencyEditorTest, CurrencyEditorRefusesEveryValueTheFileCannotHoldAndKeepsTheEntry) {
    setNumber(L"Precision", 2);
    // Tiny is there for its display: at two decimal places 0.0001 would round to zero, so the
    // editor shows a text in place of a number.
    writeData("tlm_curr.txt", "US Dollars, 1.0\r\nEuro, 1.25\r\nTiny, 0.0001\r\n");
    const std::string before = readBytes(data / "tlm_curr.txt");
    runSteps({
        openCurrencyEditor,
        [](MemoryPlatform& p, Dialog& d) {
            // A ratio shown as "# too small" is no number to apply (it used to apply 0).
            pick(d, res::kEditorSourcePicker, L"Tiny");
            EXPECT_EQ(d.text(res::kEditorValueBox), L"# too small");
            // Edit keeps the shown text in the box, so applying it untouched must be refused as
            // not being a number.
            ASSERT_TRUE(d.userClick(res::kEditorEdit));
            ASSERT_TRUE(d.userClick(res::kEditorApply));
            EXPECT_EQ(newMessages(p), L"TLM|Please enter a number.\n");
            EXPECT_TRUE(d.isEnabled(res::kEditorApply));  // still editing
            ASSERT_TRUE(d.userClick(res::kEditorDiscard));
            // Source->Base: Euro's rate in US Dollars.
            pick(d, res::kEditorSourcePicker, L"Euro");
            ASSERT_TRUE(d.userClick(res::kEditorEdit));
            // The helper needs an entry that is already open and has to leave it open, since
            // Discard is pressed straight after it.
            expectEveryUnstorableValueRefused(p, d);
            ASSERT_TRUE(d.userClick(res::kEditorDiscard));
            // Base->Source: one US Dollar in Euro.
            ASSERT_TRUE(d.userClick(res::kCurrencyBaseToSource));
            pick(d, res::kEditorSourcePicker, L"US Dollars");
            // In this direction the bottom picker holds the unit that would change, so Euro goes
            // there; the baseline in that place would be refused whatever the value.
            pick(d, res::kCurrencyBasePicker, L"Euro");
            ASSERT_TRUE(d.userClick(res::kEditorEdit));
            expectEveryUnstorableValueRefused(p, d);
            ASSERT_TRUE(d.userClick(res::kEditorDiscard));
            // A new currency.
            ASSERT_TRUE(d.userClick(res::kEditorNew));
            // A name that is valid and not in use, so that the value is the only thing left to
            // refuse.
            ASSERT_TRUE(d.userType(res::kEditorNameBox, L"Rand"));
            ASSERT_TRUE(d.userClick(res::kEditorApply));  // the untouched "0.0"
            // Zero is a number, so it gets a different message from the text that was refused
            // above.
            EXPECT_EQ(newMessages(p), L"TLM|Please enter a number greater than 0.\n");
            expectEveryUnstorableValueRefused(p, d);
            ASSERT_TRUE(d.userClick(res::kEditorDiscard));
            // Closing without a question also proves that none of the refused values was counted
            // as a change.
            d.userCommand(res::kCmdOk);  // nothing changed: closes without a question
        },
        backOnTheConverterWithoutMessages,
    });
    EXPECT_EQ(readBytes(data / "tlm_curr.txt"), before);
}

// The typed numbers here are valid by themselves; what cannot be stored is the rate worked out
// from them and the other unit's rate.
TEST_F(CurrencyEditorTest, CurrencyEditorRefusesAComputedRateTheFileCannotHold) {
    writeCurrencyFile();  // US Dollars 1, Euro 1.25, Yen 0.01
    const std::string before = readBytes(data / "tlm_curr.txt");
    runSteps({
        openCurrencyEditor,
        [](MemoryPlatform& p, Dialog& d) {
            const std::wstring refused =
                L"TLM|The rate this number gives is too large or too small to be stored.  Please "
                L"enter a different number.\n";
            // Source->Base: Yen = 1.25 x 1.7e308, past the largest double.
            pick(d, res::kEditorSourcePicker, L"Yen");
            pick(d, res::kCurrencyBasePicker, L"Euro");
            ASSERT_TRUE(d.userClick(res::kEditorEdit));
            ASSERT_TRUE(d.userType(res::kEditorValueBox, L"1.7e308"));
            ASSERT_TRUE(d.userClick(res::kEditorApply));
            EXPECT_EQ(newMessages(p), refused);
            ASSERT_TRUE(d.userClick(res::kEditorDiscard));
            // Base->Source: Euro = 0.01 / 1e307, too small to keep its digits.
            ASSERT_TRUE(d.userClick(res::kCurrencyBaseToSource));
            // The pickers still hold Yen on top and Euro below. The rate would be 1e-309, under
            // the smallest normal double of about 2.2e-308, where a double has fewer digits left.
            ASSERT_TRUE(d.userClick(res::kEditorEdit));
            ASSERT_TRUE(d.userType(res::kEditorValueBox, L"1e307"));
            ASSERT_TRUE(d.userClick(res::kEditorApply));
            EXPECT_EQ(newMessages(p), refused);
            EXPECT_TRUE(d.isEnabled(res::kEditorApply));
            ASSERT_TRUE(d.userClick(res::kEditorDiscard));
            // A new currency measured against Euro.
            ASSERT_TRUE(d.userClick(res::kEditorNew));
            ASSERT_TRUE(d.userType(res::kEditorNameBox, L"Rand"));
            ASSERT_TRUE(d.userType(res::kEditorValueBox, L"1.7e308"));
            ASSERT_TRUE(d.userClick(res::kEditorApply));
            EXPECT_EQ(newMessages(p), refused);
            ASSERT_TRUE(d.userClick(res::kEditorDiscard));
            d.userCommand(res::kCmdOk);
        },
    });
    // None of the three refused entries may have reached the file.
    EXPECT_EQ(readBytes(data / "tlm_curr.txt"), before);
}

// Saves very small and very large rates next to ordinary ones, then reads the file back in the
// editor, as bytes and through the loader.
TEST_F(CurrencyEditorTest, CurrencyEditorSavesEveryRateExactlyAndTheReopenedFileHoldsThemAll) {
    writeData("tlm_curr.txt",
              "UPDATED=Jun 29 2008\r\nUS Dollars, 1.0\r\nEuro, 1.25\r\nDust, 1.057e-26\r\n"
              "Yen, 0.01\r\n");
    runSteps({
        openCurrencyEditor,
        [](MemoryPlatform& p, Dialog& d) {
            pick(d, res::kEditorSourcePicker, L"Euro");
            ASSERT_TRUE(d.userClick(res::kEditorEdit));
            // With the twelve decimals used for Yen below, this rate would be written as zero, so
            // it has to be saved with an exponent instead.
            ASSERT_TRUE(d.userType(res::kEditorValueBox, L"1e-13"));
            ASSERT_TRUE(d.userClick(res::kEditorApply));
            // A huge rate leaves the name its room: no "at most 0 characters".
            ASSERT_TRUE(d.userClick(res::kEditorNew));
            ASSERT_TRUE(d.userType(res::kEditorNameBox, L"Big"));
            ASSERT_TRUE(d.userType(res::kEditorValueBox, L"1e308"));
            ASSERT_TRUE(d.userClick(res::kEditorApply));
            // Neither entry was refused: both rates are extreme, but a double holds them with all
            // their digits.
            EXPECT_EQ(newMessages(p), L"");
            p.queueAnswer(MessageAnswer::Yes);
            d.userCommand(res::kCmdOk);
        },
        [](MemoryPlatform& p, Dialog& d) {
            EXPECT_EQ(p.takeNewMessages().size(), 1u);  // the overwrite question only
            d.userCommand(res::kCmdEditCurrency);       // the editor again, on the saved file
        },
        [](MemoryPlatform&, Dialog& d) {
            // The reopened editor lists all five names in sorted order, although the file itself
            // has the baseline first.
            EXPECT_EQ(itemsOf(d, res::kEditorSourcePicker),
                      (Words{L"Big", L"Dust", L"Euro", L"US Dollars", L"Yen"}));
            // Nothing was edited in this second visit, so the editor closes without a question and
            // no answer is queued.
            d.userCommand(res::kCmdCancel);
        },
    });
    const std::string saved = readBytes(data / "tlm_curr.txt");
    // The old date line has been replaced by the day of the fixed clock.
    EXPECT_NE(saved.find("UPDATED=Mar 05 2024\r\n"), std::string::npos);
    // The writer chooses the form to suit the rate: an exponent for the extreme ones, twelve
    // decimals for Yen.
    EXPECT_NE(saved.find("Big, 1e+308\r\nDust, 1.057e-26\r\nEuro, 1e-13\r\n"
                         "Yen, 0.010000000000\r\n"),
              std::string::npos);
    CurrencyTable reread;
    // Reads with the program's own loader, which is given the folder and not the path of the file.
    ASSERT_EQ(loadCurrencyFile(data, reread).code, 0);
    std::vector<std::pair<std::wstring, double>> rows;
    for (const CurrencyRow& row : reread.rows()) {
        rows.emplace_back(row.name, row.rate);
    }
    // The rates are compared for exact equality on purpose: writing and reading a rate must give
    // back the same double, not just a close one.
    EXPECT_EQ(rows, (std::vector<std::pair<std::wstring, double>>{{L"US Dollars", 1.0},
                                                                  {L"Big", 1e308},
                                                                  {L"Dust", 1.057e-26},
                                                                  {L"Euro", 1e-13},
                                                                  {L"Yen", 0.01}}));
}

}  // namespace
}  // namespace tallimer::app::testing
