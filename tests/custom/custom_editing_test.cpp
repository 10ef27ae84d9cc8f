/*
 * Covers what the custom conversion editor relies on: showing a factor, listing conversions for
 * the picker, refusing text the file format cannot hold, and saving. The save tests build a table,
 * write it with a list of forward entry indexes that sets the order, and then compare the bytes on
 * disk or load them again. Failures are forced with scoped write faults or by changing the file
 * behind the table's back, and the old or foreign file must then still be there unchanged.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

#include "custom/custom_editor_save.h"
#include "custom/custom_factor.h"
#include "custom/custom_pairs.h"
#include "custom/custom_reader.h"
#include "custom/custom_text_check.h"
#include "custom/custom_writer.h"
#include "storage/atomic_file.h"
#include "tests/storage/test_files.h"

namespace tallimer {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

TEST(CustomFactor, ShowsTheFactorWithTheDecimalPlacesOrSaysWhyNot) {
    struct Case {
        double factor;
        int precision;
        const wchar_t* shown;
    };
    // A factor below the last shown place is refused, since 0.04 at one place would look like
    // zero; a true zero is shown as 0.0. The upper limit goes by length: 999999999999999.00 has 18
    // characters and fits, while -1000000000000000.00 has 20 and does not.
    const Case cases[] = {
        {2.5, 1, L"2.5"},
        {0.25, 1, L"0.3"},  // the nudge decides the half-way case upwards
        {0.04, 1, L"# too small"},
        {0.0, 1, L"0.0"},
        {1.0 / 3.0, 2, L"0.33"},
        {0.01, 2, L"0.01"},  // exactly 10^-p is still shown
        {-2.5, 1, L"-2.5"},
        {100.0, 5, L"100.00000"},
        {999999999999999.0, 2, L"999999999999999.00"},
        {1e16, 2, L"# too large"},
        {-1e15, 2, L"# too large"},  // the sign counts as a character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatFactor(c.factor, c.precision), c.shown) << c.factor;
    }
}

// Each conversion takes two entries, the forward one at an even index and its reverse right after
// it. The second conversion therefore starts at entry 2 and is pair 1. Entry 4 is past the end and
// gives -1, just as a reverse entry does.
TEST(CustomPairs, ListsEachConversionOnceBySourceUnitCutForThePicker) {
    CustomTable table;
    table.appendConversion(L"Centimeter", 100, L"Meter", L"");
    table.appendConversion(std::wstring(60, L'a'), 2, L"B", L"note");
    const std::vector<ConversionItem> items = conversionItems(table);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].text, L"Centimeter");
    EXPECT_EQ(items[0].forwardIndex, 0);
    EXPECT_EQ(items[1].text, std::wstring(49, L'a'));
    EXPECT_EQ(items[1].forwardIndex, 2);
    EXPECT_EQ(pairOfEntry(table, 2), 1);
    EXPECT_EQ(pairOfEntry(table, 3), -1);  // a reverse entry
    EXPECT_EQ(pairOfEntry(table, 4), -1);
    EXPECT_TRUE(conversionItems(CustomTable()).empty());
}

TEST(CustomTextCheck, RefusesWhatTheFileCannotReadBackAsTyped) {
    struct Case {
        std::wstring source, destination, comment;
        double factor;
        CustomTextProblem problem;
    };
    using P = CustomTextProblem;
    // For the three full fields, 3 x 79 is 237 bytes, the factor 2.000000000000 adds 14 and the
    // commas 3, which makes 254; CR LF brings the line to 256. The euro sign case reaches the same
    // 256 with a single long unit. A field of 79 characters is accepted and one of 80 is not,
    // whatever the line length.
    const std::vector<Case> cases = {
        {L"Centimeter", L"Meter", L"Centimeter/Meter, metric", 100, P::None},
        {L" //A", L"B", L"", 2, P::None},  // a leading blank keeps it a data line
        {L"Feet, US", L"Meter", L"", 0.3, P::CommaInUnit},
        {L"Feet", L"Meter,s", L"", 0.3, P::CommaInUnit},
        {L"A;B", L"C", L"", 1, P::LineBreak},
        {L"A", L"C", L"first\nsecond", 1, P::LineBreak},
        {L"A", L"C", L"x;y", 1, P::LineBreak},
        {L"//A", L"B", L"", 2, P::CommentMarker},
        {std::wstring(79, L'a'), L"B", L"", 2, P::None},
        {std::wstring(80, L'a'), L"B", L"", 2, P::FieldTooLong},
        {L"A", L"B", std::wstring(80, L'c'), 2, P::FieldTooLong},
        // Three full fields and the factor: more than 255 bytes a line.
        {std::wstring(79, L'a'), std::wstring(79, L'b'), std::wstring(79, L'c'), 2,
         P::RecordTooLong},
        // Bytes count, not characters: 79 euro signs are 237 bytes.
        {std::wstring(79, L'\u20ac'), L"B", L"", 2, P::RecordTooLong},
        // A huge factor is stored short ("1e+250"): it does not make the line too long.
        {L"A", L"B", L"", 1e250, P::None},
        {L"In\u0001ch", L"B", L"", 2, P::ControlCharacter},
        {L"A", L"Esc\x1b[31m", L"", 2, P::ControlCharacter},
        {L"A", L"C1 \x85", L"", 2, P::ControlCharacter},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkCustomConversion(c.source, c.factor, c.destination, c.comment), c.problem)
            << c.source.size() << " " << c.factor;
    }
}

TEST(CustomEditorSave, WritesTheGivenConversionsInOrderByteForByte) {
    TempFolder folder;
    CustomTable edited;
    edited.appendConversion(L"Yard", 0.9144, L"Meter", L"");
    edited.appendConversion(L"Centimeter", 100, L"Meter", L"Centimeter/Meter Conversion");
    // The numbers are entry indexes, not conversion numbers: Yard holds entries 0 and 1, so
    // Centimeter's forward entry is 2.
    const std::vector<int> order = {2, 0};  // alphabetical by source unit
    const EditedFileSave saved =
        saveEditedConversions(folder / "tlm_cust.txt", edited, order, IfChangedOutside::Overwrite);
    ASSERT_TRUE(saved.ok());

    // The same conversions appended in sorted order and written by the plain writer give the bytes
    // the ordered save has to match.
    CustomTable sorted;
    sorted.appendConversion(L"Centimeter", 100, L"Meter", L"Centimeter/Meter Conversion");
    sorted.appendConversion(L"Yard", 0.9144, L"Meter", L"");
    ASSERT_EQ(writeCustomFile(folder / "expected.txt", sorted).code, 0);
    EXPECT_EQ(readBytes(folder / "tlm_cust.txt"), readBytes(folder / "expected.txt"));

    CustomTable reread;
    ASSERT_TRUE(loadCustomFile(folder.path(), reread));
    ASSERT_EQ(reread.count(), 4);
    EXPECT_EQ(reread.entryAt(0)->sourceUnit, L"Centimeter");
    // Entry 3 is the reverse of the second conversion, Meter to Yard, which the reader adds by
    // itself.
    EXPECT_EQ(reread.entryAt(3)->destinationUnit, L"Yard");
}

TEST(CustomEditorSave, AnEmptyTableRemovesTheFileAndAMissingOneIsNoFailure) {
    TempFolder folder;
    const auto path = folder / "tlm_cust.txt";
    writeBytes(path, "A,2,B\r\n");
    EXPECT_TRUE(saveEditedConversions(path, CustomTable(), {}, IfChangedOutside::Overwrite).ok());
    EXPECT_FALSE(std::filesystem::exists(path));
    // The file is already gone at this point, so the removal finds nothing and still has to report
    // success.
    EXPECT_TRUE(saveEditedConversions(path, CustomTable(), {}, IfChangedOutside::Overwrite).ok());
}

TEST(CustomEditorSave, AFailedSaveKeepsTheOldFileAndSaysWhereItStopped) {
    TempFolder folder;
    const auto path = folder / "tlm_cust.txt";
    const std::string old = "A,2,B\r\n";
    writeBytes(path, old);
    CustomTable edited;
    edited.appendConversion(L"C", 3, L"D", L"");
    const std::vector<int> order = {0};
    {
        // Each fault lasts only for its block, so the first must end before the second is set.
        ScopedWriteFault fault({WriteFaultStep::Create, 0, EACCES});
        const EditedFileSave saved =
            saveEditedConversions(path, edited, order, IfChangedOutside::Overwrite);
        EXPECT_EQ(saved.result.code, EACCES);
        EXPECT_EQ(saved.failedStep, EditedFileSave::Step::Create);
    }
    {
        ScopedWriteFault fault({WriteFaultStep::Rename, 0, EACCES});
        const EditedFileSave saved =
            saveEditedConversions(path, edited, order, IfChangedOutside::Overwrite);
        // A rename that fails is reported as the Write step, not as Create.
        EXPECT_EQ(saved.failedStep, EditedFileSave::Step::Write);
    }
    EXPECT_EQ(readBytes(path), old);
    // Only the old file may remain; a leftover temporary file would make this two.
    EXPECT_EQ(folder.entries().size(), 1u);
}

TEST(CustomEditorSave, NeverWritesOrRemovesAFileAnotherProgramSavedUnlessTold) {
    TempFolder folder;
    const auto path = folder / "tlm_cust.txt";
    writeBytes(path, "A,2,B\r\n");
    CustomTable edited;
    ASSERT_TRUE(loadCustomFile(folder.path(), edited));
    const std::string theirs = "A,2,B\r\nInch,2.54,Centimeter\r\n";
    // The table was loaded before this write, so the version it knows is no longer the one on
    // disk.
    writeBytes(path, theirs);

    const std::vector<int> order = {0};
    // The copy also carries what the table knows about the loaded file, so the check holds for it
    // after its last conversion is removed.
    CustomTable emptied = edited;
    emptied.removeConversion(0);
    for (const CustomTable* table : {&edited, &emptied}) {  // a rewrite, and a removal
        const EditedFileSave refused =
            saveEditedConversions(path, *table, order, IfChangedOutside::Refuse);
        EXPECT_EQ(refused.failedStep, EditedFileSave::Step::ChangedOutside);
        EXPECT_EQ(refused.result.code, kResultChangedOutside);
        EXPECT_EQ(readBytes(path), theirs);
    }
    EXPECT_TRUE(saveEditedConversions(path, edited, order, IfChangedOutside::Overwrite).ok());
    // Overwrite replaces the whole file rather than merging, so the other program's Inch line is
    // lost.
    EXPECT_EQ(readBytes(path).find("Inch"), std::string::npos);

    // Read again, the file is the table's own version: the check lets the save through.
    ASSERT_TRUE(loadCustomFile(folder.path(), edited));
    EXPECT_TRUE(saveEditedConversions(path, edited, order, IfChangedOutside::Refuse).ok());
}

}  // namespace
}  // namespace tallimer
