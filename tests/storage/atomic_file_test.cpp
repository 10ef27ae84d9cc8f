/*
 * Checks that a file is replaced whole or not at all. A writer goes through create, write and
 * commit, collecting the bytes in a temporary file beside the target that commit renames into
 * place; writeFileAtomically does all of it in one call. ScopedWriteFault makes a chosen step fail
 * with a chosen errno, so that each failure path can be run without a full or broken disk. Most
 * tests end by listing the folder, because a forgotten temporary is as much a failure as a damaged
 * target.
 */
#include "storage/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "tests/storage/test_files.h"

namespace tallimer {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

TEST(AtomicFileWriter, CreatesAndReplacesFilesWholeLeavingNoTemporaryBehind) {
    TempFolder folder;
    const auto path = folder / "vat.txt";
    EXPECT_EQ(writeFileAtomically(path, "A=1\r\n").code, 0);
    EXPECT_EQ(readBytes(path), "A=1\r\n");
    EXPECT_EQ(writeFileAtomically(path, "B=2\r\n").code, 0);
    EXPECT_EQ(readBytes(path), "B=2\r\n");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"vat.txt"});
}

TEST(AtomicFileWriter, AnyFailedStepLeavesTheOldFileByteForByte) {
    const std::string old = "Standard=17.5\r\nReduced=5\r\n";
    // Long enough for the fault at byte 4096 to strike in the middle of the data.
    const std::string fresh(10000, 'n');
    struct Case {
        const char* label;
        WriteFault fault;
    };
    const Case cases[] = {
        {"cannot create", {WriteFaultStep::Create, 0, EACCES}},
        {"short write at the start", {WriteFaultStep::Write, 0, ENOSPC}},
        {"short write part way", {WriteFaultStep::Write, 4096, ENOSPC}},
        {"flush fails", {WriteFaultStep::Sync, 0, EIO}},
        {"rename fails", {WriteFaultStep::Rename, 0, EXDEV}},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const auto path = folder / "vat.txt";
        writeBytes(path, old);
        ScopedWriteFault fault(c.fault);
        EXPECT_EQ(writeFileAtomically(path, fresh).code, c.fault.error) << c.label;
        // One hit shows that the step was reached and that the writer did not try it again after
        // the failure.
        EXPECT_EQ(fault.triggered(), 1) << c.label;
        EXPECT_EQ(readBytes(path), old) << c.label;
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"vat.txt"}) << c.label;
    }
}

TEST(AtomicFileWriter, ACheckSeesTheCompleteFileAndItsRefusalKeepsTheOldOne) {
    TempFolder folder;
    const auto path = folder / "tlm_curr.txt";
    writeBytes(path, "old");
    // The refusal has to come first: both rounds share the folder, and the second still expects to
    // find "old" there before its commit.
    for (const int answer : {-1005, 0}) {
        AtomicFileWriter writer;
        ASSERT_EQ(writer.create(path).code, 0);
        ASSERT_EQ(writer.write("new ").code, 0);
        ASSERT_EQ(writer.write("rates").code, 0);
        std::string seen;
        EXPECT_EQ(writer
                      .commit(AtomicFileWriter::Replace::Always,
                              [&](const std::filesystem::path& temporary) {
                                  // The check gets the path of the temporary, which must already
                                  // hold both writes; bytes still waiting in a buffer would be
                                  // missing here.
                                  seen = readBytes(temporary);
                                  EXPECT_EQ(readBytes(path), "old");  // nothing moved yet
                                  return answer;
                              })
                      .code,
                  answer);
        EXPECT_EQ(seen, "new rates");
        EXPECT_EQ(readBytes(path), answer == 0 ? "new rates" : "old");
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"tlm_curr.txt"});
    }
}

TEST(AtomicFileWriter, WritesAfterAFailureAreRefusedAndCommitReportsIt) {
    TempFolder folder;
    const auto path = folder / "tlm_curr.txt";
    // The fault lies at byte 3, inside the six bytes of the first write. The later calls must
    // repeat ENOSPC, or a caller that looks at commit alone would take a cut-off file for a good
    // one.
    ScopedWriteFault fault({WriteFaultStep::Write, 3, ENOSPC});
    AtomicFileWriter writer;
    ASSERT_EQ(writer.create(path).code, 0);
    EXPECT_EQ(writer.write("abcdef").code, ENOSPC);
    EXPECT_EQ(writer.write("gh").code, ENOSPC);
    EXPECT_EQ(writer.commit().code, ENOSPC);
    EXPECT_FALSE(std::filesystem::exists(path));
    // The writer is still alive here, so the temporary must have gone with the failure and not
    // with the destructor.
    EXPECT_TRUE(folder.entries().empty());
}

