/*
 * Exercises a list of name=value entries from its text file through lookups, edits and sorting
 * back to the file. Loading skips comments, blank lines and lines without an equals sign, so a
 * saved file holds entries alone. Most tests fill a list from bytes in memory through listOf and
 * compare it through entriesOf; those about saving work in a temporary folder. Results are checked
 * as well as contents, since a failed load or save is reported by a code and must leave the list
 * or the old file in a known state.
 */
#include "lists/name_value_list.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "storage/atomic_file.h"
#include "tests/storage/test_files.h"

namespace tallimer {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// The load is checked with EXPECT, not ASSERT, because ASSERT cannot be used in a function that
// returns a value. A failed load therefore marks the test as failed and the list is still
// returned.
NameValueList listOf(std::string_view bytes) {
    NameValueList list;
    MemoryByteSource source(bytes);
    EXPECT_TRUE(list.loadFrom(source).ok());
    return list;
}

struct Entry {
    std::wstring name;
    std::wstring value;
    bool operator==(const Entry&) const = default;
};

// Copies the texts into strings of its own, so the result stays valid when the list is changed or
// destroyed, as with the temporary lists passed in below.
std::vector<Entry> entriesOf(const NameValueList& list) {
    std::vector<Entry> entries;
    for (int i = 0; i < list.count(); ++i) {
        entries.push_back({std::wstring(*list.nameAt(i)), std::wstring(*list.valueAt(i))});
    }
    return entries;
}

TEST(NameValueList, ReadsEntriesAsStoredFilesHoldThem) {
    struct Case {
        const char* label;
        std::string_view bytes;
        std::vector<Entry> expected;
    };
    // Only the first = divides a line, so B=x=y has the value x=y. The literal "\x80" stands apart
    // from "5" because the escape would otherwise take the 5 as another hex digit. The zero-byte
    // case gives its length, 6, as the text would otherwise end after A.
    const Case cases[] = {
        {"comments, blanks and lines without =",
         ";header\r\n\r\nabc\r\nA=1\r\nB=x=y\r\n",
         {{L"A", L"1"}, {L"B", L"x=y"}}},
        {"blanks belong to the texts", " A = 1 \n", {{L" A ", L" 1 "}}},
        {"empty name and empty value", "=5\nX=\n", {{L"", L"5"}, {L"X", L""}}},
        {"last line without line end", "A=1\nB=2", {{L"A", L"1"}, {L"B", L"2"}}},
        {"carriage returns anywhere", "A\r=1\r\r\nB=2\r", {{L"A", L"1"}, {L"B", L"2"}}},
        {"duplicates kept", "A=1\nA=2\n", {{L"A", L"1"}, {L"A", L"2"}}},
        {"only a comment with =", ";A=1\n", {}},
        {"utf-8 and 1252 bytes",
         "Caf\xC3\xA9=\x80"
         "5\n",
         {{L"Caf\u00E9", L"\u20AC5"}}},
        {"zero bytes are text",
         std::string_view("A\0B=1\n", 6),
         {{std::wstring(L"A\0B", 3), L"1"}}},
        {"empty file", "", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(entriesOf(listOf(c.bytes)), c.expected) << c.label;
    }
    // Both kinds of line end must give the same entries, so no carriage return may stay in a
    // value.
    EXPECT_EQ(entriesOf(listOf("A=1\r\nB=2\r\n")), entriesOf(listOf("A=1\nB=2\n")));
}

TEST(NameValueList, LongLinesLoadWholeAndGrowTheLineBuffer) {
    const std::string longValue(5000, 'v');
    NameValueList list = listOf("short=1\nlong=" + longValue + "\n");
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.valueAt(1)->size(), 5000u);
    EXPECT_EQ(list.lineBufferSize(), 8192);  // 1024 doubled until the 5005-byte line fits
    // A line needs one place more than its own length. These 1022 letters and the = make 1023
    // bytes and fit in 1024; one letter more makes 1024 bytes and doubles the buffer.
    EXPECT_EQ(listOf(std::string(1022, 'a') + "=").lineBufferSize(), 1024);
    EXPECT_EQ(listOf(std::string(1023, 'a') + "=").lineBufferSize(), 2048);
}

TEST(NameValueList, ArraysDoubleBeforeTheyBecomeFull) {
    std::string bytes;
    std::vector<int> capacities;
    for (int i = 0; i < 200; ++i) {
        bytes += "n" + std::to_string(i) + "=" + std::to_string(i) + "\n";
        // The counts here are i + 1. With 49 entries the capacity is still 50, but the 50th entry
        // already doubles it to 100, the 100th to 200 and the 200th to 400, so at least one place
        // stays free.
        if (i == 48 || i == 49 || i == 99 || i == 199) {
            capacities.push_back(listOf(bytes).capacity());
        }
    }
    EXPECT_EQ(capacities, (std::vector<int>{50, 100, 200, 400}));
    EXPECT_EQ(listOf(bytes).count(), 200);

    NameValueList appended;
    // An empty list has no arrays yet; the first append creates them with 50 places.
    EXPECT_EQ(appended.capacity(), 0);
    appended.append(L"A", L"1");
    EXPECT_EQ(appended.capacity(), 50);
}

TEST(NameValueList, LookupsFindTheFirstExactMatch) {
    NameValueList list = listOf("Standard=20\nstandard=5\nStandard=17.5\nZero=0\n");
    EXPECT_EQ(*list.valueOf(L"Standard"), L"20");
    // Case counts in a lookup, so this finds the second entry and not the first.
    EXPECT_EQ(list.indexOfName(L"standard"), 1);
    EXPECT_EQ(list.indexOfName(L"Standard "), -1);
    // A value must match as a whole: the 0 inside 20 at index 0 does not count.
    EXPECT_EQ(list.indexOfValue(L"0"), 3);
    EXPECT_FALSE(list.valueOf(L"None").has_value());
    EXPECT_FALSE(list.nameAt(-1).has_value());
    EXPECT_FALSE(list.nameAt(4).has_value());
    EXPECT_FALSE(list.valueAt(4).has_value());
}

TEST(NameValueList, EditsKeepOrder) {
    NameValueList list = listOf("A=1\nB=2\nC=3\n");
    // After this replacement and the removal of A the list is Bee, C, and the append makes three
    // entries. Index 3 is then just past the end, so the removal below must fail and change
    // nothing.
    EXPECT_TRUE(list.replaceAt(1, L"Bee", L"22"));
    EXPECT_TRUE(list.removeAt(0));
    EXPECT_TRUE(list.append(L"D", L"4"));
    EXPECT_FALSE(list.removeAt(3));
    EXPECT_FALSE(list.replaceAt(-1, L"x", L"y"));
    EXPECT_EQ(entriesOf(list), (std::vector<Entry>{{L"Bee", L"22"}, {L"C", L"3"}, {L"D", L"4"}}));
    list.clear();
    EXPECT_EQ(list.count(), 0);
    // Clearing gives the arrays and the line buffer back as well, so the list is as it was before
    // its first load.
    EXPECT_EQ(list.capacity(), 0);
    EXPECT_EQ(list.lineBufferSize(), 0);
}

// Entries copied from the list's own texts, while the text storage grows and moves, then a
// long list built the same way through many replacements and a copy of the list.
TEST(NameValueList, EditsFromItsOwnTextsSurviveGrowth) {
    NameValueList list = listOf("Standard=20\nReduced=5\n");
    std::vector<Entry> expected{{L"Standard", L"20"}, {L"Reduced", L"5"}};
    // At step i the list has i + 2 entries, so the name at i and the value at i + 1 both exist.
    // Step 0 appends Standard=5 and then turns the first entry into 20=Standard.
    for (std::size_t i = 0; i < 3000; ++i) {
        const int at = static_cast<int>(i);
        ASSERT_TRUE(list.append(*list.nameAt(at), *list.valueAt(at + 1)));
        ASSERT_TRUE(list.replaceAt(at, *list.valueAt(at), *list.nameAt(at)));
        // The braces build a complete Entry before push_back can move the vector's storage, so the
        // elements read here are still in place. The swap comes after it because the append above
        // used the name before the exchange.
        expected.push_back({expected[i].name, expected[i + 1].value});
        std::swap(expected[i].name, expected[i].value);
    }
    EXPECT_EQ(entriesOf(list), expected);

    std::string bytes;
    for (int i = 0; i < 100000; ++i) {
        bytes += "name" + std::to_string(i) + "=value " + std::to_string(i) + "\r\n";
    }
    NameValueList big = listOf(bytes);
    ASSERT_EQ(big.count(), 100000);
    // Every seventh entry gets a new name and takes its own old name as value, so 14286
    // replacements are spread over the whole text storage.
    for (int i = 0; i < 100000; i += 7) {
        ASSERT_TRUE(big.replaceAt(i, L"Caf\u00E9 " + std::to_wstring(i), *big.nameAt(i)));
    }
    const NameValueList copy = big;
    // Clearing the original first shows that the copy owns its texts and does not read from the
    // list it was made from.
    big.clear();
    ASSERT_EQ(copy.count(), 100000);
    for (int i = 0; i < 100000; ++i) {
        const std::wstring number = std::to_wstring(i);
        if (i % 7 == 0) {
            ASSERT_EQ(*copy.nameAt(i), L"Caf\u00E9 " + number);
            ASSERT_EQ(*copy.valueAt(i), L"name" + number);
        } else {
            ASSERT_EQ(*copy.nameAt(i), L"name" + number);
            ASSERT_EQ(*copy.valueAt(i), L"value " + number);
        }
    }
}

// The key of a name begins at its first character that is not a digit, blank or punctuation mark,
// so 10% Reduced sorts under R. The stored names keep their beginnings.
TEST(NameValueList, SortsByNameWithoutLeadingDigitsBlanksAndPunctuation) {
    NameValueList list = listOf("Zero=0\n10% Reduced=5\n  Standard=20\n");
    list.sortByName();
    EXPECT_EQ(*list.nameAt(0), L"10% Reduced");
    EXPECT_EQ(*list.nameAt(1), L"  Standard");
    EXPECT_EQ(*list.nameAt(2), L"Zero");
    EXPECT_EQ(*list.valueAt(0), L"5");  // values travel with their names

    // Stable both ways: equal keys keep their order; case only breaks a tie; all-punctuation
    // names are their own key.
    NameValueList ties = listOf("b=1\n1 a=2\n2 a=3\nB=4\n!!=5\n-a=6\n");
    ties.sortByName(true);
    EXPECT_EQ(entriesOf(ties), (std::vector<Entry>{{L"!!", L"5"},
                                                   {L"1 a", L"2"},
                                                   {L"2 a", L"3"},
                                                   {L"-a", L"6"},
                                                   {L"B", L"4"},
                                                   {L"b", L"1"}}));
    // This sort starts from the order the first one left. The three names with the key a come out
    // in file order again, 1 a, 2 a, -a, which simply reversing the ascending result would not
    // give.
    ties.sortByName(false);
    EXPECT_EQ(entriesOf(ties), (std::vector<Entry>{{L"b", L"1"},
                                                   {L"B", L"4"},
                                                   {L"1 a", L"2"},
                                                   {L"2 a", L"3"},
                                                   {L"-a", L"6"},
                                                   {L"!!", L"5"}}));
}

TEST(NameValueList, SortsNamesAsPeopleReadThemAccentsAndCaseAside) {
    // The literal is split after \xA9 because the c of cu is a hex digit and would be read as part
    // of the escape.
    NameValueList list = listOf(
        "zero=0\nZwischen=1\n\xC3\xA9"
        "cu=2\nEuro=3\nR\xC3\xA9union=4\nRwanda=5\n"
        "\xC3\x85land=6\nAlbania=7\n10% Erm\xC3\xA4\xC3\x9Figt=8\nerm\xC3\xA4\xC3\x9Figt=9\n");
    list.sortByName();
    std::vector<std::wstring> names;
    for (const Entry& entry : entriesOf(list)) {
        names.push_back(entry.name);
    }
    // Accents are set aside, so Åland compares as aland and comes before Albania at the third
    // letter. The two Ermäßigt names differ only in case once 10% is skipped, and the capital goes
    // first.
    EXPECT_EQ(names,
              (std::vector<std::wstring>{L"\u00C5land", L"Albania", L"\u00E9cu",
                                         L"10% Erm\u00E4\u00DFigt", L"erm\u00E4\u00DFigt", L"Euro",
                                         L"R\u00E9union", L"Rwanda", L"zero", L"Zwischen"}));
}

TEST(NameValueList, SortsLargeListsQuickly) {
    // A quadratic sort of this list would take minutes.
    std::string bytes;
    // Counting down with i % 1000 gives 1000 different names with 200 entries each, so the sort
    // meets long runs of equal keys as well as a large count.
    for (int i = 200000; i > 0; --i) {
        bytes += "name" + std::to_string(i % 1000) + "=" + std::to_string(i) + "\n";
    }
    NameValueList list = listOf(bytes);
    list.sortByName();
    for (int i = 1; i < list.count(); ++i) {
        // Equal neighbours are allowed, as every name occurs many times. Digits at the end of a
        // name belong to its key; only leading ones are dropped.
        ASSERT_LE(nameSortKey(*list.nameAt(i - 1)), nameSortKey(*list.nameAt(i)));
    }
    EXPECT_EQ(*list.nameAt(0), L"name0");
    EXPECT_EQ(*list.valueAt(0), L"200000");  // first of its key in file order
}

TEST(NameValueList, LoadSaveAndReloadThroughTheFile) {
    TempFolder folder;
    const auto path = folder / "vat.txt";
    // Mixes both line ends, a comment, a blank line, a line without = and a last line without an
    // end. Only two entries come from it.
    writeBytes(path, ";VAT rates\r\n\r\nStandard=17.5\nno equals\r\nZero=0");
    NameValueList list(path);
    EXPECT_EQ(list.path(), path);
    EXPECT_EQ(list.count(), 2);
    list.append(L"Caf\u00E9", L"5");
    // A line break inside a text would split the entry when the file is read again, so saving
    // writes a blank for each break: Two Lines=1 2.
    list.append(L"Two\nLines", L"1\r2");
    ASSERT_TRUE(list.save(IfChangedOutside::Refuse).ok());
    EXPECT_EQ(readBytes(path), "Standard=17.5\r\nZero=0\r\nCaf\xC3\xA9=5\r\nTwo Lines=1 2\r\n");
    // Removing changes the list in memory only. Three entries are left, and reload brings back the
    // four that were saved.
    list.removeAt(0);
    ASSERT_TRUE(list.reload().ok());
    EXPECT_EQ(list.count(), 4);
    EXPECT_EQ(*list.nameAt(0), L"Standard");
}

TEST(NameValueList, MissingFileGivesAnEmptyListAndSavingNeedsAPath) {
    TempFolder folder;
    NameValueList list;
    // The result names the file as well as the error, so a caller can show which one was missing.
    const FileResult missing = list.load(folder / "areacodes.txt");
    EXPECT_EQ(missing.code, ENOENT);
    EXPECT_EQ(missing.path, folder / "areacodes.txt");
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.capacity(), 0);
    NameValueList never;
    // A list that was never given a path has nowhere to write or read, which is a refusal of its
    // own and not a system error.
    EXPECT_EQ(never.save(IfChangedOutside::Refuse).code, kResultRefused);
    EXPECT_EQ(never.reload().code, kResultRefused);
    // Constructing with a path in a folder that does not exist still gives a usable list. The save
    // then fails because it does not create folders.
    NameValueList nowhere(folder / "no" / "vat.txt");
    const FileResult notCreated = nowhere.save(IfChangedOutside::Refuse);
    EXPECT_EQ(notCreated.code, ENOENT);
    EXPECT_EQ(notCreated.path, folder / "no" / "vat.txt");
}

