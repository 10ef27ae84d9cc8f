/*
 * Tests the custom conversion file from both ends: bytes read into a table, the table edited, and
 * the table written back to disk. Most checks go through tableOf, which reads a text, and
 * conversionsOf, which folds each forward and reverse pair into one Conversion and checks on the
 * way that the two mirror each other. The writer tests compare exact bytes or load the file again,
 * and the last one forces write errors and expects the previous file to survive.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>

#include "custom/custom_reader.h"
#include "custom/custom_writer.h"
#include "storage/atomic_file.h"
#include "tests/core/sample_doubles.h"
#include "tests/storage/test_files.h"

namespace tallimer {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// Uses EXPECT because GoogleTest's ASSERT macros return without a value and so cannot stand in a
// function that returns a table.
CustomTable tableOf(std::string_view bytes) {
    CustomTable table;
    MemoryByteSource source(bytes);
    EXPECT_TRUE(readCustomFile(source, table).ok());
    return table;
}

// One conversion as a plain value. The defaulted comparison lets whole vectors be compared at
// once, and it compares factors exactly, without tolerance.
struct Conversion {
    std::wstring source;
    double factor;
    std::wstring destination;
    std::wstring comment;
    bool operator==(const Conversion&) const = default;
};

// The forward entries, after checking that each reverse mirrors its forward entry.
std::vector<Conversion> conversionsOf(const CustomTable& table) {
    std::vector<Conversion> conversions;
    EXPECT_EQ(table.count() % 2, 0);
    // Asking for i + 1 keeps the loop from reading a missing reverse entry when the count is odd;
    // the check above has then already failed.
    for (int i = 0; i + 1 < table.count(); i += 2) {
        const CustomEntry forward = *table.entryAt(i);
        const CustomEntry reverse = *table.entryAt(i + 1);
        EXPECT_EQ(reverse.sourceUnit, forward.destinationUnit);
        EXPECT_EQ(reverse.destinationUnit, forward.sourceUnit);
        EXPECT_EQ(reverse.comment, forward.comment);
        EXPECT_EQ(reverse.factor, 1.0 / forward.factor);
        conversions.push_back(
            {forward.sourceUnit, forward.factor, forward.destinationUnit, forward.comment});
    }
    return conversions;
}

TEST(CustomReader, ReadsConversionsAsStoredFilesHoldThem) {
    struct Case {
        const char* label;
        std::string_view bytes;
        std::vector<Conversion> expected;
    };
    // A line is split at its first three commas and needs at least two, so any later comma belongs
    // to the comment. Only a line that has its line end counts, which is why "C,4,D" at the very
    // end is dropped. Carriage returns vanish even inside a field, so "2\r" is still the factor 2.
    // A lone B5 byte is not valid UTF-8 and is read as Windows-1252, giving the micro sign.
    const Case cases[] = {
        {"with comment",
         "Centimeter,100,Meter,Centimeter/Meter Conversion\r\n",
         {{L"Centimeter", 100, L"Meter", L"Centimeter/Meter Conversion"}}},
        {"without comment", "A,2,B\n", {{L"A", 2, L"B", L""}}},
        {"too few commas", "A,2\nA\n\n", {}},
        {"comment keeps its commas", "A,2,B,x,y\n", {{L"A", 2, L"B", L"x,y"}}},
        {"semicolon splits lines", "A,2,B;C,4,D\n", {{L"A", 2, L"B", L""}, {L"C", 4, L"D", L""}}},
        {"comment line", "//A,2,B\n", {}},
        {"not a comment after a blank", " //A,2,B\n", {{L" //A", 2, L"B", L""}}},
        {"empty source unit", ",2,B\n", {{L"", 2, L"B", L""}}},
        {"nothing trimmed", " A , 2 , B , c \n", {{L" A ", 2, L" B ", L" c "}}},
        {"last line without line end", "A,2,B\nC,4,D", {{L"A", 2, L"B", L""}}},
        {"carriage returns dropped", "A,2\r,B\r\n", {{L"A", 2, L"B", L""}}},
        {"1252 bytes", "\xB5m,1e-6,m\n", {{L"\u00B5m", 1e-6, L"m", L""}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(conversionsOf(tableOf(c.bytes)), c.expected) << c.label;
    }
}

TEST(CustomReader, FactorsWithoutAFiniteConversionAndReverseAreSkipped) {
    // Each would show inf or nan as a result, in one direction or the other.
    for (const char* factor : {"0", "-0", "lots", "nan", "1e999", "-1e999", "1e-320"}) {
        // 1e-320 is itself finite and above zero, but its reverse would be 1e320, beyond the
        // largest double of about 1.8e308. The second line shows that a skipped conversion does
        // not stop the reading.
        const CustomTable table = tableOf(std::string("A,") + factor + ",B\nC,4,D\n");
        EXPECT_EQ(conversionsOf(table), (std::vector<Conversion>{{L"C", 4, L"D", L""}})) << factor;
    }
    // A negative factor is kept, and so is 1e300, whose reverse 1e-300 is still an ordinary
    // double.
    EXPECT_EQ(conversionsOf(tableOf("A,-2.5,B\nC,1e300,D\n")),
              (std::vector<Conversion>{{L"A", -2.5, L"B", L""}, {L"C", 1e300, L"D", L""}}));
}

TEST(CustomReader, AUnitWithAControlCharacterSkipsItsConversion) {
    // The bytes C2 85 are the control character U+0085 in UTF-8; taken as Windows-1252 they would
    // be two visible characters and the line would stay. A tab is refused in a unit but kept in a
    // comment.
    const CustomTable table = tableOf(
        "Ctl\x01\x1b[31mRed,2,B\nA,2,Tab\tinside\nDel\x7f,2,B\nNel \xC2\x85,2,B\n"
        "C,4,D,a note\twith a tab\n");
    EXPECT_EQ(conversionsOf(table),
              (std::vector<Conversion>{{L"C", 4, L"D", L"a note\twith a tab"}}));
}

TEST(CustomReader, OnlyTheFirst1023BytesOfALineCount) {
    // "S" x 1019 + ",2,B" is 1023 bytes: the comment after it is dropped.
    EXPECT_EQ(conversionsOf(tableOf(std::string(1019, 'S') + ",2,B,comment\n"))[0].comment, L"");
    // With 1019 bytes of S, ",2,BB" makes 1024, so the last B is cut off. In the next case 1022
    // bytes leave room for one comma only, too few for a conversion.
    EXPECT_EQ(conversionsOf(tableOf(std::string(1019, 'S') + ",2,BB\n"))[0].destination, L"B");
    EXPECT_TRUE(conversionsOf(tableOf(std::string(1022, 'S') + ",2,B\n")).empty());
}

TEST(CustomReader, OversizedFileIsNotRead) {
    // The refusal has to come from the reported size, one byte above the limit, because reading
    // chunks until the end would loop forever.
    struct HugeSource : ByteSource {
        std::string_view nextChunk() override { return "A,2,B\n"; }  // would never end
        bool rewind() override { return true; }
        std::uint64_t size() const override { return kMaxDataFileBytes + 1; }
    } huge;
    CustomTable table = tableOf("A,2,B\n");
    EXPECT_EQ(readCustomFile(huge, table).code, kResultOutOfMemory);
    // The entry read before must not survive the refusal, and its storage is given up as well.
    EXPECT_EQ(table.count(), 0);
    EXPECT_EQ(table.capacity(), 0);
}

TEST(CustomTable, EntryArrayGrowsByTen) {
    std::string bytes;
    std::vector<int> capacities;
    for (int i = 1; i <= 6; ++i) {
        bytes += "A" + std::to_string(i) + ",2,B\n";
        capacities.push_back(tableOf(bytes).capacity());
    }
    // Five conversions fill ten entries exactly; the sixth needs twelve and takes the next step to
    // 20. Reading an empty text already reserves the first ten, while a table that was never read
    // into has none.
    EXPECT_EQ(capacities, (std::vector<int>{10, 10, 10, 10, 10, 20}));
    EXPECT_EQ(tableOf("").capacity(), 10);
    EXPECT_EQ(CustomTable().capacity(), 0);
}

// Texts of one byte a character and of four side by side: each edit moves the texts after it.
TEST(CustomTable, EditorChangesKeepPairsTogether) {
    CustomTable table = tableOf("A,2,B\nC,4,D\nE,8,F,caf\xc3\xa9\n");
    // Replacing and removing go by conversion number, not by entry index: 1 is the C to D pair,
    // entries 2 and 3. After the removal and the append three conversions are left, so 3 is out of
    // range and must change nothing.
    EXPECT_TRUE(table.replaceConversion(1, L"X \u20ac", 10, L"Y", L"note \U0001F4B6"));
    EXPECT_TRUE(table.removeConversion(0));
    EXPECT_TRUE(table.appendConversion(L"G", 0.5, L"H\u00e9", L""));
    EXPECT_FALSE(table.removeConversion(3));
    EXPECT_FALSE(table.replaceConversion(-1, L"", 1, L"", L""));
    EXPECT_EQ(conversionsOf(table),
              (std::vector<Conversion>{{L"X \u20ac", 10, L"Y", L"note \U0001F4B6"},
                                       {L"E", 8, L"F", L"caf\u00e9"},
                                       {L"G", 0.5, L"H\u00e9", L""}}));
    // These go by entry index: entry 1 is the reverse of the first conversion and entry 5 the
    // reverse of the last.
    EXPECT_EQ(table.sourceUnitOf(1).str(), L"Y");
    EXPECT_EQ(table.destinationUnitOf(5).str(), L"G");
    EXPECT_FALSE(table.entryAt(6));
    EXPECT_FALSE(table.entryAt(-1));
    // An even entry and the odd one after it are partners, in both directions.
    EXPECT_EQ(CustomTable::partnerOf(4), 5);
    EXPECT_EQ(CustomTable::partnerOf(5), 4);
}

TEST(CustomFile, MissingFileLeavesTheTableEmpty) {
    TempFolder folder;
    CustomTable table = tableOf("A,2,B\n");
    const FileResult result = loadCustomFile(folder.path(), table);
    // The result names the file that was looked for, and the conversion the table held before is
    // gone even though nothing was read.
    EXPECT_EQ(result.code, ENOENT);
    EXPECT_EQ(result.path, folder / "tlm_cust.txt");
    EXPECT_EQ(table.count(), 0);
}

TEST(CustomFile, AUtf16FileReadsAsItsText) {
    TempFolder folder;
    // FF FE is the byte order mark of little-endian UTF-16, in which each of these ASCII
    // characters is its own byte followed by a zero byte.
    std::string bytes = "\xFF\xFE";
    for (const char c : std::string_view("Centimeter,100,Meter,note\r\n")) {
        bytes += c;
        bytes += '\0';
    }
    writeBytes(folder / "tlm_cust.txt", bytes);
    CustomTable table;
    ASSERT_TRUE(loadCustomFile(folder.path(), table).ok());
    EXPECT_EQ(conversionsOf(table),
              (std::vector<Conversion>{{L"Centimeter", 100, L"Meter", L"note"}}));
}

// The header is spelled out here rather than taken from the writer, so a change to the writer's
// text shows up as a difference.
std::string expectedHeader() {
    return "//\r\n//  Custom conversion values\r\n//\r\n//  These values take the form:\r\n//\r\n"
           "\r\n//      srcunit,val,destunit,comment\r\n//\r\n//  Where:\r\n//\r\n"
           "//      srcunit is the source unit\r\n//\r\n"
           "//      destunit is the destination unit\r\n//\r\n"
           "//      val is the value which, when multiplied against\r\n"
           "//          srcunit, converts srcunit to destunit\r\n//\r\n"
           "//      comment is placed in the TLM comment box\r\n//\r\n//  Example:\r\n//\r\n"
           "//      Centimeter,100,Meter,Centimeter/Meter Conversion\r\n//\r\n//  Notes:\r\n"
           "//\r\n//      TLM will automatically place the reverse conversion\r\n"
           "//      in the Custom conversion tab.\r\n//\r\n//\r\n\r\n";
}

TEST(CustomWriter, OneConversionIsTheHeaderOneRecordAndTwoEmptyLines) {
    TempFolder folder;
    CustomTable table;
    table.appendConversion(L"Centimeter", 100, L"Meter", L"Centimeter/Meter Conversion");
    ASSERT_TRUE(writeCustomFile(folder / "tlm_cust.txt", table).ok());
    // The size constant has to match the real header, since a later test uses it to skip to the
    // first record.
    ASSERT_EQ(expectedHeader().size(), CustomFileWriter::kHeaderBytes);
    EXPECT_EQ(readBytes(folder / "tlm_cust.txt"),
              expectedHeader() +
                  "Centimeter,100.000000000000,Meter,Centimeter/Meter Conversion\r\n\r\n\r\n");

    // The header's own example would be a valid record without its comment marker, so this shows
    // that reading a file back adds no conversion from it.
    CustomTable headerOnly = tableOf(expectedHeader());
    EXPECT_EQ(headerOnly.count(), 0);
}

TEST(CustomWriter, WrittenFileReadsBackAsTheSameConversions) {
    TempFolder folder;
    CustomTable table;
    table.appendConversion(L"Centimeter", 100, L"Meter", L"cm, m");
    table.appendConversion(L"Caf\u00E9", 0.25, L"Cup", L"");
    // Twelve decimals would write this factor as zero, which the reader skips, and the conversion
    // would be lost.
    table.appendConversion(L"Tiny", 1e-13, L"Huge", L"");
    table.appendConversion(L"a,b;c", 3, L"d,e", L"x;y\nz");
    table.appendConversion(L"//odd", 7, L"unit", L"");
    ASSERT_TRUE(writeCustomFile(folder / "tlm_cust.txt", table).ok());

    CustomTable read;
    ASSERT_TRUE(loadCustomFile(folder.path(), read).ok());
    const std::vector<Conversion> conversions = conversionsOf(read);
    // A factor far below 10^-12 keeps its value.
    ASSERT_EQ(conversions.size(), 5u);
    EXPECT_EQ(conversions[0], (Conversion{L"Centimeter", 100, L"Meter", L"cm, m"}));
    EXPECT_EQ(conversions[1], (Conversion{L"Caf\u00E9", 0.25, L"Cup", L""}));
    EXPECT_EQ(conversions[2], (Conversion{L"Tiny", 1e-13, L"Huge", L""}));
    // What the format cannot hold becomes blanks instead of breaking the line.
    EXPECT_EQ(conversions[3], (Conversion{L"a b c", 3, L"d e", L"x y z"}));
    // The blank is added in front because a line starting with // would be read back as a comment.
    EXPECT_EQ(conversions[4], (Conversion{L" //odd", 7, L"unit", L""}));
}

TEST(CustomWriter, OrdinaryFactorsKeepTwelveDecimalsOthersTheirExactValue) {
    TempFolder folder;
    CustomTable table;
    table.appendConversion(L"Inch", 2.54, L"Centimeter", L"x");
    table.appendConversion(L"Angstrom", 1.057e-26, L"Lightyear", L"x");
    table.appendConversion(L"Electronvolt", 1.602176634e-19, L"Joule", L"eV");
    table.appendConversion(L"Third", 1.0 / 3.0, L"One", L"");
    ASSERT_TRUE(writeCustomFile(folder / "tlm_cust.txt", table).ok());
    // 2.54 survives twelve decimals and is padded to them. One third would read back as a
    // different double, so it gets the 16 digits that bring back the same one. With an empty
    // comment the comma before it is left out too.
    EXPECT_EQ(readBytes(folder / "tlm_cust.txt").substr(CustomFileWriter::kHeaderBytes),
              "Inch,2.540000000000,Centimeter,x\r\n"
              "Angstrom,1.057e-26,Lightyear,x\r\n"
              "Electronvolt,1.602176634e-19,Joule,eV\r\n"
              "Third,0.3333333333333333,One\r\n"
              "\r\n\r\n");
}

TEST(CustomWriter, EveryStorableFactorReadsBackAsTheSameDouble) {
    // Negative factors too: the custom file holds them.
    std::vector<double> factors = tallimer::testing::sampleDoubles(11, 1500);
    // The count is taken before the loop because each step appends to the same vector; testing
    // against the growing size would never end.
    for (std::size_t i = 0, n = factors.size(); i < n; ++i) {
        factors.push_back(-factors[i]);
    }
    CustomTable written;
    for (std::size_t i = 0; i < factors.size(); ++i) {
        ASSERT_TRUE(written.appendConversion(L"S" + std::to_wstring(i), factors[i], L"D", L""));
    }
    TempFolder folder;
    ASSERT_TRUE(writeCustomFile(folder / "tlm_cust.txt", written).ok());
    CustomTable read;
    ASSERT_TRUE(loadCustomFile(folder.path(), read).ok());
    ASSERT_EQ(read.count(), written.count());
    // Only forward entries are compared, as only their factors are stored in the file; the reader
    // computes the reverse ones.
    for (int i = 0; i < read.count(); i += 2) {
        ASSERT_EQ(read.entryAt(i)->factor, written.entryAt(i)->factor) << i;
    }
}

TEST(CustomWriter, FailedSaveLeavesThePreviousFileByteForByte) {
    TempFolder folder;
    const auto path = folder / "tlm_cust.txt";
    const std::string old = "A,2,B\r\n";
    writeBytes(path, old);
    CustomTable table;
    table.appendConversion(L"C", 4, L"D", L"");
    // Each fault hits a different stage of the save. The error code has to come through unchanged,
    // and the old bytes are checked after each fault, not just at the end.
    for (const WriteFault& fault : {WriteFault{WriteFaultStep::Write, 600, ENOSPC},
                                    WriteFault{WriteFaultStep::Create, 0, EACCES},
                                    WriteFault{WriteFaultStep::Rename, 0, EIO}}) {
        ScopedWriteFault scoped(fault);
        EXPECT_EQ(writeCustomFile(path, table).code, fault.error);
        EXPECT_EQ(readBytes(path), old);
    }
    // The folder holds the old file alone, so none of the three failures left a temporary file
    // behind.
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"tlm_cust.txt"});
}

}  // namespace
}  // namespace tallimer
