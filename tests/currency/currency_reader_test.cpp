/*
 * Feeds short byte strings to readCurrencyFile through a MemoryByteSource and compares the rows,
 * the updated text and the result code with what those bytes should give. readBytes runs the read
 * and rowsOf turns the table into values that compare with ==, so a case needs little more than
 * its input and its expected rows. The last test goes through loadCurrencyFile and a real folder
 * instead, where a system error number comes back in the same code field as the reader's own
 * results.
 */
#include "currency/currency_reader.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "tests/storage/test_files.h"

namespace tallimer {
namespace {

using testing::TempFolder;
using testing::writeBytes;

struct Read {
    int result = 0;
    CurrencyTable table;
};

// The source is a local and ends with the call. A caller may pass a string built on the spot,
// since such a temporary lives until the end of the full expression, after the read is over.
Read readBytes(std::string_view bytes) {
    Read read;
    MemoryByteSource source(bytes);
    read.result = readCurrencyFile(source, read.table).code;
    return read;
}

// The name comes first here, the other way round from CurrencyRow, which is filled as {1.47,
// L"Euro"}. Rates compare exactly, without a tolerance.
struct Row {
    std::wstring name;
    double rate;
    bool operator==(const Row&) const = default;
};

std::vector<Row> rowsOf(const CurrencyTable& table) {
    std::vector<Row> rows;
    for (const CurrencyRow& row : table.rows()) {
        rows.push_back({row.name, row.rate});
    }
    return rows;
}

TEST(CurrencyReader, ReadsRowsAsStoredFilesHoldThem) {
    struct Case {
        const char* label;
        std::string_view bytes;
        std::vector<Row> expected;
    };
    // A segment ends at a semicolon or a line feed. Its name runs to the first comma and its rate
    // is the number after that, so "Euro,1,47" gives 1. 1e999 is too large for a double and counts
    // as infinite. Byte 0xB3 alone is not valid UTF-8 and reads as Windows-1252, while C4 8D is
    // valid and becomes U+010D. The last row without a line end is lost because one line feed
    // gives room for one row.
    const Case cases[] = {
        {"plain row", "Euro,1.47\n", {{L"Euro", 1.47}}},
        {"blanks and tabs trimmed", " \tEuro \t, \t1.47 \t\r\n", {{L"Euro", 1.47}}},
        {"text after the number", "Euro, 1.47 per dollar\n", {{L"Euro", 1.47}}},
        {"exponent", "Yen, 9.5e-3\n", {{L"Yen", 0.0095}}},
        {"setting, not a row", "Euro = 1.47\nYen,0.0095\n", {{L"Yen", 0.0095}}},
        {"semicolon only ends a segment", "; Euro, 1.47\n", {{L"Euro", 1.47}}},
        {"two rows on a line", "Euro, 1.47; Yen, 0.0095\n\n", {{L"Euro", 1.47}, {L"Yen", 0.0095}}},
        {"empty and repeated names", ", 2.0\nA,1\nA,3\n", {{L"", 2.0}, {L"A", 1}, {L"A", 3}}},
        {"bad rates dropped", "Euro, 0\nEuro, -1\nEuro, n/a\nYen, 0.01\n", {{L"Yen", 0.01}}},
        {"infinite rate dropped", "Euro, 1e999\nYen, 0.01\n", {{L"Yen", 0.01}}},
        {"last line without line end", "Euro, 1.47\nYen, 0.0095", {{L"Euro", 1.47}}},
        {"comment line without , or =", ";just words\nEuro,2\n", {{L"Euro", 2}}},
        {"1252 and utf-8 names",
         "Z\xB3oty,0.3\nK\xC4\x8D,0.04\n",
         {{L"Z\u00B3oty", 0.3}, {L"K\u010D", 0.04}}},
        {"decimal comma ends the number", "Euro,1,47\n", {{L"Euro", 1}}},
    };
    for (const Case& c : cases) {
        const Read read = readBytes(c.bytes);
        // Dropped rows do not fail the read as long as another row is kept.
        EXPECT_EQ(read.result, 0) << c.label;
        EXPECT_EQ(rowsOf(read.table), c.expected) << c.label;
    }
}

// Tabs at the ends are trimmed before the name is checked, so "\tTrimmed\t" passes while a tab
// inside a name does not. A file whose sole row is skipped this way gives kResultNoRows, not
// kResultOnlyBadRates, as its rate was usable.
TEST(CurrencyReader, ANameWithAControlCharacterSkipsItsRow) {
    // Byte 0x81 is undefined in Windows-1252 and reads as the C1 control U+0081.
    const Read read = readBytes(
        "Ctl\x01\x1b[31mRed, 2\nTab\tinside, 3\nDel\x7f, 4\nNel \xC2\x85, 5\nX\x81, 6\n"
        "Yen, 0.01\n\tTrimmed\t, 7\n");
    EXPECT_EQ(read.result, 0);
    EXPECT_EQ(rowsOf(read.table), (std::vector<Row>{{L"Yen", 0.01}, {L"Trimmed", 7}}));
    // Nothing usable is left: no rows, the file is refused.
    EXPECT_EQ(readBytes("Ctl\x1b[31m, 2\n").result, kResultNoRows);
}

// The capacity is the number of line feeds, one here, so Yen is dropped although its segment is
// complete.
TEST(CurrencyReader, OnlyOneRowPerLineFeedIsKept) {
    const Read read = readBytes("Euro, 1.47; Yen, 0.0095\n");
    EXPECT_EQ(read.table.rowCapacity(), 1);
    EXPECT_EQ(rowsOf(read.table), (std::vector<Row>{{L"Euro", 1.47}}));
}

TEST(CurrencyReader, UpdatedLineInAnyCaseWithBlanks) {
    struct Case {
        std::string_view bytes;
        std::wstring updated;
    };
    // The key must match whole apart from its case, the last such line wins, and the value runs on
    // past further = signs and commas.
    const Case cases[] = {
        {"UPDATED=Jun 29, 2008\nA,1\n", L"Jun 29, 2008"},
        {"Updated = Jun 29 2008\nA,1\n", L"Jun 29 2008"},
        {"UPDATED=first\nUPDATED=second\nA,1\n", L"second"},
        {"UPDATED=a=b,c\nA,1\n", L"a=b,c"},
        {"UP DATED=x\nA,1\n", L""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readBytes(c.bytes).table.updatedText(), c.updated) << c.bytes;
    }
    const Read long_ = readBytes("UPDATED=" + std::string(300, 'd') + "\nA,1\n");
    EXPECT_EQ(long_.table.updatedText().size(), 255u);
}

TEST(CurrencyReader, ResultCodesWhenNoRowIsKept) {
    struct Case {
        const char* label;
        // Owns its bytes, unlike the views in the tests above: the binary case is built from a
        // temporary std::string, which a view would outlive.
        std::string bytes;
        int result;
    };
    // kResultOnlyBadRates needs a name and a comma with an unusable rate behind them. Without a
    // line feed there is room for no row, so even two good segments give kResultNoRows. The length
    // 5 keeps the NUL byte at the start of the binary case.
    const Case cases[] = {
        {"empty", "", kResultNoRows},
        {"no line feed at all", "Euro, 1.47;Yen, 1;", kResultNoRows},
        {"carriage returns only", "A,1\rB,2\r", kResultNoRows},
        {"comments only", ";\n; words\n", kResultNoRows},
        {"only bad rates", "Euro, 0\nYen, -1\nX, n/a\n", kResultOnlyBadRates},
        {"only infinite rates", "Euro, 1e999\nYen, nan\n", kResultOnlyBadRates},
        {"binary", std::string("\x00\xff\x01\n\x02", 5), kResultNoRows},
    };
    for (const Case& c : cases) {
        const Read read = readBytes(c.bytes);
        EXPECT_EQ(read.result, c.result) << c.label;
        EXPECT_EQ(read.table.rowCount(), 0) << c.label;
    }
}

TEST(CurrencyReader, OnlyTheFirst1023BytesOfASegmentCount) {
    // 1021 + "," + "2" make 1023 bytes: the "5" after them is dropped.
    EXPECT_EQ(readBytes(std::string(1021, 'N') + ",25\nA,1\n").table.rows().at(0).rate, 2.0);
    // The comma is byte 1023, so the rate is cut off and the row counts as one with a bad rate.
    // One more N below pushes the comma out as well, and no row is seen at all.
    EXPECT_EQ(readBytes(std::string(1022, 'N') + ",2\n").result, kResultOnlyBadRates);
    EXPECT_EQ(readBytes(std::string(1023, 'N') + ",2\n").result, kResultNoRows);
    // The next segment starts clean.
    const Read read = readBytes(std::string(5000, 'N') + ",2\nEuro,1.5\n");
    EXPECT_EQ(rowsOf(read.table), (std::vector<Row>{{L"Euro", 1.5}}));
}

TEST(CurrencyReader, TooManyLinesReadAsOutOfMemory) {
    // The limit is on line feeds, not on rows: there is one good row, but kMaxRowCapacity + 2 line
    // feeds. That row is not kept either.
    const std::string lines(CurrencyTable::kMaxRowCapacity + 1, '\n');
    const Read read = readBytes("Euro,1\n" + lines);
    EXPECT_EQ(read.result, kResultOutOfMemory);
    EXPECT_EQ(read.table.rowCount(), 0);
}

TEST(CurrencyReader, LoadsFromTheFolderOrReportsTheSystemError) {
    TempFolder folder;
    CurrencyTable table;
    const FileResult missing = loadCurrencyFile(folder.path(), table);
    // 2 is ENOENT. The path is filled in on failure too, so a message can name the file.
    EXPECT_EQ(missing.code, 2);
    EXPECT_EQ(missing.path, folder / "tlm_curr.txt");
    std::filesystem::create_directory(folder / "tlm_curr.txt");
    EXPECT_EQ(loadCurrencyFile(folder.path(), table).code, EISDIR);
    std::filesystem::remove(folder / "tlm_curr.txt");
    writeBytes(folder / "tlm_curr.txt", "Euro, 0\n");
    const FileResult badRates = loadCurrencyFile(folder.path(), table);
    EXPECT_EQ(badRates.code, kResultOnlyBadRates);
    EXPECT_EQ(badRates.path, folder / "tlm_curr.txt");
    writeBytes(folder / "tlm_curr.txt", "UPDATED=today\nUS Dollars, 1.0\nEuro, 1.47\n");
    EXPECT_TRUE(loadCurrencyFile(folder.path(), table).ok());
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.updatedText(), L"today");
    // A second read replaces the rows and the date.
    writeBytes(folder / "tlm_curr.txt", "Yen, 0.01\n");
    EXPECT_TRUE(loadCurrencyFile(folder.path(), table).ok());
    EXPECT_EQ(rowsOf(table), (std::vector<Row>{{L"Yen", 0.01}}));
    // The second file has no UPDATED line, so the text must become empty rather than stay "today".
    EXPECT_EQ(table.updatedText(), L"");
}

}  // namespace
}  // namespace tallimer
