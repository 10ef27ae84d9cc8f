/*
 * Checks how a change made to a file by another program is noticed. stampFile takes a stamp of the
 * file's present version, and changedSince compares a held stamp with the file as it is now. The
 * sources and the writer keep the stamp of the version they handled, so a program can tell its own
 * save from someone else's. FileChangeWatch adds a memory of what it has already reported.
 */
#include "storage/file_stamp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "storage/atomic_file.h"
#include "storage/byte_source.h"
#include "storage/text_file_source.h"
#include "tests/storage/test_files.h"

namespace tallimer {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::writeBytes;

TEST(FileStamp, EveryWayAnotherProgramSavesMakesANewVersion) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& file, fs::file_time_type time)> change;
    };
    const Case cases[] = {
        {"rewritten in place, same size, one nanosecond later",
         [](const fs::path& file, fs::file_time_type time) {
             writeBytes(file, "Euro, 1.30\n");
             // Both texts have 11 bytes, so the time is the telling difference, and it is off by
             // the smallest step.
             fs::last_write_time(file, time + std::chrono::nanoseconds(1));
         }},
        {"grown, its time put back",
         [](const fs::path& file, fs::file_time_type time) {
             writeBytes(file, "Euro, 1.25\n\n");
             // With the old time restored, the size has to give it away: 12 bytes instead of 11.
             fs::last_write_time(file, time);
         }},
        {"replaced by rename with the same size and time",
         [](const fs::path& file, fs::file_time_type time) {
             // Size and modification time both match the old file, so a stamp made of these two
             // alone would miss the change.
             const fs::path other = file.parent_path() / "other.tmp";
             writeBytes(other, "Euro, 1.33\n");
             fs::last_write_time(other, time);
             fs::rename(other, file);
         }},
        {"removed", [](const fs::path& file, fs::file_time_type) { fs::remove(file); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const fs::path file = folder / "tlm_curr.txt";
        writeBytes(file, "Euro, 1.25\n");
        const FileStamp read = stampFile(file);
        ASSERT_EQ(read.error, 0);
        EXPECT_FALSE(changedSince(file, read));
        // The time is read before the change runs, so each change gets the time of the old
        // version.
        c.change(file, fs::last_write_time(file));
        EXPECT_TRUE(changedSince(file, read));
    }
}

TEST(FileStamp, AMissingFileIsAVersionOfItsOwnAndOneThatAppearsIsNew) {
    TempFolder folder;
    const fs::path file = folder / "tlm_cust.txt";
    const FileStamp missing = stampFile(file);
    EXPECT_EQ(missing.error, ENOENT);
    EXPECT_EQ(missing, FileStamp{});  // what a table never read from a file holds
    EXPECT_FALSE(changedSince(file, missing));
    // An empty file is not the same as a missing one, though neither has any content.
    writeBytes(file, "");
    EXPECT_TRUE(changedSince(file, missing));
}

TEST(FileStamp, ReadersAndWritersTellTheVersionTheyHandled) {
    TempFolder folder;
    const fs::path file = folder / "vat.txt";
    writeBytes(file, "Standard=17.5\r\n");

    FileByteSource bytes;
    ASSERT_EQ(bytes.open(file).code, 0);
    EXPECT_EQ(bytes.stamp(), stampFile(file));
    TextFileSource text;
    ASSERT_EQ(text.open(file).code, 0);
    EXPECT_EQ(text.stamp(), stampFile(file));
    // After a failed open the source must not keep the stamp of the file it had open before.
    EXPECT_NE(bytes.open(folder / "none.txt").code, 0);
    EXPECT_EQ(bytes.stamp(), stampFile(folder / "none.txt"));

    AtomicFileWriter writer;
    ASSERT_EQ(writer.create(file).code, 0);
    ASSERT_EQ(writer.write("Standard=20\r\n").code, 0);
    ASSERT_EQ(writer.commit().code, 0);
    EXPECT_EQ(writer.writtenStamp(), stampFile(file));
    // The text source still tells the version it read, which the commit has since replaced.
    EXPECT_NE(writer.writtenStamp(), text.stamp());
}

TEST(FileChangeWatch, HandsOutEachNewVersionOnceAndNeverTheOneHeld) {
    TempFolder folder;
    const fs::path file = folder / "tlm_curr.txt";
    writeBytes(file, "a\n");
    const FileStamp held = stampFile(file);
    FileChangeWatch watch;
    EXPECT_FALSE(watch.newVersion(file, held));

    // Each version is one byte longer than the last, so they differ even if the clock has not
    // moved between two writes.
    writeBytes(file, "bb\n");
    const std::optional<FileStamp> second = watch.newVersion(file, held);
    ASSERT_TRUE(second);
    EXPECT_EQ(*second, stampFile(file));
    EXPECT_FALSE(watch.newVersion(file, held));  // not taken in, yet not handed out again

    writeBytes(file, "ccc\n");
    EXPECT_TRUE(watch.newVersion(file, held));
    // Once the caller holds the current version, there is nothing to report.
    EXPECT_FALSE(watch.newVersion(file, stampFile(file)));
}

}  // namespace
}  // namespace tallimer
