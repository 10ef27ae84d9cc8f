/*
 * Runs the VAT editor from the converter screen and compares the list on screen, the messages and
 * the bytes of vat.txt. A test writes the file first, then hands runSteps a chain of steps: one
 * step opens the editor, the next works in it, and a later one looks at the converter after the
 * editor has closed. The checks on the file come after runSteps, when the session has ended.
 * Together the tests cover the order of the entry checks, saving on OK, restoring on Cancel, and a
 * save that fails.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "app/converter/converter_screen.h"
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

// The entries are out of name order and a comment line comes first, so a rewrite by the editor
// shows in the bytes: it would sort the names and drop the comment.
constexpr std::string_view kVatFile = ";rates\r\nStandard=17.5\r\nReduced=5\r\nZero=0\r\n";

// Has the parameters of a step, so it can stand by name in a runSteps list; the platform is not
// needed.
void openVatEditor(MemoryPlatform&, Dialog& dialog) {
    dialog.userCommand(res::kCmdEditVat);
}

// The click on Apply counts as done even when the editor refuses the entry. Several bad entries
// can therefore follow each other, with their messages collected afterwards.
void enter(Dialog& d, std::wstring_view name, std::wstring_view percent) {
    ASSERT_TRUE(d.userType(res::kVatNameBox, name));
    ASSERT_TRUE(d.userType(res::kVatPercentBox, percent));
    ASSERT_TRUE(d.userClick(res::kVatApply));
}

TEST_F(AppTest, VatEditorChecksInOrderStoresTheTypedTextAndSavesSortedOnOk) {
    writeCurrencyFile();  // no start-up message about missing currency data
    writeData("vat.txt", kVatFile);
    runSteps({
        [](MemoryPlatform& p, Dialog& d) {
            chooseCategory(d, kCurrencyTab);
            ASSERT_TRUE(d.userSelect(res::kVatPicker, 1));  // a rate the list will not keep
            ASSERT_TRUE(d.userType(res::kValueBox, L"10"));
            openVatEditor(p, d);
        },
        [](MemoryPlatform& p, Dialog& d) {
            ASSERT_EQ(d.templateId(), res::kDlgVatEditor);
            ASSERT_NE(d.menuBar(), nullptr);
            EXPECT_EQ(d.menuBar()->resourceId(), res::kMenuBarOkCancel);
            // Sorted by name, although the file has Standard first.
            EXPECT_EQ(itemsOf(d, res::kVatNamePicker), (Words{L"Reduced", L"Standard", L"Zero"}));
            EXPECT_EQ(d.selection(res::kVatNamePicker), 0);
            EXPECT_EQ(d.text(res::kVatPercentBox), L"5");
            // The percentage can be read but not typed into until New or Edit is clicked.
            EXPECT_FALSE(d.isEnabled(res::kVatPercentBox));
            pick(d, res::kVatNamePicker, L"Standard");
            EXPECT_EQ(d.text(res::kVatPercentBox), L"17.5");

            // New puts the name box in the place of the name picker.
            ASSERT_TRUE(d.userClick(res::kVatNew));
            EXPECT_TRUE(d.isVisible(res::kVatNameBox));
            EXPECT_FALSE(d.isVisible(res::kVatNamePicker));
            EXPECT_EQ(d.text(res::kVatPercentBox), L"0");
            // The first two entries each break two rules, which shows the order of the checks: an
            // empty name with 150 gets just the name message, and "A=B" with 100.5 gets just the
            // range message. Once the percentage is 20, the same "A=B" is refused for its "=". A
            // refused entry stays open, so the next call types over it.
            enter(d, L"", L"150");           // the name is checked first
            enter(d, L"A=B", L"100.5");      // then the range
            enter(d, L"Standard", L"20");    // then a name already there
            enter(d, L"A=B", L"20");         // then "="
            enter(d, L";Hidden", L"20");     // a comment line in the file
            enter(d, L"Luxury", L"twenty");  // no number at all
            EXPECT_EQ(newMessages(p),
                      L"Error|Please enter a name for this VAT value\n"
                      L"Error|Please enter a VAT value between 0 and 100 percent\n"
                      L"Error|This VAT value already exists.  Please choose another name\n"
                      L"Error|The VAT name may not contain the character '='\n"
                      L"TLM|A VAT name may not begin with \";\", and neither the name nor the "
                      L"percentage may contain a line break.  Please change them.\n"
                      L"TLM|Please enter a number.\n");
            d.userCommand(res::kCmdOk);  // waits for Apply or Discard
            EXPECT_FALSE(d.ended());
            enter(d, L"Luxury", L"25.0");
            EXPECT_EQ(itemsOf(d, res::kVatNamePicker),
                      (Words{L"Luxury", L"Reduced", L"Standard", L"Zero"}));
            // The box shows the number without its trailing zero, while the stored text remains
            // "25.0", as the file check at the end confirms.
            EXPECT_EQ(d.text(res::kVatPercentBox), L"25");

            // Changing an entry may take a name another entry has; 100 is allowed.
            pick(d, res::kVatNamePicker, L"Zero");
            ASSERT_TRUE(d.userClick(res::kVatEdit));
            EXPECT_EQ(d.text(res::kVatNameBox), L"Zero");
            enter(d, L"10% Full", L"100");
            EXPECT_EQ(newMessages(p), L"");
            d.userCommand(res::kCmdOk);
        },
        [](MemoryPlatform&, Dialog& d) {
            ASSERT_EQ(d.templateId(), res::kDlgConverter);
            // "10% Full" is placed by "Full", so it comes before "Luxury". Zero is gone because
            // the edit renamed that entry instead of adding one.
            EXPECT_EQ(itemsOf(d, res::kVatPicker),
                      (Words{L"No VAT", L"10% Full", L"Luxury", L"Reduced", L"Standard"}));
            // Position 1 was selected before the edit. Keeping that number would now select "10%
            // Full", a different rate, so the choice goes back to "No VAT".
            EXPECT_EQ(d.selection(res::kVatPicker), 0);
            EXPECT_EQ(screenOf(d).state().vatChoice(), 0);
            // Without VAT the two results have to be the same text.
            EXPECT_EQ(d.text(res::kVatResult), d.text(res::kResult));
        },
    });
    // Sorted by name without leading digits and punctuation; the typed 25.0 kept as typed.
    EXPECT_EQ(readBytes(data / "vat.txt"),
              "10% Full=100\r\nLuxury=25.0\r\nReduced=5\r\nStandard=17.5\r\n");
}

TEST_F(AppTest, VatEditorCancelAfterChangesAsksAndRestoresTheList) {
    writeCurrencyFile();  // no start-up message about missing currency data
    writeData("vat.txt", kVatFile);
    runSteps({
        openVatEditor,
        [](MemoryPlatform& p, Dialog& d) {
            ASSERT_TRUE(d.userClick(res::kVatDelete));  // no question
            EXPECT_EQ(itemsOf(d, res::kVatNamePicker), (Words{L"Standard", L"Zero"}));
            // The answer has to be queued before the command, since the question is asked and
            // answered while Cancel is handled. No keeps the editor open with the deletion still
            // pending.
            p.queueAnswer(MessageAnswer::No);
            d.userCommand(res::kCmdCancel);
            EXPECT_FALSE(d.ended());
            const std::vector<platform::MessageRecord> boxes = p.takeNewMessages();
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].caption, L"Cancel Edit");
            EXPECT_EQ(boxes[0].text, L"Are you sure you want to discard your changes?");
            EXPECT_EQ(boxes[0].icon, platform::MessageIcon::Information);
            // Yes closes the editor and drops the deletion.
            p.queueAnswer(MessageAnswer::Yes);
            d.userCommand(res::kCmdCancel);
        },
        // The list is whole again: a second visit shows every entry.
        openVatEditor,
        [](MemoryPlatform&, Dialog& d) {
            EXPECT_EQ(itemsOf(d, res::kVatNamePicker), (Words{L"Reduced", L"Standard", L"Zero"}));
            d.userCommand(res::kCmdOk);  // no change: the file is not rewritten
        },
    });
    // Equal bytes prove that neither visit saved: a save would have removed the comment line and
    // put Reduced first.
    EXPECT_EQ(readBytes(data / "vat.txt"), kVatFile);
}

// Covers both ends of a deletion: with the save failing the old file has to stay, and with the
// save working the emptied list has to reach the disk.
TEST_F(AppTest, VatEditorDeletingEveryEntryAndAFailedSave) {
    writeCurrencyFile();  // no start-up message about missing currency data
    writeData("vat.txt", "A=1\r\n");
    run();  // the settings key exists, so only the saves of this session meet the fault
    {
        // The fault is meant for this block alone; the second runSteps below has to be able to
        // save.
        ScopedWriteFault fault({WriteFaultStep::Create, 0, EACCES});
        runSteps({
            openVatEditor,
            [this](MemoryPlatform& p, Dialog& d) {
                ASSERT_TRUE(d.userClick(res::kVatDelete));
                EXPECT_EQ(d.itemCount(res::kVatNamePicker), 0);
                ASSERT_TRUE(d.userClick(res::kVatEdit));  // nothing to edit: nothing happens
                EXPECT_FALSE(d.isVisible(res::kVatNameBox));
                d.userCommand(res::kCmdOk);
                // newMessages joins all boxes since the last call, so this also proves that the
                // deletion and the idle Edit click showed none.
                EXPECT_EQ(newMessages(p), L"Error|Tallimer was unable to write the file " +
                                              (data / "vat.txt").wstring() + L"\n");
            },
        });
    }
    // The deletion existed in that session alone, so the next one finds the entry again and can
    // delete it.
    EXPECT_EQ(readBytes(data / "vat.txt"), "A=1\r\n");
    runSteps({
        openVatEditor,
        [](MemoryPlatform&, Dialog& d) {
            ASSERT_TRUE(d.userClick(res::kVatDelete));
            d.userCommand(res::kCmdOk);
        },
        [](MemoryPlatform&, Dialog& d) {
            EXPECT_EQ(itemsOf(d, res::kVatPicker), (Words{L"No VAT"}));
        },
    });
    // With the last entry gone nothing is written, not even an empty line.
    EXPECT_EQ(readBytes(data / "vat.txt"), "");
}

}  // namespace
}  // namespace tallimer::app::testing