// A list with a path must notice when the file is no longer the one it last loaded or saved.
// Refuse then returns a code and leaves the file alone; Overwrite replaces it.
TEST(NameValueList, NeverSavesOverAFileAnotherProgramSavedUnlessTold) {
    TempFolder folder;
    const auto path = folder / "vat.txt";
    writeBytes(path, "Standard=17.5\r\n");
    NameValueList list(path);
    list.append(L"Zero", L"0");
    ASSERT_TRUE(list.save(IfChangedOutside::Refuse).ok());
    list.append(L"Reduced", L"5");
    ASSERT_TRUE(list.save(IfChangedOutside::Refuse).ok());  // its own save is no outside change

    const std::string theirs = "Standard=20\r\n";
    writeBytes(path, theirs);
    const FileResult refused = list.save(IfChangedOutside::Refuse);
    EXPECT_EQ(refused.code, kResultChangedOutside);
    EXPECT_EQ(refused.path, path);
    EXPECT_EQ(readBytes(path), theirs);
    // The refused save kept the list's three entries, so writing over the file stores all of them
    // and the other program's rate of 20 is gone.
    ASSERT_TRUE(list.save(IfChangedOutside::Overwrite).ok());
    EXPECT_EQ(readBytes(path), "Standard=17.5\r\nZero=0\r\nReduced=5\r\n");
}

