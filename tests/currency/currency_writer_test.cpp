/*
 * Saves currency tables into a temporary folder and checks the result either byte for byte or by
 * loading it again with loadCurrencyFile. writeCurrencyFile does a save in one call;
 * CurrencyFileWriter does it in steps, which go in the order header, baseline row, other rows,
 * finish. Further tests make a save fail part way and expect the earlier file to be intact, and
 * check the month names of the date, which follow the LC_TIME locale.
 */
#include "currency/currency_writer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>

#include "core/stored_number.h"
#include "currency/currency_reader.h"
#include "tests/core/sample_doubles.h"
#include "tests/core/scoped_locale.h"
#include "tests/currency/currency_tables.h"
#include "tests/storage/test_files.h"

namespace tallimer {
namespace {

using testing::ScopedLocale;
using testing::tableOf;

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// The one-digit day shows the zero padding: the date is written as "Mar 05 2007". That spelling
// holds while LC_TIME is the "C" locale or an English one.
const CalendarDate kMarch5th2007{2007, 3, 5};

TEST(CurrencyWriter, WritesTheExactBytes) {
    TempFolder folder;
    const auto path = folder / "tlm_curr.txt";
    // The first row is the baseline and is written as "1.0"; Peg has the same rate but gets twelve
    // decimals like any other row. Dust would become 0.000000000000 with twelve decimals, and
    // Third would read back as a different double, so both use the shortest text that gives the
    // same value.
    const CurrencyTable table = tableOf({{1.0, L"US Dollars"},
                                         {1.47, L"Euro"},
                                         {0.0068, L"Yen"},
                                         {1, L"Peg"},
                                         {1e-13, L"Dust"},
                                         {1.0 / 3.0, L"Third"}});
    ASSERT_TRUE(writeCurrencyFile(path, table, kMarch5th2007).ok());

    const std::string header =
        ";\r\n"
        ";  Currency conversions\r\n"
        ";       Baseline unit is US Dollars\r\n"
        ";       All values are currency/US Dollar\r\n"
        ";\r\n"
        ";\r\n"
        "; This updated date is displayed in the TLM message window\r\n"
        ";\r\n"
        "UPDATED=";
    const std::string afterDate =
        "\r\n;\r\n; Baseline value is always first conversion, always 1.0\r\n;\r\n";
    // Ties the two size constants to the literal text above. A change of the wording has to change
    // the constant along with it.
    ASSERT_EQ(header.size(), CurrencyFileWriter::kHeaderBytes);
    ASSERT_EQ(afterDate.size(), CurrencyFileWriter::kAfterDateBytes);
    EXPECT_EQ(readBytes(path), header + "Mar 05 2007" + afterDate +
                                   "US Dollars, 1.0\r\n;\r\n; And now the rest of the "
                                   "conversions\r\n;\r\n"
                                   "Euro, 1.470000000000\r\n"
                                   "Yen, 0.006800000000\r\n"
                                   "Peg, 1.000000000000\r\n"
                                   // Twelve decimals would lose these two.
                                   "Dust, 1e-13\r\n"
                                   "Third, 0.3333333333333333\r\n"
                                   "\r\n\r\n");
}

TEST(CurrencyWriter, WrittenFileReadsBackAsTheSameRows) {
    TempFolder folder;
    // The baseline rate 2.5 is there to show that it is not what gets written. The last name holds
    // the characters that would end a name, a segment or a line, or turn the row into a setting.
    const CurrencyTable written = tableOf({{2.5, L"US Dollars"},
                                           {1.47, L"Euro"},
                                           {0.0095, L"Caf\u00E9 \u20AC"},
                                           {1e-13, L"Dust"},
                                           {3, L"A,b;c=d\r\ne"}});
    // The file name is fixed because loadCurrencyFile takes just the folder and looks for
    // tlm_curr.txt in it.
    ASSERT_TRUE(writeCurrencyFile(folder / "tlm_curr.txt", written, kMarch5th2007).ok());

    CurrencyTable read;
    ASSERT_TRUE(loadCurrencyFile(folder.path(), read).ok());
    EXPECT_EQ(read.updatedText(), L"Mar 05 2007");
    // The baseline is always written as 1.0; the header's "Baseline value ..., always 1.0"
    // line is a row with a rate that is not a number and is dropped; a rate far below 10^-12
    // keeps its value; names keep what the format can hold.
    ASSERT_EQ(read.rowCount(), 5);
    EXPECT_EQ(read.rows()[0].name, L"US Dollars");
    EXPECT_EQ(read.rows()[0].rate, 1.0);
    EXPECT_EQ(read.rows()[1].name, L"Euro");
    EXPECT_EQ(read.rows()[1].rate, 1.47);
    EXPECT_EQ(read.rows()[2].name, L"Caf\u00E9 \u20AC");
    EXPECT_EQ(read.rows()[2].rate, 0.0095);
    EXPECT_EQ(read.rows()[3].name, L"Dust");
    EXPECT_EQ(read.rows()[3].rate, 1e-13);
    // Comma, semicolon, equals sign, CR and LF each become one blank, so the CR LF pair leaves two
    // blanks before the e.
    EXPECT_EQ(read.rows()[4].name, L"A b c d  e");
    EXPECT_EQ(read.rows()[4].rate, 3.0);
}

TEST(CurrencyWriter, EveryStorableRateReadsBackAsTheSameDouble) {
    const std::vector<double> rates = testing::sampleDoubles(7, 3000);
    CurrencyTable written = tableOf({{1.0, L"US Dollars"}});
    for (std::size_t i = 0; i < rates.size(); ++i) {
        // A rate that cannot be stored would make the comparison below meaningless, so the samples
        // are checked before they are used.
        ASSERT_TRUE(isStorableValue(rates[i])) << rates[i];
        // The baseline takes row 0, so rates[i] ends up in row i + 1.
        written.appendRow(L"R" + std::to_wstring(i), rates[i]);
    }
    TempFolder folder;
    ASSERT_TRUE(writeCurrencyFile(folder / "tlm_curr.txt", written, kMarch5th2007).ok());
    CurrencyTable read;
    ASSERT_TRUE(loadCurrencyFile(folder.path(), read).ok());
    ASSERT_EQ(read.rowCount(), written.rowCount());
    // Starts at 1 because the baseline is written as 1.0 whatever the table holds. The comparison
    // is exact, and ASSERT stops at the first difference instead of reporting one for each row.
    for (int i = 1; i < read.rowCount(); ++i) {
        ASSERT_EQ(read.rowAt(i)->rate, written.rowAt(i)->rate) << read.rowAt(i)->rate;
    }
}

// Zed goes in before Alpha and must come out before it: rows keep the order of the calls and are
// not sorted. The file is loaded after finishCurrencyFile, the step that completes the save.
TEST(CurrencyWriter, StepByStepAsTheEditorSavesWithAnyOrder) {
    TempFolder folder;
    CurrencyFileWriter writer;
    ASSERT_TRUE(writer.writeCurrencyHeader(folder / "tlm_curr.txt", {2024, 12, 31}).ok());
    ASSERT_TRUE(writer.writeBaselineRow(L"US Dollars").ok());
    ASSERT_TRUE(writer.writeCurrencyRow({0.5, L"Zed"}).ok());
    ASSERT_TRUE(writer.writeCurrencyRow({2, L"Alpha"}).ok());
    ASSERT_TRUE(writer.finishCurrencyFile().ok());
    CurrencyTable read;
    ASSERT_TRUE(loadCurrencyFile(folder.path(), read).ok());
    EXPECT_EQ(read.updatedText(), L"Dec 31 2024");
    EXPECT_EQ(read.rows()[1].name, L"Zed");
    EXPECT_EQ(read.rows()[2].name, L"Alpha");
}

TEST(CurrencyWriter, FailedSaveLeavesThePreviousFileByteForByte) {
    TempFolder folder;
    const auto path = folder / "tlm_curr.txt";
    // Differs from the new table in its date and in the Euro rate, so a partly replaced file could
    // not pass for the old one.
    const std::string old = "UPDATED=old\r\nUS Dollars, 1.0\r\nEuro, 1.2\r\n";
    writeBytes(path, old);
    const CurrencyTable table = tableOf({{1.0, L"US Dollars"}, {1.47, L"Euro"}});
    {
        // The block limits the fault to this one save, so that it does not reach the next case.
        ScopedWriteFault fault({WriteFaultStep::Write, 250, ENOSPC});
        const FileResult result = writeCurrencyFile(path, table, kMarch5th2007);
        EXPECT_EQ(result.code, ENOSPC);
        // The error names the file the user knows, whichever file the failing write was working
        // on.
        EXPECT_EQ(result.path, path);
    }
    {
        // Here the save fails at its first step, so the writer has no file to write to when the
        // later steps are called.
        ScopedWriteFault fault({WriteFaultStep::Create, 0, EACCES});
        CurrencyFileWriter writer;
        EXPECT_EQ(writer.writeCurrencyHeader(path, kMarch5th2007).code, EACCES);
        // Every later step fails alike, so no caller can take the save for done.
        EXPECT_FALSE(writer.writeCurrencyRow({2, L"Alpha"}).ok());
        EXPECT_FALSE(writer.finishCurrencyFile().ok());
    }
    EXPECT_EQ(readBytes(path), old);
    // Checked after both failures: neither may leave a temporary file beside the old one.
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"tlm_curr.txt"});
}