TEST(AtomicFileWriter, AbandonedWriteRemovesItsTemporaryFile) {
    TempFolder folder;
    {
        // The inner block ends the writer's life without a commit, before the folder is listed.
        AtomicFileWriter writer;
        ASSERT_EQ(writer.create(folder / "tlm_cust.txt").code, 0);
        (void)writer.write("half");
    }
    EXPECT_TRUE(folder.entries().empty());
}

TEST(AtomicFileWriter, CannotCreateInAMissingFolder) {
    TempFolder folder;
    // The parent folder is not created on the way; the system's own error comes back.
    EXPECT_EQ(writeFileAtomically(folder / "no" / "such.txt", "x").code, ENOENT);
}

TEST(AtomicFileWriter, KeepsPermissionsAndFollowsSymbolicLinks) {
    TempFolder folder;
    const auto real = folder / "real.reg";
    const auto link = folder / "link.reg";
    writeBytes(real, "old");
    ::chmod(real.c_str(), 0640);
    std::filesystem::create_symlink(real, link);

    // Renaming onto the link itself would replace the link by a plain file and leave the real one
    // old, so the writer has to resolve it first.
    EXPECT_EQ(writeFileAtomically(link, "new").code, 0);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readBytes(real), "new");
    struct stat info {};
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries. A new temporary has its own
    // mode, so 0640 must be carried over to it.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(AtomicFileWriter, ADanglingLinkStaysALinkAndItsTargetIsCreated) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "tgt");
    const auto link = folder / "link.reg";
    const auto chained = folder / "chain.reg";
    std::filesystem::create_symlink("tgt/new.reg", link);  // relative to the link's folder
    std::filesystem::create_symlink(link, chained);

    // The path goes from chain.reg to link.reg to tgt/new.reg, whose last step does not exist yet.
    // The relative text must be resolved against the folder of link.reg, not the working
    // directory.
    EXPECT_EQ(writeFileAtomically(chained, "first").code, 0);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_TRUE(std::filesystem::is_symlink(chained));
    EXPECT_EQ(readBytes(folder / "tgt" / "new.reg"), "first");
    EXPECT_EQ(std::filesystem::read_symlink(link), "tgt/new.reg");
}

TEST(AtomicFileWriter, AFileWeMayNotWriteIsNeverReplaced) {
    TempFolder folder;
    const auto path = folder / "registry.reg";
    writeBytes(path, "theirs");
    ::chmod(path.c_str(), 0444);
    // A rename needs write permission on the folder and not on the file, so it would succeed here;
    // the writer has to look at the file's own mode.
    EXPECT_EQ(writeFileAtomically(path, "ours").code, EACCES);
    EXPECT_EQ(readBytes(path), "theirs");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"registry.reg"});
    ::chmod(path.c_str(), 0644);
    EXPECT_EQ(writeFileAtomically(path, "ours").code, 0);
}

// The name a rewrite by process pid gives its temporary file for target.
std::string temporaryName(std::string_view target, long pid) {
    // For "vat.txt" and process 42 this gives ".vat.txt.42-0-123.tmp".
    return "." + std::string(target) + "." + std::to_string(pid) + "-0-123.tmp";
}

TEST(AtomicFileWriter, StaleTemporariesOfEndedProcessesAreRemovedAndNothingElse) {
    TempFolder folder;
    // A process id that surely ran and ended: a child we waited for.
    const pid_t ended = ::fork();
    // The child leaves through _exit so that it neither goes on with the tests nor runs the
    // parent's exit handlers.
    if (ended == 0) {
        ::_exit(0);
    }
    // Waiting for the child also reaps it. Until then it would stay a zombie whose id still counts
    // as existing.
    ASSERT_GT(ended, 0);
    ::waitpid(ended, nullptr, 0);
    const std::string stale = temporaryName("registry.reg", ended);
    const std::string ours = temporaryName("registry.reg", ::getpid());
    // The parent process serves as another program that is still running and may be in the middle
    // of its own write.
    const std::string live = temporaryName("registry.reg", ::getppid());
    const std::string otherFile = temporaryName("vat.txt", ended);
    const std::string lookalike = ".registry.reg.notes.tmp";
    for (const std::string& name : {stale, ours, live, otherFile, lookalike}) {
        writeBytes(folder / name, "partial");
    }
    writeBytes(folder / "registry.reg", "kept");

    EXPECT_EQ(removeStaleTemporaries(folder / "registry.reg"), 1);
    std::vector<std::string> left = folder.entries();
    // A folder listing has no fixed order, so both lists are sorted before they are compared.
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected = {ours, live, otherFile, lookalike, "registry.reg"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
    EXPECT_EQ(removeStaleTemporaries(folder / "missing" / "x.reg"), 0);
}

}  // namespace
}  // namespace tallimer