TEST(NameValueList, InterruptedSaveKeepsTheOldFileAndIsReported) {
    TempFolder folder;
    const auto path = folder / "vat.txt";
    const std::string old = "Standard=17.5\r\nReduced=5\r\nZero=0\r\n";
    writeBytes(path, old);
    NameValueList list(path);
    list.replaceAt(0, L"Standard", L"20");
    // While this object lives, the write step of a save fails with ENOSPC, as it would on a full
    // disk. It stays in force to the end of the test.
    ScopedWriteFault fault({WriteFaultStep::Write, 20, ENOSPC});
    EXPECT_EQ(list.save(IfChangedOutside::Refuse).code, ENOSPC);
    EXPECT_EQ(readBytes(path), old);
    // Only the old file may be in the folder afterwards; a failed save must not leave a partly
    // written file beside it.
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"vat.txt"});
    EXPECT_EQ(*list.valueAt(0), L"20");  // the list in memory is unchanged
    EXPECT_EQ(unableToWriteMessage(path),
              L"Tallimer was unable to write the file " + path.wstring());
}

// Text as an editor saves it as "Unicode": UTF-16, least significant byte first, with a mark.
std::string utf16File(std::string_view ascii) {
    // The mark comes first, then each character as its own byte followed by a zero, so S becomes
    // 53 00. This is right for ASCII only, where the high byte is zero.
    std::string bytes = "\xFF\xFE";
    for (const char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

// The byte order mark tells the loader to take the bytes in pairs. Read as single bytes, the names
// would have a zero after every letter.
TEST(NameValueList, AUtf16FileReadsAsItsText) {
    TempFolder folder;
    writeBytes(folder / "vat.txt", utf16File("Standard=20\r\nReduced=5\r\n"));
    NameValueList list;
    ASSERT_TRUE(list.load(folder / "vat.txt").ok());
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(*list.nameAt(0), L"Standard");
    EXPECT_EQ(*list.valueAt(1), L"5");
}

TEST(NameValueList, OversizedFileReadsAsEmpty) {
    // The source claims one byte more than the limit and never runs out of chunks. The load can
    // only return if it refuses by size() before it tries to read to the end.
    struct HugeSource : ByteSource {
        std::string_view nextChunk() override { return "A=1\n"; }  // would never end
        bool rewind() override { return true; }
        std::uint64_t size() const override { return kMaxDataFileBytes + 1; }
    } huge;
    NameValueList list;
    EXPECT_EQ(list.loadFrom(huge).code, kResultOutOfMemory);
    EXPECT_EQ(list.count(), 0);
}

}  // namespace
}  // namespace tallimer
