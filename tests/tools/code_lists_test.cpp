/*
 * Checks that the two code lists load from a folder and that codes and places can be looked up in
 * them. Each test writes its files as raw bytes into a temporary folder of its own, loads a fresh
 * CodeLists from it and then asks usable, placeOfCode or firstCodeOfPlace. The files must be in
 * place before load, because that call is what reads them.
 */
#include "tools/code_lists.h"

#include <gtest/gtest.h>

#include "tests/storage/test_files.h"

namespace tallimer::tools {
namespace {

using tallimer::testing::TempFolder;
using tallimer::testing::writeBytes;

TEST(CodeLists, ReadsBothFilesOfTheFolder) {
    TempFolder folder;
    // The comment line and the line without an equals sign give no entry, so 201, 202 and 551 take
    // the indexes 0 to 2. The carriage returns must not stay in the values, or the comparison with
    // "New Jersey" would fail.
    writeBytes(folder / "areacodes.txt",
               "; North American area codes\r\n201=New Jersey\r\n202=Washington DC\r\n"
               "no equals sign\r\n551=New Jersey\r\n");
    writeBytes(folder / "countrycodes.txt", "; countries\n1=United States\n44=United Kingdom\n");
    CodeLists lists;
    lists.load(folder.path());
    ASSERT_TRUE(lists.usable());
    EXPECT_EQ(lists.areaCodes().count(), 3);
    EXPECT_EQ(lists.countryCodes().count(), 2);

    EXPECT_EQ(placeOfCode(lists.areaCodes(), 2), L"New Jersey");
    // Three entries end at index 2, so 3 is the first index past the list.
    EXPECT_EQ(placeOfCode(lists.areaCodes(), 3), std::nullopt);
    EXPECT_EQ(placeOfCode(lists.areaCodes(), -1), std::nullopt);
    // Two codes serve New Jersey: the place picks the first of them.
    EXPECT_EQ(firstCodeOfPlace(lists.areaCodes(), L"New Jersey"), 0);
    // Places match by exact case.
    EXPECT_EQ(firstCodeOfPlace(lists.areaCodes(), L"new jersey"), -1);
    EXPECT_EQ(firstCodeOfPlace(lists.countryCodes(), L"United Kingdom"), 1);
}

TEST(CodeLists, IsUnusableWhenEitherFileGivesNoEntries) {
    struct Case {
        const char* label;
        const char* areaCodes;  // nullptr: no file
        const char* countryCodes;
    };
    // Each row leaves at least one list without entries, which is enough to make usable() false.
    const Case cases[] = {
        {"both missing", nullptr, nullptr},
        {"area codes missing", nullptr, "1=United States\n"},
        {"country codes missing", "201=New Jersey\n", nullptr},
        {"empty", "", "1=United States\n"},
        {"comments only", "201=New Jersey\n", "; made by hand\n;1=United States\n"},
        {"no equals signs", "201 New Jersey\n", "1=United States\n"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        // A null pointer skips the write, so the file does not exist; the "empty" case does write
        // one, with no bytes in it.
        if (c.areaCodes != nullptr) {
            writeBytes(folder / "areacodes.txt", c.areaCodes);
        }
        if (c.countryCodes != nullptr) {
            writeBytes(folder / "countrycodes.txt", c.countryCodes);
        }
        CodeLists lists;
        lists.load(folder.path());
        EXPECT_FALSE(lists.usable()) << c.label;
    }
}

TEST(CodeLists, KeepsLongPlacesAndOddBytesWhole) {
    TempFolder folder;
    // The literal below is split after \xE9 because b, e and c are hex digits and would be read as
    // part of the escape.
    const std::string longPlace(400, 'x');
    // A byte that is no UTF-8 reads as Windows-1252: 0xE9 is e with an acute accent.
    writeBytes(folder / "areacodes.txt", "201=" + longPlace +
                                             "\n418=Qu\xE9"
                                             "bec\n");
    writeBytes(folder / "countrycodes.txt", "1=United States\n");
    CodeLists lists;
    lists.load(folder.path());
    // Stops the test if loading failed, since the next check dereferences the optional for index
    // 0.
    ASSERT_TRUE(lists.usable());
    EXPECT_EQ(placeOfCode(lists.areaCodes(), 0)->size(), 400u);
    EXPECT_EQ(firstCodeOfPlace(lists.areaCodes(), std::wstring(400, L'x')), 0);
    EXPECT_EQ(placeOfCode(lists.areaCodes(), 1), L"Qu\u00e9bec");
}

}  // namespace
}  // namespace tallimer::tools
