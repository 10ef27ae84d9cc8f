// The editors never write over a data file another program changed while they were open
// without asking, and do what the answer says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/ids.h"
#include "tests/app/app_fixture.h"
#include "tests/app/editors/editor_test_helpers.h"

namespace tallimer::app::testing {
namespace {

namespace res = resources;
using platform::Dialog;
using platform::MemoryPlatform;
using platform::MessageAnswer;
using Step = AppTest::Step;

// Describes one editor so that a single test can run the same steps on each. The outside text must
// not contain the edited text, otherwise finding it in the saved file would not prove whose
// version won. The string views refer to literals, which outlive the table.
struct EditorCase {
    std::string_view file;
    int command;               // opens the editor
    Step edit;                 // one change, ending in browsing
    std::string_view outside;  // what another program saves meanwhile
    std::string_view edited;   // a line only the editor's change writes
    bool asksBeforeSaving;     // Done asks the editor's own question first
    int tab;                   // where the converter shows the file's names...
    int picker;                // ...and in which picker
    // The picker's entries after a reload, in picker order. They can include names that are not in
    // the file as such, like the reverse of a custom conversion or the No VAT entry.
    std::vector<std::wstring> namesFromOutside;
};

// Built on the first call and kept until the program ends, so the returned reference stays valid
// for the loops that use it.
const std::vector<EditorCase>& editorCases() {
    static const std::vector<EditorCase> cases = {
        {"tlm_curr.txt",
         res::kCmdEditCurrency,
         [](MemoryPlatform&, Dialog& d) {
             pick(d, res::kEditorSourcePicker, L"Euro");
             // With US Dollars as the base, 1.47 reaches the file unchanged as the Euro line. The
             // outside version has 1.5 there, so the two can be told apart.
             pick(d, res::kCurrencyBasePicker, L"US Dollars");
             ASSERT_TRUE(d.userClick(res::kEditorEdit));
             ASSERT_TRUE(d.userType(res::kEditorValueBox, L"1.47"));
             ASSERT_TRUE(d.userClick(res::kEditorApply));
         },
         "UPDATED=Feb 03 2021\r\nUS Dollars, 1.0\r\nPound, 2.0\r\nEuro, 1.5\r\n",
         "Euro, 1.470000000000",
         true,
         kCurrencyTab,
         res::kSourcePicker,
         {L"US Dollars", L"Pound", L"Euro"}},
        {"tlm_cust.txt",
         res::kCmdEditCustom,
         [](MemoryPlatform&, Dialog& d) {
             ASSERT_TRUE(d.userClick(res::kEditorNew));
             ASSERT_TRUE(d.userType(res::kEditorNameBox, L"Foot"));
             ASSERT_TRUE(d.userType(res::kEditorValueBox, L"12"));
             ASSERT_TRUE(d.userType(res::kCustomBaseUnitBox, L"Inch"));
             ASSERT_TRUE(d.userClick(res::kEditorApply));
         },
         "Inch,2.54,Centimeter\r\n",
         "Foot,",
         true,
         kCustomTab,
         res::kSourcePicker,
         {L"Inch", L"Centimeter"}},
        {"vat.txt",
         res::kCmdEditVat,
         [](MemoryPlatform&, Dialog& d) {
             ASSERT_TRUE(d.userClick(res::kVatNew));
             ASSERT_TRUE(d.userType(res::kVatNameBox, L"Zero"));
             // Zero is a valid percentage here, unlike a custom factor, which must be greater than
             // 0.
             ASSERT_TRUE(d.userType(res::kVatPercentBox, L"0"));
             ASSERT_TRUE(d.userClick(res::kVatApply));
         },
         "Reduced=5\r\nStandard=20\r\n",
         "Zero=0",
         false,
         kCurrencyTab,
         res::kVatPicker,
         {L"No VAT", L"Reduced", L"Standard"}},
    };
    return cases;
}

// The three situations tried for each editor. KeepMine answers Yes to the question about the
// changed file, TakeTheirs answers No, and Unchanged must not raise that question at all.
enum class Outside { Unchanged, ChangedKeepMine, ChangedTakeTheirs };

// Runs three editors through three situations, nine rounds in total. In each one the editor opens,
// makes its change, the file may be replaced behind its back, and only then comes Done.
TEST_F(AppTest, EditorsAskBeforeWritingOverAFileAnotherProgramChangedAndDoAsAnswered) {
    for (const EditorCase& editor : editorCases()) {
        for (const Outside outside :
             {Outside::Unchanged, Outside::ChangedKeepMine, Outside::ChangedTakeTheirs}) {
            SCOPED_TRACE(std::string(editor.file) + " case " +
                         std::to_string(static_cast<int>(outside)));
            // All three files are written again in each round, because the round before may have
            // left an edited or replaced file behind.
            writeCurrencyFile();  // US Dollars, Euro, Yen
            writeCustomFile();    // Centimeter -> Meter, A -> B
            writeData("vat.txt", "Standard=17.5\r\n");
            const bool changed = outside != Outside::Unchanged;
            runSteps({
                [&](MemoryPlatform&, Dialog& d) { d.userCommand(editor.command); },
                editor.edit,
                [&](MemoryPlatform&, Dialog&) {
                    // The replacement has to happen after the editor has opened and before Done,
                    // since that is the gap in which another program's save could be overwritten.
                    if (changed) {
                        replaceDataFromOutside(editor.file, editor.outside);
                    }
                },
                [&](MemoryPlatform& p, Dialog& d) {
                    // Drops whatever was shown up to now, so that the count in the next step
                    // covers only the messages raised by Done.
                    p.takeNewMessages();
                    // The answers are queued in the order the questions appear: first the editor's
                    // own, then the one about the changed file. Swapping them would give
                    // TakeTheirs a No to the wrong question.
                    if (editor.asksBeforeSaving) {
                        p.queueAnswer(MessageAnswer::Yes);
                    }
                    if (changed) {
                        p.queueAnswer(outside == Outside::ChangedKeepMine ? MessageAnswer::Yes
                                                                          : MessageAnswer::No);
                    }
                    d.userCommand(res::kCmdOk);
                },
                [&](MemoryPlatform& p, Dialog& d) {
                    ASSERT_EQ(d.templateId(), res::kDlgConverter);
                    // No answer may be left over, because that would mean an expected question was
                    // never asked.
                    EXPECT_EQ(p.queuedAnswers(), 0u);
                    const std::vector<platform::MessageRecord> shown = p.takeNewMessages();
                    // For example, a changed currency file gives 1 + 1 = 2 messages, a changed VAT
                    // file gives 0 + 1 = 1, and an unchanged VAT file gives none.
                    ASSERT_EQ(shown.size(),
                              (editor.asksBeforeSaving ? 1u : 0u) + (changed ? 1 : 0));
                    if (changed) {
                        const platform::MessageRecord& question = shown.back();
                        // Widening character by character is enough because the file names in the
                        // table are plain ASCII.
                        const std::wstring file(editor.file.begin(), editor.file.end());
                        EXPECT_EQ(question.text,
                                  file +
                                      L" was changed by another program. Reload it and lose "
                                      L"your changes, or keep your changes and overwrite it?");
                        EXPECT_EQ(question.caption, L"TLM");
                        EXPECT_EQ(question.buttons, platform::MessageButtons::YesNo);
                        EXPECT_EQ(question.icon, platform::MessageIcon::Exclamation);
                        EXPECT_EQ(question.detail, L"Yes keeps your changes and overwrites " +
                                                       file +
                                                       L". No reloads it, and your changes are "
                                                       L"lost.");
                    }
                    // Taking the other version must also reach the converter, so the names are
                    // checked on screen as well as in the file.
                    if (outside == Outside::ChangedTakeTheirs) {
                        chooseCategory(d, editor.tab);
                        EXPECT_EQ(itemsOf(d, editor.picker), editor.namesFromOutside);
                    }
                },
            });
            const std::string saved = readBytes(data / editor.file);
            // A reload must leave the other program's file exactly as it was, so the whole content
            // is compared. After a save it is enough to find the line that only the editor's
            // change can have written.
            if (outside == Outside::ChangedTakeTheirs) {
                EXPECT_EQ(saved, editor.outside);
            } else {
                EXPECT_NE(saved.find(editor.edited), std::string::npos) << saved;
            }
        }
    }
}

}  // namespace
}  // namespace tallimer::app::testing
