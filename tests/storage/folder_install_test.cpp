/*
 * Checks that a factory folder is copied to its target whole or not at all. installFolderCopy
 * builds the copy in a folder beside the target whose name carries the process id, and the target
 * appears when that copy is complete. The fixture sets up a small factory folder under a temporary
 * root, and the tests look both at the target and at what lies next to it.
 */
#include "storage/folder_install.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "storage/atomic_file.h"
#include "tests/storage/test_files.h"

namespace tallimer {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// A factory folder with files at two levels, as the program ships them.
struct Install : ::testing::Test {
    Install() {
        fs::create_directories(factory / "help");
        writeBytes(factory / "tlm_curr.txt", "US Dollars, 1.0\n");
        writeBytes(factory / "vat_install.txt", "Standard=20\r\n");
        writeBytes(factory / "help" / "help.htm", "<html></html>");
    }

    // Everything in the parent folder of the target: no half folder, no temporary left.
    std::vector<std::string> besideTarget() const {
        std::vector<std::string> names;
        // The fixture does not make the share folder, and the iterator throws if it is missing, so
        // an install or the test itself must have created it before this is called.
        for (const auto& entry : fs::directory_iterator(root / "share")) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    void expectCompleteCopy() const {
        EXPECT_EQ(readBytes(target / "tlm_curr.txt"), "US Dollars, 1.0\n");
        EXPECT_EQ(readBytes(target / "vat_install.txt"), "Standard=20\r\n");
        EXPECT_EQ(readBytes(target / "help" / "help.htm"), "<html></html>");
    }

    // The root must stay declared first: members are initialized in this order, and both paths
    // below are built from it.
    TempFolder root;
    fs::path factory = root / "factory";
    fs::path target = root / "share" / "tallimer";
};

TEST_F(Install, CopiesEverythingIntoPlaceAndLeavesNothingBeside) {
    const FileResult result = installFolderCopy(target, factory);
    ASSERT_TRUE(result.ok()) << result.code;
    expectCompleteCopy();
    EXPECT_EQ(besideTarget(), std::vector<std::string>{"tallimer"});
}

TEST_F(Install, AFailedCopyLeavesNoFolderAndSaysWhichFile) {
    for (const WriteFault& fault : {WriteFault{WriteFaultStep::Write, 3, ENOSPC},
                                    WriteFault{WriteFaultStep::Create, 0, EDQUOT},
                                    WriteFault{WriteFaultStep::Rename, 0, EIO}}) {
        // The fault ends with each round, so the install after the loop runs without one.
        ScopedWriteFault scoped(fault);
        const FileResult result = installFolderCopy(target, factory);
        EXPECT_EQ(result.code, fault.error);
        // The path must name the file in the factory folder, not its half-made copy, which is gone
        // by now.
        EXPECT_TRUE(result.path.string().starts_with(factory.string())) << result.path;
        EXPECT_FALSE(fs::exists(target));
        EXPECT_TRUE(besideTarget().empty());
    }
    // The next start installs it whole.
    ASSERT_TRUE(installFolderCopy(target, factory).ok());
    expectCompleteCopy();
}

TEST_F(Install, AnInstallKilledPartWayIsRedoneAndARunningOneIsLeftAlone) {
    const pid_t ended = ::fork();
    if (ended == 0) {
        ::_exit(0);
    }
    ASSERT_GT(ended, 0);
    ::waitpid(ended, nullptr, 0);
    // The name holds the id of a child that has ended and been reaped, so nobody can still be
    // working on this copy.
    const std::string killed = ".tallimer.install-" + std::to_string(ended);
    const std::string running = ".tallimer.install-" + std::to_string(::getppid());
    fs::create_directories(root / "share" / killed);
    writeBytes(root / "share" / killed / "tlm_curr.txt", "");  // cut off at 0 bytes
    fs::create_directories(root / "share" / running);

    ASSERT_TRUE(installFolderCopy(target, factory).ok());
    expectCompleteCopy();
    // The dot sorts before the letter t, which puts the running install first.
    EXPECT_EQ(besideTarget(), (std::vector<std::string>{running, "tallimer"}));
}

TEST_F(Install, AnExistingFolderIsNeverTouchedAndAMissingFactoryMakesNoFolder) {
    fs::create_directories(target);
    // A target that exists counts as installed even when empty: the call succeeds and copies
    // nothing, so a user's folder is not filled up again.
    EXPECT_TRUE(installFolderCopy(target, factory).ok());
    EXPECT_TRUE(fs::is_empty(target));
    fs::remove(target);

    // The target was removed above, since an existing one would end the call before the factory
    // folder matters.
    const FileResult missing = installFolderCopy(target, root / "nowhere");
    EXPECT_EQ(missing.code, ENOENT);
    EXPECT_EQ(missing.path, root / "nowhere");
    EXPECT_TRUE(besideTarget().empty());
}

}  // namespace
}  // namespace tallimer
