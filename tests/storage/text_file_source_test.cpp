/*
 * Checks that a text file reaches its reader as 8-bit text whatever its encoding. UTF-16 is
 * recognized with or without a byte order mark and converted to UTF-8, while other bytes pass
 * through untouched.
 */
#include "storage/text_file_source.h"

#include <gtest/gtest.h>

#include "tests/storage/test_files.h"

namespace tallimer {
namespace {

using testing::TempFolder;
using testing::writeBytes;

std::string delivered(TextFileSource& source) {
    std::string bytes;
    for (std::string_view chunk = source.nextChunk(); !chunk.empty(); chunk = source.nextChunk()) {
        bytes += chunk;
    }
    return bytes;
}

TEST(TextFileSource, Utf16FilesArriveAsUtf8AndOthersAsTheyAre) {
    using namespace std::string_literals;
    struct Case {
        const char* label;
        std::string bytes;
        std::string expected;
        bool converted;
    };
    // Some literals are split because an escape would swallow the next character: \0 before 2
    // would read as \02. In the surrogate case D83D and DE00 give 10000 + F400 + 200 = 1F600 in
    // hex.
    const Case cases[] = {
        {"little-endian with mark",
         "\xFF\xFE"
         "A\0=\0\xE9\0\n\0"s,
         "A=\xC3\xA9\n", true},
        {"big-endian with mark",
         "\xFE\xFF"
         "\0A\0=\x20\xAC"s,
         "A=\xE2\x82\xAC", true},
        {"little-endian without mark",
         "V\0=\0"
         "2\0"s,
         "V=2", true},
        {"surrogate pair", "\xFF\xFE\x3D\xD8\x00\xDE"s, "\xF0\x9F\x98\x80", true},
        {"8-bit text", "Caf\xE9=5\r\n"s, "Caf\xE9=5\r\n", false},
        {"utf-8 text", "K\xC4\x8D=1\n"s, "K\xC4\x8D=1\n", false},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        writeBytes(folder / "vat.txt", c.bytes);
        TextFileSource source;
        ASSERT_EQ(source.open(folder / "vat.txt").code, 0) << c.label;
        EXPECT_EQ(source.convertedFromUtf16(), c.converted) << c.label;
        // The size counts the delivered bytes, not those on disk: the first case has 10 in the
        // file and delivers 5.
        EXPECT_EQ(source.size(), c.expected.size()) << c.label;
        EXPECT_EQ(delivered(source), c.expected) << c.label;
        ASSERT_TRUE(source.rewind());
        EXPECT_EQ(delivered(source), c.expected) << c.label << " after rewind";
    }
    TextFileSource missing;
    EXPECT_EQ(missing.open(folder / "none.txt").code, ENOENT);
}

}  // namespace
}  // namespace tallimer
