/*
 * Tests the custom conversion editor end to end against an in-memory platform. A test writes
 * tlm_cust.txt, passes runSteps a list of callbacks, and then compares the file's bytes or what
 * the converter shows. One callback issues the command that opens the editor, and the next one
 * receives the editor's dialog. Once the editor closes, the following callback gets the converter
 * again. Answers to questions are queued before the click or command that raises them, so the
 * order of those two lines matters throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "custom/custom_reader.h"
#include "custom/custom_writer.h"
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

// One expected row of a saved file. The fields stand in the order appendConversion takes them, so
// the brace lists in the tests read like file rows: source, factor, destination, comment.
struct Conversion {
    std::wstring source;
    double factor;
    std::wstring destination;
    std::wstring comment;
};

// Builds the expected file with the writer instead of spelling out its bytes, so these comparisons
// follow the writer's format. Rows go in exactly as given, so callers must list them in the order
// the editor saves them, sorted by source unit. The tests pass root as the folder and keep
// expected.txt out of the data folder they examine.
std::string writtenBytes(const fs::path& folder, const std::vector<Conversion>& conversions) {
    CustomTable table;
    for (const Conversion& c : conversions) {
        table.appendConversion(c.source, c.factor, c.destination, c.comment);
    }
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be used
    // in a function that returns a string.
    EXPECT_EQ(writeCustomFile(folder / "expected.txt", table).code, 0);
    return readBytes(folder / "expected.txt");
}

// Has the signature of a step so that it can stand directly in a runSteps list. The editor's
// controls can be examined from the next step on, not in this one.
void openCustomEditor(MemoryPlatform&, Dialog& dialog) {
    dialog.userCommand(res::kCmdEditCustom);
}

// Covers browsing, editing and saving in one pass. Browsing shows the factor and base unit in
// labels, while editing swaps in the boxes and hides the picker. The file changes only at Done,
// not at Apply.
TEST_F(AppTest, CustomEditorShowsConversionsBySourceUnitAndEditsInPlace) {
    writeCurrencyFile();  // no start-up message about missing currency data
    // Two decimals make the shown factor shorter than the stored one: 0.333333333333 appears as
    // 0.33. The Third row below depends on that difference.
    setNumber(L"Precision", 2);
    // The rows are deliberately out of order, and only the first has a comment. The picker must
    // therefore sort them itself to list A, Centimeter, Third.
    writeData("tlm_cust.txt",
              "Centimeter,100,Meter,Centimeter/Meter Conversion\r\nThird,0.333333333333,Whole\r\n"
              "A,2,B\r\n");
    const std::string before = readBytes(data / "tlm_cust.txt");
    runSteps({
        openCustomEditor,
        [&before, this](MemoryPlatform& p, Dialog& d) {
            ASSERT_EQ(d.templateId(), res::kDlgCustomEditor);
            EXPECT_TRUE(p.inputPanelShown());
            EXPECT_EQ(itemsOf(d, res::kEditorSourcePicker), (Words{L"A", L"Centimeter", L"Third"}));
            EXPECT_EQ(d.selection(res::kEditorSourcePicker), 0);
            EXPECT_EQ(d.text(res::kCustomFactorLabel), L"2.00");
            EXPECT_EQ(d.text(res::kCustomBaseUnitLabel), L"B");
            for (const int hidden :
                 {res::kEditorNameBox, res::kCustomBaseUnitBox, res::kEditorValueBox}) {
                EXPECT_FALSE(d.isVisible(hidden)) << hidden;
            }
            // The notes are disabled while browsing but still display the selected row's comment,
            // as the check after picking Centimeter shows.
            EXPECT_FALSE(d.isEnabled(res::kCustomNotes));
            pick(d, res::kEditorSourcePicker, L"Centimeter");
            EXPECT_EQ(d.text(res::kCustomFactorLabel), L"100.00");
            EXPECT_EQ(d.text(res::kCustomBaseUnitLabel), L"Meter");
            EXPECT_EQ(d.text(res::kCustomNotes), L"Centimeter/Meter Conversion");

            // Applying the shown one third without retyping stores 0.33.
            pick(d, res::kEditorSourcePicker, L"Third");
            ASSERT_TRUE(d.userClick(res::kEditorEdit));
            EXPECT_EQ(d.text(res::kEditorNameBox), L"Third");
            EXPECT_EQ(d.text(res::kCustomBaseUnitBox), L"Whole");
            EXPECT_EQ(d.text(res::kEditorValueBox), L"0.33");
            EXPECT_EQ(d.focus(), res::kEditorValueBox);
            EXPECT_FALSE(d.isVisible(res::kEditorSourcePicker));
            d.userCommand(res::kCmdOk);  // ignored while editing
            EXPECT_FALSE(d.ended());
            ASSERT_TRUE(d.userClick(res::kEditorApply));
            EXPECT_EQ(d.selection(res::kEditorSourcePicker), 0);  // back at the top
            EXPECT_EQ(readBytes(data / "tlm_cust.txt"), before);  // nothing saved yet
            // Done asks before it overwrites the file, and this Yes lets the save go ahead.
            p.queueAnswer(MessageAnswer::Yes);
            d.userCommand(res::kCmdOk);
        },
    });
    // The saved rows are in sorted order, no longer in the order of the original file. Third holds
    // 0.33 because Apply reads the text in the box, not the factor loaded earlier.
    EXPECT_EQ(readBytes(data / "tlm_cust.txt"),
              writtenBytes(root, {{L"A", 2, L"B", L""},
                                  {L"Centimeter", 100, L"Meter", L"Centimeter/Meter Conversion"},
                                  {L"Third", 0.33, L"Whole", L""}}));
}

TEST_F(AppTest, CustomEditorAddsAConversionAndTheCustomTabShowsItAfterDone) {
    writeCurrencyFile();  // no start-up message about missing currency data
    writeCustomFile();    // Centimeter -> Meter, A -> B
    // Chooses the Custom tab before the editor opens, so that the last step finds the converter
    // showing the conversions that were just saved.
    runSteps({
        [](MemoryPlatform&, Dialog& d) { chooseCategory(d, kCustomTab); },
        openCustomEditor,
        [](MemoryPlatform& p, Dialog& d) {
            ASSERT_TRUE(d.userClick(res::kEditorNew));
            EXPECT_EQ(d.focus(), res::kEditorNameBox);
            EXPECT_EQ(d.text(res::kEditorValueBox), L"0.0");
            ASSERT_TRUE(d.userType(res::kEditorNameBox, L"Inch"));
            ASSERT_TRUE(d.userType(res::kEditorValueBox, L"2.54"));
            ASSERT_TRUE(d.userType(res::kCustomBaseUnitBox, L"Centimeter"));
            ASSERT_TRUE(d.userType(res::kCustomNotes, L"Inch/cm"));
            ASSERT_TRUE(d.userClick(res::kEditorApply));
            EXPECT_EQ(itemsOf(d, res::kEditorSourcePicker), (Words{L"A", L"Centimeter", L"Inch"}));
            p.queueAnswer(MessageAnswer::Yes);
            d.userCommand(res::kCmdOk);
        },
        [](MemoryPlatform&, Dialog& d) {
            ASSERT_EQ(d.templateId(), res::kDlgConverter);
            // The file's order now: sorted by source unit, each with its reverse.
            EXPECT_EQ(itemsOf(d, res::kSourcePicker),
                      (Words{L"A", L"B", L"Centimeter", L"Meter", L"Inch", L"Centimeter"}));
            EXPECT_EQ(d.selection(res::kSourcePicker), 0);
            EXPECT_EQ(d.text(res::kCustomTarget), L"B");
        },
    });
    EXPECT_EQ(readBytes(data / "tlm_cust.txt"),
              writtenBytes(root, {{L"A", 2, L"B", L""},
                                  {L"Centimeter", 100, L"Meter", L"Centimeter/Meter Conversion"},
                                  {L"Inch", 2.54, L"Centimeter", L"Inch/cm"}}));
}

// Each row of the table below breaks one rule for the texts, and each must produce one message and
// leave the entry open. The file must be byte for byte the same at the end.
TEST_F(AppTest, CustomEditorRefusesTextsTheFileCannotHoldBeforeAnythingChanges) {
    writeCurrencyFile();  // no start-up message about missing currency data
    writeCustomFile();
    const std::string before = readBytes(data / "tlm_cust.txt");
    runSteps({
        openCustomEditor,
        [](MemoryPlatform& p, Dialog& d) {
            ASSERT_TRUE(d.userClick(res::kEditorNew));
            struct Typed {
                const wchar_t* source;
                const wchar_t* base;
                const wchar_t* notes;
            };
            // The order matters, since the message checks below use the row number. In turn: no
            // source, no base unit, a source starting with two slashes, a comma in a name, a
            // semicolon in the notes, a note of 93 characters, and control characters in a name.
            const Typed refused[] = {
                {L"", L"B", L""},
                {L"A", L"", L""},
                {L"//Hidden", L"B", L""},
                {L"Feet, US", L"B", L""},
                {L"Feet", L"B", L"one;two"},
                {L"Feet", L"B",
                 L"a note of more than seventy-nine characters, which the file "
                 L"cannot hold in one of its records"},
                {L"Feet", L"Ctl\x01\x1b[31mRed", L""},
            };
            // The factor is valid and stays in place for the whole loop, so a refusal can only
            // come from the texts.
            ASSERT_TRUE(d.userType(res::kEditorValueBox, L"0.3048"));
            for (const Typed& typed : refused) {
                ASSERT_TRUE(d.userType(res::kEditorNameBox, typed.source));
                ASSERT_TRUE(d.userType(res::kCustomBaseUnitBox, typed.base));
                ASSERT_TRUE(d.userType(res::kCustomNotes, typed.notes));
                ASSERT_TRUE(d.userClick(res::kEditorApply));
                EXPECT_TRUE(d.isVisible(res::kEditorNameBox));  // still entering
            }
            const std::vector<platform::MessageRecord> boxes = p.takeNewMessages();
            // Seven refused rows must give exactly seven messages. The check is fatal because the
            // lines after it index up to boxes[6].
            ASSERT_EQ(boxes.size(), std::size(refused));
            EXPECT_EQ(boxes[0].text, L"Please enter both a source and base unit name.");
            EXPECT_EQ(boxes[1].text, boxes[0].text);
            EXPECT_EQ(boxes[6].text,
                      L"Unit names may not contain control characters.  Please remove them.");
            for (const platform::MessageRecord& box : boxes) {
                EXPECT_EQ(box.caption, L"TLM");
                EXPECT_EQ(box.icon, platform::MessageIcon::Exclamation);
            }
            // The entry has to be left before Done, because Done is ignored while one is being
            // edited.
            ASSERT_TRUE(d.userClick(res::kEditorDiscard));
            EXPECT_EQ(itemsOf(d, res::kEditorSourcePicker), (Words{L"A", L"Centimeter"}));
            d.userCommand(res::kCmdOk);  // nothing changed: closes without a question
        },
        [](MemoryPlatform& p, Dialog& d) {
            EXPECT_EQ(d.templateId(), res::kDlgConverter);
            // The refusals were already taken in the step before, so an empty result means that
            // closing the editor raised no message of its own.
            EXPECT_EQ(newMessages(p), L"");
        },
    });
    EXPECT_EQ(readBytes(data / "tlm_cust.txt"), before);
}

// Runs the same refusals twice, once for a new conversion and once for an existing one, because
// both go through Apply. Neither may leave a change behind, so Done closes without asking.
TEST_F(AppTest, CustomEditorRefusesEveryFactorTheFileCannotHoldAndKeepsTheEntry) {
    writeCurrencyFile();  // no start-up message about missing currency data
    setNumber(L"Precision", 2);
    // With two decimals, 0.0001 would round to 0.00. The editor shows a marker text for it
    // instead, which the second half of the test tries to apply.
    writeData("tlm_cust.txt", "A,2,B\r\nTiny,0.0001,Huge\r\n");
    const std::string before = readBytes(data / "tlm_cust.txt");
    runSteps({
        openCustomEditor,
        [](MemoryPlatform& p, Dialog& d) {
            ASSERT_TRUE(d.userClick(res::kEditorNew));
            ASSERT_TRUE(d.userType(res::kEditorNameBox, L"Inch"));
            ASSERT_TRUE(d.userType(res::kCustomBaseUnitBox, L"Centimeter"));
            ASSERT_TRUE(d.userClick(res::kEditorApply));  // the untouched "0.0"
            // newMessages joins caption and text with a bar and ends each message with a line
            // break, so this comparison also proves that there was only one message.
            EXPECT_EQ(newMessages(p), L"TLM|Please enter a number greater than 0.\n");
            expectEveryUnstorableValueRefused(p, d);
            ASSERT_TRUE(d.userClick(res::kEditorDiscard));
            // A factor shown as "# too small" is no number to apply.
            pick(d, res::kEditorSourcePicker, L"Tiny");
            ASSERT_TRUE(d.userClick(res::kEditorEdit));
            EXPECT_EQ(d.text(res::kEditorValueBox), L"# too small");
            ASSERT_TRUE(d.userClick(res::kEditorApply));
            // The marker text is not a number at all, so the message differs from the one for 0.0,
            // which is a number but not greater than 0.
            EXPECT_EQ(newMessages(p), L"TLM|Please enter a number.\n");
            expectEveryUnstorableValueRefused(p, d);
            ASSERT_TRUE(d.userClick(res::kEditorDiscard));
            d.userCommand(res::kCmdOk);  // nothing changed: closes without a question
        },
        backOnTheConverterWithoutMessages,
    });
    EXPECT_EQ(readBytes(data / "tlm_cust.txt"), before);
}

// Guards against rewriting rows nobody edited. With twelve decimals, 1.057e-26 would become
// 0.000000000000 and the conversion would be lost, so untouched rows must keep the text they were
// read with.
TEST_F(AppTest, CustomEditorKeepsSmallFactorsOfConversionsNotTouchedAndTheReopenedFileHasThem) {
    writeCurrencyFile();  // no start-up message about missing currency data
    writeData("tlm_cust.txt",
              "Angstrom,1.057e-26,Lightyear,x\r\nElectronvolt,1.602176634e-19,Joule,eV\r\n"
              "Inch,2.54,Centimeter,x\r\n");
    runSteps({
        openCustomEditor,
        [](MemoryPlatform& p, Dialog& d) {
            pick(d, res::kEditorSourcePicker, L"Inch");
            ASSERT_TRUE(d.userClick(res::kEditorEdit));
            ASSERT_TRUE(d.userType(res::kEditorValueBox, L"2.5"));
            ASSERT_TRUE(d.userClick(res::kEditorApply));
            p.queueAnswer(MessageAnswer::Yes);
            d.userCommand(res::kCmdOk);
        },
        [](MemoryPlatform& p, Dialog& d) {
            EXPECT_EQ(p.takeNewMessages().size(), 1u);  // the overwrite question only
            d.userCommand(res::kCmdEditCustom);         // the editor again, on the saved file
        },
        [](MemoryPlatform&, Dialog& d) {
            EXPECT_EQ(itemsOf(d, res::kEditorSourcePicker),
                      (Words{L"Angstrom", L"Electronvolt", L"Inch"}));
            d.userCommand(res::kCmdCancel);
        },
    });
    // The untouched rows keep their text; the edited one has the usual twelve decimals.
    EXPECT_EQ(readBytes(data / "tlm_cust.txt").substr(CustomFileWriter::kHeaderBytes),
              "Angstrom,1.057e-26,Lightyear,x\r\n"
              "Electronvolt,1.602176634e-19,Joule,eV\r\n"
              "Inch,2.500000000000,Centimeter,x\r\n"
              "\r\n\r\n");
    CustomTable reread;
    ASSERT_TRUE(loadCustomFile(data, reread).ok());
    // Each of the three rows is loaded together with its reverse, which makes six entries. The
    // conversions as written are therefore at 0, 2 and 4, with their reverses between them.
    ASSERT_EQ(reread.count(), 6);
    // Exact comparison is intended: the text in the file is the same decimal number as the literal
    // here, so both must give the same double.
    EXPECT_EQ(reread.entryAt(0)->factor, 1.057e-26);
    EXPECT_EQ(reread.entryAt(2)->factor, 1.602176634e-19);
    EXPECT_EQ(reread.entryAt(4)->factor, 2.5);
}

// Deletes both conversions one after the other and saves the empty table. That must remove the
// file, not leave one without records, and the converter must cope with having nothing to show.
TEST_F(AppTest, CustomEditorDeletingEverythingRemovesTheFile) {
    writeCurrencyFile();  // no start-up message about missing currency data
    writeCustomFile();
    runSteps({
        [](MemoryPlatform&, Dialog& d) { chooseCategory(d, kCustomTab); },
        openCustomEditor,
        [](MemoryPlatform& p, Dialog& d) {
            p.queueAnswer(MessageAnswer::Yes);
            ASSERT_TRUE(d.userClick(res::kEditorDelete));
            EXPECT_EQ(newMessages(p),
                      L"TLM|Are you sure you want to permanently remove the A conversion?\n");
            p.queueAnswer(MessageAnswer::Yes);
            // No row is picked between the two deletions, so this one relies on the editor having
            // selected the remaining conversion by itself.
            ASSERT_TRUE(d.userClick(res::kEditorDelete));
            EXPECT_EQ(d.itemCount(res::kEditorSourcePicker), 0);
            // With no row left, the label falls back to 0.0, and Edit and Delete are disabled
            // because they would have nothing to act on.
            EXPECT_EQ(d.text(res::kCustomFactorLabel), L"0.0");
            EXPECT_FALSE(d.isEnabled(res::kEditorEdit));
            EXPECT_FALSE(d.isEnabled(res::kEditorDelete));
            p.queueAnswer(MessageAnswer::Yes);
            d.userCommand(res::kCmdOk);
        },
        [](MemoryPlatform&, Dialog& d) {
            EXPECT_EQ(d.itemCount(res::kSourcePicker), 0);
            EXPECT_FALSE(d.isEnabled(res::kSourcePicker));
            EXPECT_EQ(d.text(res::kCustomTarget), L"");
        },
    });
    EXPECT_FALSE(fs::exists(data / "tlm_cust.txt"));
}

TEST_F(AppTest, CustomEditorCancelDiscardsAndAFailedSaveKeepsTheOldFile) {
    writeCurrencyFile();  // no start-up message about missing currency data
    writeCustomFile();
    const std::string before = readBytes(data / "tlm_cust.txt");
    // Makes a step that deletes the first conversion and then closes the editor with the given
    // command. The first Yes confirms the deletion, the second answers the question asked on
    // closing: discard for Cancel, save for Done. The command is captured by value because this
    // function has returned by the time the step runs.
    const auto deleteFirstThen = [](int command) {
        return [command](MemoryPlatform& p, Dialog& d) {
            p.queueAnswer(MessageAnswer::Yes);
            ASSERT_TRUE(d.userClick(res::kEditorDelete));
            p.queueAnswer(MessageAnswer::Yes);
            d.userCommand(command);
        };
    };
    runSteps({
        [](MemoryPlatform&, Dialog& d) { chooseCategory(d, kCustomTab); },
        openCustomEditor,
        deleteFirstThen(res::kCmdCancel),
        [](MemoryPlatform& p, Dialog& d) {
            EXPECT_EQ(newMessages(p),
                      L"TLM|Are you sure you want to permanently remove the A conversion?\n"
                      L"TLM|You have made changes to your custom settings.  Are you sure you want "
                      L"to discard them?\n");
            // The names are in the file's own order, Centimeter before A, which shows that the
            // converter still has the old conversions and not the editor's sorted list.
            EXPECT_EQ(itemsOf(d, res::kSourcePicker), (Words{L"Centimeter", L"Meter", L"A", L"B"}));
        },
    });
    {
        // Makes creating the output fail with a permission error. The fault lasts only for this
        // block, so it covers the save and is gone before the file is read back.
        ScopedWriteFault fault({WriteFaultStep::Create, 0, EACCES});
        runSteps({
            openCustomEditor,
            deleteFirstThen(res::kCmdOk),
            [](MemoryPlatform& p, Dialog&) {
                const std::vector<platform::MessageRecord> boxes = p.takeNewMessages();
                ASSERT_FALSE(boxes.empty());
                // Looks at the last message only, because the questions about deleting and saving
                // come before the write error.
                EXPECT_EQ(boxes.back().text, L"Unable to open custom file for writing.");
                EXPECT_EQ(boxes.back().caption, L"TLM");
            },
        });
    }
    EXPECT_EQ(readBytes(data / "tlm_cust.txt"), before);
}

TEST_F(AppTest, CustomEditorKeysApplyDiscardAndCloseButLeaveButtonsAndNotesAlone) {
    writeCurrencyFile();  // no start-up message about missing currency data
    writeCustomFile();
    // Builds a key press with an explicit focus, so a test can say which control the key is aimed
    // at without moving the focus there first.
    const auto key = [](platform::NamedKey named, int focus) {
        platform::KeyPress press;
        press.key = named;
        press.focus = focus;
        return press;
    };
    runSteps({
        openCustomEditor,
        [&key](MemoryPlatform& p, Dialog& d) {
            ASSERT_TRUE(d.userClick(res::kEditorNew));
            ASSERT_TRUE(d.userType(res::kEditorNameBox, L"Inch"));
            ASSERT_TRUE(d.userType(res::kCustomBaseUnitBox, L"Centimeter"));
            ASSERT_TRUE(d.userType(res::kEditorValueBox, L"2.54"));
            // Enter on a button or in the notes stays with that control.
            EXPECT_FALSE(d.userKey(key(platform::NamedKey::Enter, res::kEditorApply)));
            EXPECT_FALSE(d.userKey(key(platform::NamedKey::Enter, res::kCustomNotes)));
            EXPECT_TRUE(d.userKey(key(platform::NamedKey::Enter, res::kEditorValueBox)));
            EXPECT_EQ(itemsOf(d, res::kEditorSourcePicker), (Words{L"A", L"Centimeter", L"Inch"}));
            ASSERT_TRUE(d.userClick(res::kEditorNew));
            EXPECT_TRUE(d.userKey(key(platform::NamedKey::Escape, res::kEditorNameBox)));
            EXPECT_TRUE(d.isVisible(res::kEditorSourcePicker));  // discarded
            // The Inch row applied above is still unsaved, so this second Escape, pressed while
            // browsing, brings up the discard question and needs an answer.
            p.queueAnswer(MessageAnswer::Yes);
            EXPECT_TRUE(d.userKey(key(platform::NamedKey::Escape, res::kEditorSourcePicker)));
            EXPECT_TRUE(d.ended());
        },
    });
}

// Opens the editor on unusual files and counts the rows it lists. Nothing is changed, so Cancel
// needs no queued answer.
TEST_F(AppTest, CustomEditorOpensHugeDuplicateAndNonUtf8Files) {
    writeCurrencyFile();  // no start-up message about missing currency data
    std::string huge;
    for (int i = 0; i < 10000; ++i) {
        huge += "U" + std::to_string(i) + ",2,V\r\n";
    }
    // Each file is paired with the number of rows expected. The two A rows must both be listed,
    // not merged. The byte 0xDF followed by a comma is not valid UTF-8, yet its row must still
    // load. An empty file gives an empty list.
    const std::pair<std::string, int> files[] = {
        {huge, 10000},
        {"A,2,B\r\nA,3,C\r\n", 2},
        {"Fu\xdf,0.3048,Meter\r\n", 1},
        {"", 0},
    };
    for (const auto& [file, count] : files) {
        writeData("tlm_cust.txt", file);
        runSteps({
            openCustomEditor,
            [items = count](MemoryPlatform&, Dialog& d) {
                ASSERT_EQ(d.templateId(), res::kDlgCustomEditor);
                EXPECT_EQ(d.itemCount(res::kEditorSourcePicker), items);
                d.userCommand(res::kCmdCancel);
            },
        });
    }
}

}  // namespace
}  // namespace tallimer::app::testing
