/*
 * Checks the sources that hand out bytes in chunks, from a file or from memory, and the helper
 * that reads a whole file at once. A source is read until it gives an empty chunk, and rewind
 * starts the next pass. Failures come back as errno values from open.
 */
#include "storage/byte_source.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "tests/storage/test_files.h"

namespace tallimer {
namespace {

using testing::TempFolder;
using testing::writeBytes;

std::string drain(ByteSource& source) {
    std::string bytes;
    // An empty chunk means the end, so a source must not hand one out earlier.
    for (auto chunk = source.nextChunk(); !chunk.empty(); chunk = source.nextChunk()) {
        bytes.append(chunk);
    }
    return bytes;
}

TEST(FileByteSource, ReportsTheSystemErrorForWhatIsNotAReadableFile) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    FileByteSource source;
    EXPECT_EQ(source.open(folder / "missing.txt").code, ENOENT);
    EXPECT_EQ(ENOENT, 2);  // callers show this number
    // On Linux a folder can be opened for reading and fails at the first read; here open itself
    // must already report it.
    EXPECT_EQ(source.open(folder.path()).code, EISDIR);
    // A FIFO without a writer would block a plain open and never end.
    EXPECT_EQ(source.open(folder / "pipe").code, EINVAL);
    EXPECT_FALSE(source.isOpen());
}

TEST(FileByteSource, DeliversExactBytesAndRewinds) {
    TempFolder folder;
    std::string content = "a\r\nb\n\x00\xff;";
    content += std::string(200000, 'x');  // more than one chunk
    writeBytes(folder / "data.txt", content);

    FileByteSource source;
    ASSERT_EQ(source.open(folder / "data.txt").code, 0);
    EXPECT_EQ(source.size(), content.size());
    EXPECT_EQ(drain(source), content);
    // The drain above left the source at its end, so the reader would get nothing without this.
    ASSERT_TRUE(source.rewind());
    ByteReader reader(source);
    EXPECT_EQ(reader.next(), 'a');
    EXPECT_EQ(reader.next(), '\r');
    // Going back must also drop what the reader has buffered, or the next byte would be '\n'.
    ASSERT_TRUE(reader.rewind());
    EXPECT_EQ(reader.next(), 'a');
}

TEST(ReadFileBytes, ReadsWholeFileOrRefusesOneTooLarge) {
    TempFolder folder;
    writeBytes(folder / "small.txt", std::string("\xEF\xBB\xBFREGEDIT4\r\n", 13));
    std::string bytes;
    EXPECT_EQ(readFileBytes(folder / "small.txt", bytes).code, 0);
    EXPECT_EQ(bytes, std::string("\xEF\xBB\xBFREGEDIT4\r\n", 13));
    // The file has 3 + 8 + 2 = 13 bytes, one over the limit. The earlier content must go too, so
    // that a caller cannot mistake it for this file's.
    EXPECT_EQ(readFileBytes(folder / "small.txt", bytes, 12).code, EFBIG);
    EXPECT_TRUE(bytes.empty());
}

TEST(MemoryByteSource, DeliversItsBytesOncePerPass) {
    MemoryByteSource source("abc");
    EXPECT_EQ(drain(source), "abc");
    EXPECT_EQ(drain(source), "");
    ASSERT_TRUE(source.rewind());
    EXPECT_EQ(drain(source), "abc");
}

}  // namespace
}  // namespace tallimer