TEST(CurrencyWriter, DateUsesTheLocaleMonthAbbreviation) {
    // Without a fixed locale the names would depend on the settings of the process running the
    // test.
    ScopedLocale c(LC_TIME, "C");
    const std::wstring_view english[] = {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun",
                                         L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"};
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(abbreviatedMonthName(month), english[month - 1]);
    }
    // A month outside 1 to 12 gives an empty text instead of a neighbouring name.
    EXPECT_EQ(abbreviatedMonthName(13), L"");
    EXPECT_EQ(formatUpdatedDate({2007, 3, 5}), L"Mar 05 2007");
    // A year of more than four digits is written in full.
    EXPECT_EQ(formatUpdatedDate({12345, 11, 30}), L"Nov 30 12345");
}

TEST(CurrencyWriter, DateUsesAGermanMonthAbbreviationInAGermanLocale) {
    ScopedLocale german(LC_TIME, "de_DE.UTF-8");
    // Installed locales differ between machines, so a missing one skips the test rather than
    // failing it.
    if (!german.switched()) {
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed";
    }
    // The locale supplies the name as UTF-8, where the umlaut takes two bytes; it must arrive as
    // the single character U+00E4.
    EXPECT_EQ(abbreviatedMonthName(3), L"M\u00E4r");
    EXPECT_EQ(formatUpdatedDate({2007, 3, 5}), L"M\u00E4r 05 2007");
}

}  // namespace
}  // namespace tallimer
