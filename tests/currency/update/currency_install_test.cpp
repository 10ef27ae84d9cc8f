// The install of a new currency file: never through a link or over a name someone else
// placed, never over a file we may not write, one rename after the new file was read back,
// one update at a time, and what a crash of an earlier install left put right.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <random>
#include <thread>

#include "currency/currency_reader.h"
#include "currency/update/currency_install.h"
#include "currency/update/update_failure_text.h"
#include "storage/atomic_file.h"
#include "storage/file_result.h"
#include "storage/file_stamp.h"
#include "update_fixture.h"

namespace tallimer::testing {
namespace fs = std::filesystem;
namespace {

class CurrencyInstallTest : public UpdateFixture {};

// Something placed under the old install's names before an update.
struct PlacedName {
    // Becomes part of the test's name, where GoogleTest accepts letters and digits but no blanks,
    // and each name must be unique.
    const char* name;
    // Runs before the update; expectStillThere runs after it and checks that the placed thing is
    // unchanged.
    std::function<void(const fs::path& folder)> place;
    std::function<void(const fs::path& folder)> expectStillThere;
};

const PlacedName kPlacedNames[] = {
    {"LinkAtTheTemporaryName",
     [](const fs::path& folder) { fs::create_symlink(folder / "victim", folder / "tlm_curr.tmp"); },
     [](const fs::path& folder) {
         // Reads the link itself. Looking at the file behind it would not show whether the link
         // had been replaced.
         EXPECT_EQ(fs::read_symlink(folder / "tlm_curr.tmp"), folder / "victim");
     }},
    {"DanglingLinkAtTheTemporaryName",
     [](const fs::path& folder) {
         fs::create_symlink(folder / "made-through-link", folder / "tlm_curr.tmp");
     },
     [](const fs::path& folder) {
         EXPECT_TRUE(fs::is_symlink(folder / "tlm_curr.tmp"));
         // Writing through the link would have created its target, so the target must still be
         // missing.
         EXPECT_FALSE(fs::exists(folder / "made-through-link"));
     }},
    {"LinkAtTheOldName",
     [](const fs::path& folder) { fs::create_symlink(folder / "victim", folder / "tlm_curr.old"); },
     [](const fs::path& folder) {
         EXPECT_EQ(fs::read_symlink(folder / "tlm_curr.old"), folder / "victim");
     }},
    {"FolderAtTheOldName",
     [](const fs::path& folder) { fs::create_directories(folder / "tlm_curr.old" / "inside"); },
     [](const fs::path& folder) {
         // The folder has contents, so one that was removed and made anew would be noticed.
         EXPECT_TRUE(fs::is_directory(folder / "tlm_curr.old" / "inside"));
     }},
    {"FolderAtTheTemporaryName",
     [](const fs::path& folder) { fs::create_directories(folder / "tlm_curr.tmp"); },
     [](const fs::path& folder) { EXPECT_TRUE(fs::is_directory(folder / "tlm_curr.tmp")); }},
};

class PlacedNameTest : public UpdateFixture, public ::testing::WithParamInterface<PlacedName> {
  protected:
    void SetUp() override {
        UpdateFixture::SetUp();
        // Written before place() runs, since two of the cases link to this file.
        writeBytes(folder / "victim", "someone else's file\n");
        GetParam().place(folder);
    }
    void expectNothingElseTouched() {
        EXPECT_EQ(readBytes(folder / "victim"), "someone else's file\n");
        // If a placed link had been renamed onto the live name, the live file would now be a link.
        EXPECT_FALSE(fs::is_symlink(folder / "tlm_curr.txt"));
        GetParam().expectStillThere(folder);
        // The placed names may remain, but a temporary file of the update itself may not.
        for (const std::string& name : updateLeftovers(folder)) {
            EXPECT_TRUE(name == "tlm_curr.tmp" || name == "tlm_curr.old") << name;
        }
    }
};

TEST_P(PlacedNameTest, AGoodUpdateIsInstalledAndLeavesTheNameAlone) {
    EXPECT_EQ(runUpdate().code, 0);
    EXPECT_EQ(readBytes(folder / "tlm_curr.txt"), kNewRates);
    EXPECT_EQ(table.rowCount(), 4);
    expectNothingElseTouched();
}

TEST_P(PlacedNameTest, ARefusedUpdateLeavesEverythingAlone) {
    // A successful answer with an empty body: the download works, and the refusal comes from
    // checking the contents.
    server.serve("/tlm_curr.txt", {CannedResponse::Kind::Normal, 200, "", ""});
    EXPECT_EQ(runUpdate().code, kResultNoRows);
    EXPECT_EQ(readBytes(folder / "tlm_curr.txt"), kLiveRates);
    EXPECT_EQ(table.rowCount(), 3);
    expectNothingElseTouched();
}

INSTANTIATE_TEST_SUITE_P(LinksAndFolders, PlacedNameTest, ::testing::ValuesIn(kPlacedNames),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CurrencyInstallTest, AFileWeMayNotWriteIsRefusedAndKeepsItsMode) {
    // Root may write anything: for root the program counts a file without any write bit as
    // protected, so this holds as root too.
    fs::permissions(folder / "tlm_curr.txt",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Replacing a file by a rename needs write permission on the folder, not on the file. The
    // rename alone would therefore not stop this update, and the file's own permissions have to be
    // looked at.
    const UpdateOutcome outcome = runUpdate();
    EXPECT_EQ(outcome.code, EACCES);
    EXPECT_EQ(outcome.stage, DownloadStage::WriteTemporary);
    const UpdateFailureMessage message = updateFailureMessage(outcome, request.connectionName);
    EXPECT_EQ(message.text,
              L"Error retrieving currency file while writing temporary file.  Error code 13.");
    EXPECT_NE(message.detail.find(L"Unable to open currency file for writing"), std::wstring::npos)
        << message.detail;
    struct stat info {};
    ASSERT_EQ(::stat((folder / "tlm_curr.txt").c_str(), &info), 0);
    // A replaced file would bring the mode of the new one, so the unchanged 0444 also shows that
    // no exchange took place.
    EXPECT_EQ(info.st_mode & 0777, 0444u);
    expectUntouched();
}

// The table holds the version that went live, so a watch of the file does not take the
// install for another program's change.
TEST_F(CurrencyInstallTest, TheTableHoldsTheStampOfTheInstalledFile) {
    ASSERT_EQ(runUpdate().code, 0);
    // The stamp is taken again from the file on disk, so a table stamped before the file took its
    // final place would differ.
    EXPECT_EQ(table.fileStamp(), stampFile(folder / "tlm_curr.txt"));
}

TEST_F(CurrencyInstallTest, ALinkedLiveFileStaysALinkAndItsTargetGetsTheRates) {
    fs::create_directories(folder / "real");
    fs::rename(folder / "tlm_curr.txt", folder / "real" / "rates.txt");
    // The target is relative and resolves against the folder that holds the link.
    fs::create_symlink("real/rates.txt", folder / "tlm_curr.txt");
    ASSERT_EQ(runUpdate().code, 0);
    // A rename onto the link's own name would put a plain file in its place. The new file must
    // replace what the link leads to instead.
    EXPECT_EQ(fs::read_symlink(folder / "tlm_curr.txt"), "real/rates.txt");
    EXPECT_EQ(readBytes(folder / "real" / "rates.txt"), kNewRates);
    EXPECT_EQ(table.rowCount(), 4);
    // The target lies in another folder than the link, so that folder is checked for temporary
    // files too.
    EXPECT_TRUE(updateLeftovers(folder / "real").empty());
}

TEST_F(CurrencyInstallTest, AFailureAtAnyStepOfTheWriteLeavesTheLiveFileAndTable) {
    const WriteFault faults[] = {
        {WriteFaultStep::Write, 10, ENOSPC},
        {WriteFaultStep::Sync, 0, EIO},
        {WriteFaultStep::Rename, 0, EXDEV},
    };
    for (const WriteFault& fault : faults) {
        // One fault at a time: it ends with each round, before the next one is set.
        ScopedWriteFault injected(fault);
        const UpdateOutcome outcome = runUpdate();
        // Shows that the update really reached the faulty step; otherwise a failure from some
        // other cause could pass for the expected one.
        EXPECT_EQ(injected.triggered(), 1) << static_cast<int>(fault.step);
        EXPECT_EQ(outcome.code, fault.error);
        EXPECT_EQ(outcome.stage, DownloadStage::WriteTemporary);
        // Checked in each round, so the next fault again starts from the original file and table.
        expectUntouched();
    }
}

TEST_F(CurrencyInstallTest, AReaderNeverSeesTheLiveFileMissingOrEmptyDuringInstalls) {
    // Both threads use these three, hence atomics. The reader counts failures instead of
    // asserting, and the test's own thread judges them after the join.
    std::atomic<bool> stop{false};
    std::atomic<int> reads{0};
    std::atomic<int> failures{0};
    std::thread reader([&] {
        while (!stop.load()) {
            // A new table for each read, so rows from an earlier read cannot hide a failed one.
            CurrencyTable seen;
            // The two bodies hold three and four rows, so fewer than three means that a partial
            // file was seen.
            if (!loadCurrencyFile(folder, seen).ok() || seen.rowCount() < 3) {
                ++failures;
            }
            ++reads;
        }
    });
    // Even rounds install the new rates and odd rounds the live ones, so each install changes the
    // contents.
    const DownloadedBody bodies[] = {{std::string(kNewRates), ""}, {std::string(kLiveRates), ""}};
    for (int round = 0; round < 300; ++round) {
        ASSERT_EQ(installDownloadedBody(table, folder, bodies[round % 2]).code, 0);
    }
    stop = true;
    // Must come before the counters are read, and before the locals that the thread refers to go
    // away.
    reader.join();
    // Without a single read the check for failures would pass without having tested anything.
    EXPECT_GT(reads.load(), 0);
    EXPECT_EQ(failures.load(), 0) << "of " << reads.load() << " reads";
    EXPECT_TRUE(updateLeftovers(folder).empty());
}

// The lock is taken before the download, so a second update ends without a request to the server.
// Once the first lock is released the same update goes through, which shows that the refusal left
// nothing behind.
TEST_F(CurrencyInstallTest, OneUpdateAtATime) {
    UpdateLock other;
    ASSERT_EQ(other.tryLock(folder), 0);  // another update of this folder runs
    const UpdateOutcome outcome = runUpdate();
    EXPECT_EQ(outcome.code, EWOULDBLOCK);
    EXPECT_EQ(outcome.stage, DownloadStage::WriteTemporary);
    EXPECT_NE(updateFailureMessage(outcome, request.connectionName)
                  .detail.find(L"Another currency update of"),
              std::wstring::npos);
    EXPECT_TRUE(server.requests().empty());  // nothing was fetched
    expectUntouched();
    other.unlock();
    EXPECT_EQ(runUpdate().code, 0);
}

// Bodies that are no currency file, each refused before anything is written.
struct RefusedBody {
    const char* name;
    std::string body;
    std::string contentType;
    int result;
};

// The seed is fixed and the standard defines what mt19937 yields for it, so the test sees the same
// bytes on each run.
std::string randomBytes(std::size_t size) {
    std::mt19937 generator(22);
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(generator() & 0xFF);
    }
    return bytes;
}

// The second line would read as a currency row: the name "Login required", a comma, and the rate
// 1. Finding a row is therefore not enough to accept a body. It is defined ahead of
// kRefusedBodies, which copies it during initialisation, and that runs in the order of definition.
const std::string kLoginPage =
    "<html><body>\nLogin required, 1 attempt left\n<form>...</form></body></html>\n";

// Most bodies start with a good baseline row, so the one flaw in each has to cause the refusal.
// The reader by itself just skips a row with a control character in its name, while an install
// refuses the whole body. HtmlByContentType has no tag at all, so its content type alone decides.
// The tag cases put blanks, line ends or a byte-order mark first, which the search for the tag
// must pass over. The length 27 keeps the NUL byte inside the text.
const RefusedBody kRefusedBodies[] = {
    {"RandomBytes", randomBytes(100 * 1024), "application/octet-stream", kResultNotText},
    {"NulByte", std::string("US Dollars, 1.0\nEuro, 1.1\0\n", 27), "text/plain", kResultNotText},
    {"C1ControlInUtf8", "US Dollars, 1.0\nEu\xC2\x85ro, 1.1\n", "text/plain", kResultNotText},
    {"UndefinedWindows1252Byte", "US Dollars, 1.0\nEu\x81ro, 1.1\n", "text/plain", kResultNotText},
    {"EscapeSequence", "US Dollars, 1.0\n\x1b[31mRed, 1.1\n", "text/plain", kResultNotText},
    {"HtmlByContentType", "US Dollars, 1.0\nLogin required, 1 attempt left\n",
     "text/html; charset=utf-8", kResultWebPage},
    {"HtmlByDoctype", " \r\n\t<!DOCTYPE html>\nUS Dollars, 1.0\n", "text/plain", kResultWebPage},
    {"HtmlByItsTag", "\xEF\xBB\xBF\n<HTML>\nUS Dollars, 1.0\n", "text/plain", kResultWebPage},
    {"LoginPage", kLoginPage, "text/plain", kResultWebPage},
    {"FirstRowNotTheBaseline", "UPDATED=Feb 03 2021\nEuro, 1.1\nUS Dollars, 1.0\n", "text/plain",
     kResultNoBaseline},
};

class RefusedBodyTest : public UpdateFixture, public ::testing::WithParamInterface<RefusedBody> {};

TEST_P(RefusedBodyTest, IsRefusedAtStageFiveAndTheOldFileStays) {
    const RefusedBody& refused = GetParam();
    CannedResponse response{CannedResponse::Kind::Normal, 200, refused.body, ""};
    response.contentType = refused.contentType;
    server.serve("/tlm_curr.txt", response);
    const UpdateOutcome outcome = runUpdate();
    EXPECT_EQ(outcome.code, refused.result);
    EXPECT_EQ(outcome.stage, DownloadStage::InvalidFile);
    // Each refusal code needs an explanation of its own for the user, so a code without a detail
    // text fails here.
    EXPECT_FALSE(updateFailureDetail(outcome).empty());
    expectUntouched();
}

INSTANTIATE_TEST_SUITE_P(NotARatesFile, RefusedBodyTest, ::testing::ValuesIn(kRefusedBodies),
                         [](const auto& info) { return std::string(info.param.name); });

// The byte-order mark does not commit the text to UTF-8: 0x80 alone is invalid there and still
// reads as the euro sign. The body is installed byte for byte, with its mark and line ends.
TEST_F(CurrencyInstallTest, TextFromOlderSystemsIsStillAccepted) {
    // Windows-1252 (0x80 is the euro sign), a UTF-8 byte-order mark, tabs and CR LF.
    const std::string body =
        "\xEF\xBB\xBFUPDATED=Feb 03 2021\r\nUS Dollars,\t1.0\r\n\x80uro, 1.2\r\n";
    server.serve("/tlm_curr.txt", {CannedResponse::Kind::Normal, 200, body, ""});
    ASSERT_EQ(runUpdate().code, 0);
    expectInstalled(body, 2);
    EXPECT_EQ(table.rows()[1].name, L"\u20ACuro");
}

// What an earlier version's install, killed part way, left in the folder.
struct Leftovers {
    const char* name;
    const char* live;  // nullptr: no such file
    const char* old;
    const char* temporary;
    // The contents expected under the live name after recovery, or nullptr if no live file may
    // exist. The two flags below say whether the other names are still there.
    const char* liveAfter;
    bool oldAfter;
    bool temporaryAfter;
};

// kGood and kNewer differ in the Euro rate, so the result tells which of the files was put back.
// kJunk has no comma and therefore no row.
constexpr const char* kGood = "US Dollars, 1.0\nEuro, 1.1\n";
constexpr const char* kNewer = "US Dollars, 1.0\nEuro, 1.3\n";
constexpr const char* kJunk = "junk\n";

// A live file that reads is kept, and the other two are removed. If it is missing or does not
// read, a good old file takes its place, even when a newer temporary file would read as well. The
// temporary file is used when there is no old one. Where nothing reads, nothing is deleted, since
// it may be the last copy.
const Leftovers kLeftovers[] = {
    {"KilledBetweenTheRenames", nullptr, kGood, kNewer, kGood, false, false},
    {"OnlyTheOldFile", nullptr, kGood, nullptr, kGood, false, false},
    {"OnlyAnAcceptableTemporaryFile", nullptr, nullptr, kNewer, kNewer, false, false},
    {"OnlyAJunkTemporaryFile", nullptr, nullptr, kJunk, nullptr, false, true},
    {"KilledBeforeARefusedFileWasTakenBack", kJunk, kGood, nullptr, kGood, false, false},
    {"KilledBeforeTheOldFileWasRemoved", kNewer, kGood, kJunk, kNewer, false, false},
    {"NothingReadsAnywhere", kJunk, kJunk, nullptr, kJunk, true, false},
};

// Makes its own empty folder instead of using UpdateFixture, whose folder already holds a live
// file; some cases need that file to be missing.
class LeftoversTest : public ::testing::TestWithParam<Leftovers> {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/tallimer-leftovers-XXXXXX";
        folder = mkdtemp(pattern);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_P(LeftoversTest, ArePutBackOrRemovedNeverLosingTheOnlyCopy) {
    const Leftovers& left = GetParam();
    const std::pair<const char*, const char*> files[] = {
        {"tlm_curr.txt", left.live}, {"tlm_curr.old", left.old}, {"tlm_curr.tmp", left.temporary}};
    for (const auto& [name, bytes] : files) {
        if (bytes != nullptr) {
            writeBytes(folder / name, bytes);
        }
    }
    // The presence of either name is enough, whatever the file contains. The question has to come
    // before the recovery, which may remove both.
    EXPECT_EQ(hasInterruptedUpdate(folder), left.old != nullptr || left.temporary != nullptr);
    recoverInterruptedUpdate(folder);
    if (left.liveAfter == nullptr) {
        EXPECT_FALSE(fs::exists(folder / "tlm_curr.txt"));
    } else {
        EXPECT_EQ(readBytes(folder / "tlm_curr.txt"), left.liveAfter);
    }
    EXPECT_EQ(fs::exists(folder / "tlm_curr.old"), left.oldAfter);
    EXPECT_EQ(fs::exists(folder / "tlm_curr.tmp"), left.temporaryAfter);
}

INSTANTIATE_TEST_SUITE_P(CrashedInstalls, LeftoversTest, ::testing::ValuesIn(kLeftovers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CurrencyInstallTest, TheNextUpdatePutsBackTheOldFileEvenWhenItFails) {
    // Killed between the old install's two renames: only tlm_curr.old and tlm_curr.tmp remain.
    fs::rename(folder / "tlm_curr.txt", folder / "tlm_curr.old");
    writeBytes(folder / "tlm_curr.tmp", kNewRates);
    // The download fails, so the rates found afterwards can only come from the recovery. It must
    // put back the old file, not the newer rates in the temporary one.
    server.serve("/tlm_curr.txt", {CannedResponse::Kind::Normal, 404, "", ""});
    EXPECT_EQ(runUpdate().code, 404);
    EXPECT_EQ(readBytes(folder / "tlm_curr.txt"), kLiveRates);
    EXPECT_TRUE(updateLeftovers(folder).empty());
}

TEST_F(CurrencyInstallTest, StaleTemporariesOfEndedUpdatesAreRemoved) {
    const pid_t child = fork();
    if (child == 0) {
        // _exit ends the child at once, without running the exit handlers and buffered output it
        // shares with the test program.
        _exit(0);
    }
    ASSERT_GT(child, 0);
    // Until it is waited for, an ended child keeps its process id and would still look like an
    // existing process.
    waitpid(child, nullptr, 0);  // its process id now names no running process
    // The name carries the process id of the update that made it. That is how a leftover can be
    // told from the temporary file of an update still running.
    const fs::path stale = folder / (".tlm_curr.txt." + std::to_string(child) + "-0-1.tmp");
    writeBytes(stale, "half a file");
    EXPECT_EQ(runUpdate().code, 0);
    EXPECT_FALSE(fs::exists(stale));
    expectInstalled(kNewRates, 4);
}

}  // namespace
}  // namespace tallimer::testing
