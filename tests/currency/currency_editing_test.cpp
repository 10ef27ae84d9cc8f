/*
 * Checks what happens when a user edits currencies: showing a ratio, applying a new rate, checking
 * a name and saving the file. The pieces share one rule, that what goes into the file must read
 * back as it was entered, so rates and names that would not are refused beforehand. The save tests
 * run against real files in a temporary folder. They compare bytes, force write errors and change
 * the file between load and save.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <optional>
#include <vector>

#include "currency/currency_editor_save.h"
#include "currency/currency_name_check.h"
#include "currency/currency_ratio.h"
#include "currency/currency_reader.h"
#include "storage/atomic_file.h"
#include "tests/currency/currency_tables.h"
#include "tests/storage/test_files.h"

namespace tallimer {
namespace {

using testing::tableOf;

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// One fixed date for the saves, so that files written in separate calls can be compared byte for
// byte.
const CalendarDate kDate{2008, 6, 29};

// 0.25 is exact in binary, and plain formatting to one place would round the tie to the even
// digit, "0.2"; the nudge makes it "0.3". 0.001 at two places would show as "0.00" and pass for a
// zero rate, so a message is shown instead.
TEST(CurrencyRatio, ShowsTopOverBottomWithTheDecimalPlacesOrSaysWhyNot) {
    struct Case {
        double top, bottom;
        int precision;
        const wchar_t* shown;
    };
    const Case cases[] = {
        {1.55, 0.01, 2, L"155.00"},
        {1.47, 1.0, 5, L"1.47000"},
        {1.0, 1.47, 2, L"0.68"},
        {0.25, 1.0, 1, L"0.3"},  // the nudge takes the half-way case up
        {1e14, 1.0, 2, L"100000000000000.00"},
        {1e15, 1.0, 2, L"# too large"},  // 16 characters before the point
        {1e20, 1.0, 5, L"# too large"},
        {0.001, 1.0, 2, L"# too small"},
        {1.0, 1000.0, 3, L"0.001"},
        {0.0, 1.0, 2, L"0.00"},  // a zero rate is shown, not called too small
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatRatio(c.top, c.bottom, c.precision), c.shown) << c.top << "/" << c.bottom;
    }
}

// SourceToBase returns the value times the bottom rate, and BaseToSource returns the top rate
// divided by the value. The old rate of the currency being changed does not enter: the 1.30 in the
// first two calls leaves no trace in the result.
TEST(CurrencyRatio, AppliedRateChangesTheTopOrTheBottomCurrency) {
    // One Euro is worth 1.47 US Dollars (the baseline below).
    EXPECT_DOUBLE_EQ(*appliedRate(RateDirection::SourceToBase, 1.30, 1.0, 1.47), 1.47);
    // One US Dollar (top) is worth 0.68 Euro (bottom): Euro gets 1 / 0.68.
    EXPECT_DOUBLE_EQ(*appliedRate(RateDirection::BaseToSource, 1.0, 1.30, 0.68), 1.0 / 0.68);
    // Measured against Euro at 1.47, two units of the new one are 2.94.
    EXPECT_DOUBLE_EQ(*appliedRate(RateDirection::SourceToBase, 0.0, 1.47, 2.0), 2.94);
}

// The result is checked, not only the typed value: 1e300 times 1e10 is too large for a double,
// although both factors are ordinary numbers. Each refusal is an empty optional, so a caller must
// test it before dereferencing.
TEST(CurrencyRatio, NoRateTheFileCouldNotHold) {
    using D = RateDirection;
    struct Case {
        RateDirection direction;
        double top, bottom, value;
    };
    const Case cases[] = {
        {D::SourceToBase, 5.0, 1.47, 0.0},      // 0 would be dropped at the next load
        {D::BaseToSource, 1.0, 1.47, 0.0},      // 1 / 0
        {D::SourceToBase, 5.0, 1.47, -2.0},     // negative
        {D::SourceToBase, 5.0, 1e300, 1e10},    // overflows
        {D::BaseToSource, 1e-300, 1.0, 1e300},  // underflows to 0
        {D::BaseToSource, 1e-300, 1.0, 1e10},   // subnormal: its reverse is infinite
        {D::SourceToBase, 5.0, 1.0, std::nan("")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(appliedRate(c.direction, c.top, c.bottom, c.value), std::nullopt)
            << c.top << " " << c.bottom << " " << c.value;
    }
}

// A name can break several rules, and the order of the checks decides which is reported. A line
// feed inside a name is a Separator and a tab at the end is an EdgeBlank, though both are control
// characters too; only a tab inside the name is reported as a ControlCharacter.
TEST(CurrencyNameCheck, RefusesWhatTheFileCannotReadBackAsTyped) {
    struct Case {
        std::wstring name;
        CurrencyNameProblem problem;
    };
    const std::vector<Case> cases = {
        {L"Euro", CurrencyNameProblem::None},
        {L"Swiss Franc (CHF)", CurrencyNameProblem::None},
        {L"Dong, Viet Nam", CurrencyNameProblem::Separator},
        {L"A;B", CurrencyNameProblem::Separator},
        {L"Rand=ZAR", CurrencyNameProblem::Separator},
        {L"Two\nlines", CurrencyNameProblem::Separator},
        {L"Carriage\rreturn", CurrencyNameProblem::Separator},
        {L" Euro", CurrencyNameProblem::EdgeBlank},
        {L"Euro\t", CurrencyNameProblem::EdgeBlank},
        // ", " + "1.470000000000" + CR LF leave 61 of the line's 79 characters.
        {std::wstring(61, L'x'), CurrencyNameProblem::None},
        {std::wstring(62, L'x'), CurrencyNameProblem::TooLong},
        // A terminal showing these would obey them.
        {L"Ctl\x01\x1b[31mRed", CurrencyNameProblem::ControlCharacter},
        {L"Tab\tinside", CurrencyNameProblem::ControlCharacter},
        {L"Delete\x7f", CurrencyNameProblem::ControlCharacter},
        {L"C1 \x85 control", CurrencyNameProblem::ControlCharacter},
        {L"Z\u0142oty \u20ac", CurrencyNameProblem::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkCurrencyName(c.name, 1.47), c.problem);
    }
    // The limit depends on the rate, because name and rate share one line. "1000.000000000000" is
    // three characters longer than "1.470000000000", which lowers the limit from 61 to 58.
    EXPECT_EQ(longestCurrencyName(1.47), 61);
    EXPECT_EQ(longestCurrencyName(1000.0), 58);
    // A huge rate is stored short ("1e+308"), leaving room for a name.
    EXPECT_EQ(longestCurrencyName(1e308), 69);
    EXPECT_EQ(checkCurrencyName(L"Euro", 1e308), CurrencyNameProblem::None);
    // The message must name the limit that applies to this rate, so the user knows how far to
    // shorten the name.
    EXPECT_NE(currencyNameProblemText(CurrencyNameProblem::TooLong, 1.47).find(L"61"),
              std::wstring::npos);
}

// The order holds row numbers of the edited table. Row 0, the baseline, is written first wherever
// it stands in the order, and row 3 is dropped because it has the baseline's name. The two Euro
// rows are both kept, since only namesakes of the baseline are left out.
TEST(CurrencyEditorSave, WritesTheBaselineThenTheRowsInTheGivenOrderWithoutBaselineNamesakes) {
    TempFolder folder;
    const CurrencyTable edited = tableOf({{1.0, L"US Dollars"},
                                          {0.0095, L"Yen"},
                                          {1.47, L"Euro"},
                                          {3.0, L"US Dollars"},
                                          {1.6, L"Euro"}});
    // Alphabetical: Euro, Euro, US Dollars (the baseline), US Dollars (a duplicate), Yen.
    const std::vector<int> order = {2, 4, 0, 3, 1};
    const EditedFileSave saved = saveEditedCurrencies(
        folder / "tlm_curr.txt", edited, L"US Dollars", order, kDate, IfChangedOutside::Overwrite);
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved.failedStep, EditedFileSave::Step::None);

    // Byte for byte what the writer makes of the table as it ends up in the file.
    const CurrencyTable expected =
        tableOf({{1.0, L"US Dollars"}, {1.47, L"Euro"}, {1.6, L"Euro"}, {0.0095, L"Yen"}});
    ASSERT_EQ(writeCurrencyFile(folder / "expected.txt", expected, kDate).code, 0);
    EXPECT_EQ(readBytes(folder / "tlm_curr.txt"), readBytes(folder / "expected.txt"));

    CurrencyTable reread;
    // Loading takes the folder, not the file path, and finds the saved file there by its name.
    ASSERT_EQ(loadCurrencyFile(folder.path(), reread).code, 0);
    ASSERT_EQ(reread.rowCount(), 4);
    // Row 2 is the second Euro: after the baseline, the rows keep the order they were given.
    EXPECT_EQ(reread.rows()[2].name, L"Euro");
    EXPECT_DOUBLE_EQ(reread.rows()[2].rate, 1.6);
}

TEST(CurrencyEditorSave, AFailedSaveKeepsTheOldFileAndSaysWhereItStopped) {
    TempFolder folder;
    const auto path = folder / "tlm_curr.txt";
    const std::string old = "UPDATED=old\r\nUS Dollars, 1.0\r\nEuro, 1.2\r\n";
    writeBytes(path, old);
    const CurrencyTable edited = tableOf({{1.0, L"US Dollars"}, {1.47, L"Euro"}});
    const std::vector<int> order = {1, 0};
    {
        // Each fault lives in its own block, so the first is gone before the second save begins.
        ScopedWriteFault fault({WriteFaultStep::Create, 0, EACCES});
        const EditedFileSave saved = saveEditedCurrencies(path, edited, L"US Dollars", order, kDate,
                                                          IfChangedOutside::Overwrite);
        EXPECT_EQ(saved.result.code, EACCES);
        EXPECT_EQ(saved.failedStep, EditedFileSave::Step::Create);
    }
    {
        ScopedWriteFault fault({WriteFaultStep::Write, 300, ENOSPC});  // past the header
        const EditedFileSave saved = saveEditedCurrencies(path, edited, L"US Dollars", order, kDate,
                                                          IfChangedOutside::Overwrite);
        EXPECT_EQ(saved.result.code, ENOSPC);
        EXPECT_EQ(saved.failedStep, EditedFileSave::Step::Write);
    }
    // Both failed saves must leave the old bytes untouched, and the single folder entry shows that
    // no half-written temporary file stayed behind.
    EXPECT_EQ(readBytes(path), old);
    EXPECT_EQ(folder.entries().size(), 1u);
}

// The edited table is loaded from the file first, which gives the save something to compare the
// file on disk with. With Refuse, a file that has changed since then stops the save; with
// Overwrite it is replaced.
TEST(CurrencyEditorSave, NeverWritesOverRatesAnotherProgramSavedUnlessTold) {
    TempFolder folder;
    const auto path = folder / "tlm_curr.txt";
    writeBytes(path, "US Dollars, 1.0\r\nEuro, 1.2\r\n");
    CurrencyTable edited;
    ASSERT_EQ(loadCurrencyFile(folder.path(), edited).code, 0);
    edited.setRate(1, 1.47);
    const std::vector<int> order = {1, 0};
    // Nothing changed outside: the check lets the save through.
    ASSERT_TRUE(
        saveEditedCurrencies(path, edited, L"US Dollars", order, kDate, IfChangedOutside::Refuse)
            .ok());
    // The save has just changed the file, so the table is loaded again to match what is on disk.
    // The baseline is still row 0 and Euro row 1, so the same order remains valid.
    ASSERT_EQ(loadCurrencyFile(folder.path(), edited).code, 0);

    const std::string theirs = "US Dollars, 1.0\r\nEuro, 1.5\r\nPound, 2.0\r\n";
    writeBytes(path, theirs);  // tlm --update elsewhere
    const EditedFileSave refused =
        saveEditedCurrencies(path, edited, L"US Dollars", order, kDate, IfChangedOutside::Refuse);
    // A refusal has its own step and result code, apart from system errors, and names the file, so
    // a caller can ask the user before trying again with Overwrite.
    EXPECT_EQ(refused.failedStep, EditedFileSave::Step::ChangedOutside);
    EXPECT_EQ(refused.result.code, kResultChangedOutside);
    EXPECT_EQ(refused.result.path, path);
    EXPECT_EQ(readBytes(path), theirs);

    ASSERT_TRUE(
        saveEditedCurrencies(path, edited, L"US Dollars", order, kDate, IfChangedOutside::Overwrite)
            .ok());
    // The edited rate has replaced the 1.5 that the other program wrote.
    EXPECT_NE(readBytes(path).find("Euro, 1.470000000000"), std::string::npos);
}

}  // namespace
}  // namespace tallimer
