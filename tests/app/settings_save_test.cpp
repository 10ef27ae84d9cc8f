/*
 * Checks what the user is told, and what stays on disk, when the settings cannot be saved. One
 * test starts with a registry path that is unusable from the beginning; the other makes writes
 * fail and work again in the middle of a session. Both build their sessions by joining step lists
 * with operator+, and capture standard error around the whole run so that the report made at exit
 * is included. After the run, finalSave holds the result of the last save.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "resources/ids.h"
#include "storage/atomic_file.h"
#include "tests/app/app_fixture.h"
#include "tests/storage/test_files.h"

namespace tallimer::app::testing {
namespace {

namespace res = resources;
using platform::Dialog;
using platform::MemoryPlatform;

using tallimer::testing::readBytes;

// General Settings with digit grouping switched, then Done: the screen saves at once.
std::vector<AppTest::Step> changeGrouping() {
    return {
        [](MemoryPlatform&, Dialog& screen) { screen.userCommand(res::kCmdGeneralSettings); },
        [](MemoryPlatform&, Dialog& general) {
            ASSERT_EQ(general.templateId(), res::kDlgGeneralSettings);
            general.userClick(res::kCommasCheck);
            general.userCommand(res::kCmdOk);
        },
    };
}

// Joins two parts of a session in order. The left list is taken by value and extended. A braced
// list cannot be an operand of +, so callers write out std::vector<Step>{...}.
std::vector<AppTest::Step> operator+(std::vector<AppTest::Step> a,
                                     const std::vector<AppTest::Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A registry file that cannot be used is left alone and said once, at start: not again after
// the save General Settings makes, nor at the end (nothing on standard error).
TEST_F(AppTest, AnUnusableRegistryFileIsSaidOnceAtStartAndLeftAlone) {
    // Without currency data a second error box would appear at start and break the count of one
    // below.
    writeCurrencyFile();
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        std::wstring says;
    };
    const Case cases[] = {
        {"garbage", [](const fs::path& file) { std::ofstream(file) << "not a registry\n"; },
         L" is not a settings file Tallimer can read."},
        {"a FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         L" cannot be read"},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }, L" cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A path for each case, so that a FIFO or folder from one case is not in the way of the
        // next.
        registry = root / (std::string("registry-") + c.what + ".reg");
        options.registryFile = registry;
        c.make(registry);
        const fs::file_type kind = fs::symlink_status(registry).type();
        // Only a regular file is read: opening a FIFO for reading would wait for a writer, and a
        // folder has no bytes to compare.
        const std::string bytes = kind == fs::file_type::regular ? readBytes(registry) : "";

        ::testing::internal::CaptureStderr();
        runSteps(std::vector<Step>{[&](MemoryPlatform& p, Dialog&) {
                     const std::vector<platform::MessageRecord> shown = p.takeNewMessages();
                     // Taking the start-up box here empties the record, so the last step sees just
                     // what the save from General Settings adds.
                     ASSERT_EQ(shown.size(), 1u);
                     EXPECT_EQ(shown[0].caption, L"Error");
                     EXPECT_TRUE(shown[0].text.starts_with(L"The settings file " +
                                                           registry.wstring() + c.says))
                         << shown[0].text;
                     EXPECT_NE(shown[0].text.find(L"will not be saved"), std::wstring::npos);
                 }} +
                 changeGrouping() + std::vector<Step>{[](MemoryPlatform& p, Dialog& screen) {
                     EXPECT_EQ(screen.templateId(), res::kDlgConverter);
                     EXPECT_TRUE(p.takeNewMessages().empty());
                 }});
        // The capture covers the exit as well, so a second report there would show up here.
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        // The save still reports failure to its caller; it is merely not announced again.
        EXPECT_FALSE(finalSave.ok());
        // A save that renames a new file into place would turn the FIFO into a regular file, which
        // the comparison of types would show.
        EXPECT_EQ(fs::symlink_status(registry).type(), kind);
        if (kind == fs::file_type::regular) {
            EXPECT_EQ(readBytes(registry), bytes);
        }
    }
}

// A full disk during the session: General Settings' two saves (the old toolbar, then the
// settings) fail alike and show one message box; a save that works ends the failure, so the
// next one is shown again; at the end the failure goes to standard error.
TEST_F(AppTest, AFailedSaveIsShownOnceForEachFailureAndAtExitOnStandardError) {
    writeCurrencyFile();
    // The first run creates the registry file, so there are bytes to compare with.
    run();  // the settings key exists
    const std::string before = readBytes(registry);
    const std::wstring failed = L"Your settings could not be saved to " + registry.wstring() +
                                L" (error code 28: No space left on device).";
    // Optional, so that steps can start and end the fault while the session is running.
    std::optional<ScopedWriteFault> diskFull;
    // Counts the boxes captioned "Error" and ignores others. It runs after each of the two
    // failures, and taking the messages keeps the first failure out of the second count.
    const Step expectOneFailure = [&](MemoryPlatform& p, Dialog&) {
        const std::vector<platform::MessageRecord> shown = p.takeNewMessages();
        std::vector<std::wstring> errors;
        for (const platform::MessageRecord& box : shown) {
            if (box.caption == L"Error") {
                errors.push_back(box.text);
            }
        }
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].starts_with(failed)) << errors[0];
        // Checked again after the good save, so that save has to leave the same bytes as at the
        // start.
        EXPECT_EQ(readBytes(registry), before);
    };

    ::testing::internal::CaptureStderr();
    runSteps(std::vector<Step>{[&](MemoryPlatform&, Dialog& screen) {
                                   // This fault hits the rename and the later one hits the write.
                                   // Both give ENOSPC, which is 28, so the user sees the same text
                                   // for either.
                                   diskFull.emplace(WriteFault{WriteFaultStep::Rename, 0, ENOSPC});
                                   screen.userCommand(res::kCmdGeneralSettings);
                               },
                               [](MemoryPlatform&, Dialog& general) {
                                   general.userClick(res::kOldToolbarCheck);
                                   general.userClick(res::kCommasCheck);
                                   general.userCommand(res::kCmdOk);
                               },
                               expectOneFailure,
                               [&](MemoryPlatform&, Dialog&) { diskFull.reset(); }} +
             changeGrouping() + std::vector<Step>{[&](MemoryPlatform& p, Dialog&) {
                 // The message record has to be checked before the new fault starts, since the
                 // next save will add a box.
                 EXPECT_TRUE(p.takeNewMessages().empty());  // saved: grouping off, as before
                 diskFull.emplace(WriteFault{WriteFaultStep::Write, 0, ENOSPC});
             }} +
             changeGrouping() + std::vector<Step>{expectOneFailure});
    const std::string error = ::testing::internal::GetCapturedStderr();
    // Ended only after the run: the save at exit has to meet the full disk too, or there would be
    // nothing on standard error.
    diskFull.reset();

    EXPECT_EQ(finalSave.code, ENOSPC);
    EXPECT_EQ(error, "tallimer: your settings could not be saved to " + registry.string() +
                         " (error code 28: No space left on device); this session's changes are "
                         "lost.  Next time, free some disk space, or make the file and its folder "
                         "writable.\n");
}

}  // namespace
}  // namespace tallimer::app::testing
