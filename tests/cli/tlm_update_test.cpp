// tlm --update through the built programs, against a server on 127.0.0.1.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "cli/command_line.h"
#include "loopback_http_server.h"
#include "tests/storage/scoped_environment.h"

namespace tallimer::testing {
namespace {

// A status of -1 stands for a run that did not exit by itself, for example one ended by a signal,
// so it can match neither the 0 nor the 3 the tests expect.
struct Outcome {
    int status = -1;
    std::string out;
};

// Reads a started command's output to its end and waits for it.
Outcome finish(std::FILE* pipe) {
    Outcome outcome;
    char buffer[4096];
    // Appending by count rather than as a C string keeps zero bytes and copes with output longer
    // than the buffer; fread returns 0 at the end of the pipe and ends the loop.
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        outcome.out.append(buffer, got);
    }
    // pclose comes after the read loop because it closes our end first: a command still printing
    // would then be cut off by a broken pipe. It returns a wait status, which has to be decoded
    // before it compares with an exit code.
    const int raw = pclose(pipe);
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return outcome;
}

// The shell splits and unquotes the command, so arguments with spaces need quotes inside the
// string. Only standard output reaches the pipe; callers that check messages add 2>&1.
Outcome runShell(const std::string& command) {
    return finish(popen(command.c_str(), "r"));
}

// A file that cannot be opened reads as an empty string, so comparing with kLive or kNew also
// fails when the file is gone.
std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The two texts differ in the Euro rate and in the Yen row, so a comparison tells whether the old
// file was kept or the new one installed.
constexpr std::string_view kLive = "US Dollars, 1.0\nEuro, 1.1\n";
constexpr std::string_view kNew = "UPDATED=Feb 03 2021\nUS Dollars, 1.0\nEuro, 1.2\nYen, 0.01\n";

class TlmUpdateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The started tlm inherits this environment. A proxy set on the developer's machine would
        // otherwise receive the requests meant for the server on 127.0.0.1.
        for (const char* name :
             {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
            environment.unset(name);
        }
        environment.set("no_proxy", "*");
        // mkdtemp replaces the X characters in place, so the pattern has to be a writable array
        // and not a string literal.
        char pattern[] = "/tmp/tallimer-tlm-update-XXXXXX";
        folder = mkdtemp(pattern);
        // The temporary stream closes at the end of the statement, which puts the bytes in the
        // file before a test starts tlm.
        std::ofstream(folder / "tlm_curr.txt", std::ios::binary) << kLive;
        server.serve("/rates.txt", {CannedResponse::Kind::Normal, 200, std::string(kNew), ""});
        // The body has the shape of a rate row, so refusing it has to rest on the 404 status and
        // not on the text.
        server.serve("/gone", {CannedResponse::Kind::Normal, 404, "Gone, 1\n", ""});
    }
    // A LockHolder local to a test body is destroyed before TearDown, so its child has ended by
    // the time the folder is removed. remove_all deletes a symbolic link itself and does not
    // follow it.
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Options go between --update and the address; with none, the extra space means nothing to the
    // shell. Error messages are folded into Outcome::out.
    Outcome update(const std::string& path, const std::string& options = "") {
        return runShell(std::string(TLM_PATH) + " --data " + folder.string() + " --update " +
                        options + " " + url(path) + " 2>&1");
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(server.port()) + path;
    }

    std::filesystem::path folder;
    tallimer::testing::ScopedEnvironment environment;
    LoopbackHttpServer server;
};

TEST_F(TlmUpdateTest, InstallsTheFileAndConvertsWithIt) {
    const Outcome outcome = update("/rates.txt");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "New currency settings retrieved.\n");
    EXPECT_EQ(readBytes(folder / "tlm_curr.txt"), kNew);
    EXPECT_FALSE(std::filesystem::exists(folder / "tlm_curr.tmp"));
    // Yen exists only in kNew, so an answer proves that a later run reads the installed file: 1 x
    // 0.01 / 1.0 is printed with five decimals as 0.01000.
    const Outcome converted = runShell(std::string(TLM_PATH) + " --data " + folder.string() +
                                       " -c Currency 1 Yen \"US Dollars\"");
    EXPECT_EQ(converted.out, "0.01000\n");
}

TEST_F(TlmUpdateTest, FailureNamesTheStepAndKeepsTheFile) {
    Outcome outcome = update("/gone");
    EXPECT_EQ(outcome.status, 3);
    EXPECT_EQ(outcome.out,
              "tlm: Error retrieving currency file.  Invalid currency file.  Error code 404.\n"
              "tlm: The server answered 404 Not Found.\n");
    // This command is built by hand because update() would put the loopback address in front of
    // "nowhere" and so make it a valid URL.
    outcome =
        runShell(std::string(TLM_PATH) + " --data " + folder.string() + " --update nowhere 2>&1");
    EXPECT_EQ(outcome.status, 3);
    EXPECT_TRUE(outcome.out.starts_with(
        "tlm: Error retrieving currency file.  Invalid URL.  Error code -1.\n"
        "tlm: The address must begin with http:// or https://"))
        << outcome.out;
    // Both failed runs used the same folder, so one look at the end covers the two of them.
    EXPECT_EQ(readBytes(folder / "tlm_curr.txt"), kLive);
}

TEST_F(TlmUpdateTest, TheTimeoutEndsASlowDownloadAndIsNamed) {
    server.serve("/slow", {CannedResponse::Kind::Slow, 200, "", ""});
    // The one second given here comes back in the second line of the message, so the two must
    // change together.
    const Outcome outcome = update("/slow", "--timeout 1");
    EXPECT_EQ(outcome.status, 3);
    EXPECT_EQ(outcome.out,
              "tlm: Error retrieving currency file while sending http request.  Error code 28.\n"
              "tlm: No answer within 1 s.\n");
    EXPECT_EQ(readBytes(folder / "tlm_curr.txt"), kLive);
}

// A second process that holds the folder's update lock for a while, as another tlm --update
// or the window would.
class LockHolder {
  public:
    // Returns only once the child has the lock. The child writes its byte after flock succeeds and
    // the parent blocks in read until then, so a tlm started afterwards is sure to find the lock
    // taken.
    LockHolder(const std::filesystem::path& folder, int holdMs) {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        pid_ = fork();
        if (pid_ == 0) {
            const int fd = open((folder / "tlm_curr.lock").c_str(), O_RDONLY | O_CREAT, 0644);
            // The lock belongs to the child's open file and goes away when the child exits, so no
            // explicit unlock is needed.
            flock(fd, LOCK_EX);
            (void)!write(ready[1], "x", 1);
            usleep(static_cast<useconds_t>(holdMs) * 1000);
            // _exit skips the exit handlers and stream buffers copied from the test process.
            // Returning instead would run the rest of the test a second time in the child.
            _exit(0);
        }
        char byte = 0;
        EXPECT_EQ(read(ready[0], &byte, 1), 1);  // the lock is held from here on
        close(ready[0]);
        close(ready[1]);
    }
    // Blocks until the child's hold time is over and reaps it, so leaving the scope can take as
    // long as holdMs.
    ~LockHolder() { waitpid(pid_, nullptr, 0); }

  private:
    pid_t pid_ = -1;
};

TEST_F(TlmUpdateTest, WaitsForAnotherUpdateOfTheFolderToEnd) {
    const auto started = std::chrono::steady_clock::now();
    {
        LockHolder other(folder, 1500);
        const Outcome outcome = update("/rates.txt");
        EXPECT_EQ(outcome.status, 0) << outcome.out;
        // The child's 1500 ms begin after the clock was read, so an update that waited ends about
        // 1500 ms or more after it. The limit leaves 100 ms of slack, and an update that ignored
        // the lock would normally finish well before it.
        EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1400));
    }
    EXPECT_EQ(readBytes(folder / "tlm_curr.txt"), kNew);
}

TEST_F(TlmUpdateTest, GivesUpWaitingForAnotherUpdateAfterItsTimeout) {
    // The hold must stay clearly longer than the one second timeout; at 4000 ms the lock is still
    // taken when tlm gives up.
    LockHolder other(folder, 4000);
    const Outcome outcome = update("/rates.txt", "--timeout 1");
    EXPECT_EQ(outcome.status, 3);
    EXPECT_NE(
        outcome.out.find("tlm: Another currency update of " + folder.string() + " is running.\n"),
        std::string::npos)
        << outcome.out;
    // No request arrived, which shows that the lock is obtained before the download starts.
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(readBytes(folder / "tlm_curr.txt"), kLive);
}

TEST_F(TlmUpdateTest, TwoUpdatesAtOnceEachReportTheirOwnOutcome) {
    // The middle line has a comma followed by a number, much like a rate row, yet the page as a
    // whole must be refused although the server answered 200.
    server.serve("/login", {CannedResponse::Kind::Normal, 200,
                            "<html>\nLogin required, 1 attempt left\n</html>\n", ""});
    const std::string prefix = std::string(TLM_PATH) + " --data " + folder.string() + " --update ";
    // How the two processes overlap differs from run to run, so one round could miss a clash, such
    // as one process installing or judging the other's download.
    for (int round = 0; round < 10; ++round) {
        // Both start before either is read; their few lines fit in the pipes meanwhile.
        std::FILE* good = popen((prefix + url("/rates.txt") + " 2>&1").c_str(), "r");
        std::FILE* bad = popen((prefix + url("/login") + " 2>&1").c_str(), "r");
        const Outcome goodRun = finish(good);
        const Outcome badRun = finish(bad);
        EXPECT_EQ(goodRun.status, 0) << round << goodRun.out;
        EXPECT_EQ(badRun.status, 3) << round << badRun.out;
        // From the second round on the file already holds kNew, so this then catches damage done
        // by the refused run.
        EXPECT_EQ(readBytes(folder / "tlm_curr.txt"), kNew) << round;
    }
}

TEST_F(TlmUpdateTest, NeverWritesThroughALinkAtTheOldTemporaryName) {
    const std::filesystem::path victim = folder / "victim";
    std::ofstream(victim) << "precious\n";
    // Opening this name for writing would follow the link and truncate the victim. One refused and
    // one successful update are run, since they end in different ways.
    std::filesystem::create_symlink(victim, folder / "tlm_curr.tmp");
    server.serve("/empty", {CannedResponse::Kind::Normal, 200, "", ""});
    EXPECT_EQ(update("/empty").status, 3);
    EXPECT_EQ(update("/rates.txt").status, 0);
    EXPECT_EQ(readBytes(victim), "precious\n");
    // Renaming the link into place would pass a check of the contents alone, because readBytes
    // follows links.
    EXPECT_FALSE(std::filesystem::is_symlink(folder / "tlm_curr.txt"));
    EXPECT_EQ(readBytes(folder / "tlm_curr.txt"), kNew);
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "tlm_curr.tmp"));  // not ours to remove
}

TEST_F(TlmUpdateTest, RefusesAFileWeMayNotWrite) {
    // As root too: a file without any write bit counts as protected for root.
    std::filesystem::permissions(folder / "tlm_curr.txt", std::filesystem::perms::owner_read);
    const Outcome outcome = update("/rates.txt");
    EXPECT_EQ(outcome.status, 3);
    EXPECT_NE(outcome.out.find("Unable to open currency file for writing"), std::string::npos)
        << outcome.out;
    EXPECT_EQ(readBytes(folder / "tlm_curr.txt"), kLive);
    // A replacement file would probably carry other permissions, so the unchanged mode backs up
    // the check of the contents.
    EXPECT_EQ(std::filesystem::status(folder / "tlm_curr.txt").permissions(),
              std::filesystem::perms::owner_read);
}

TEST_F(TlmUpdateTest, TheFirstUpdateOfAFreshAccountMakesTheDataFolder) {
    const std::filesystem::path factory = folder / "factory";
    std::filesystem::create_directories(factory);
    std::ofstream(factory / "tlm_curr.txt") << kLive;
    std::ofstream(factory / "tlm_cust.txt") << "Inch,2.54,Centimeter,x\n";
    std::ofstream(factory / "vat_install.txt") << "Standard=20\n";
    // None of these four folders exists yet, so the update has to create the parents too.
    const std::filesystem::path fresh = folder / "home" / ".local" / "share" / "tallimer";
    const Outcome outcome =
        runShell("TALLIMER_FACTORY_DIR=" + factory.string() + " " + TLM_PATH + " --data " +
                 fresh.string() + " --update " + url("/rates.txt") + " 2>&1");
    EXPECT_EQ(outcome.status, 0) << outcome.out;
    // The factory copy holds kLive, so kNew here can only come from the download. The other two
    // files come from the factory folder, with vat_install.txt arriving as vat.txt.
    EXPECT_EQ(readBytes(fresh / "tlm_curr.txt"), kNew);
    EXPECT_EQ(readBytes(fresh / "tlm_cust.txt"), "Inch,2.54,Centimeter,x\n");
    EXPECT_EQ(readBytes(fresh / "vat.txt"), "Standard=20\n");
}

TEST_F(TlmUpdateTest, RemovesWhatEndedUpdatesLeftBehind) {
    // The child exists only to supply a process id. It must be reaped, because an ended but
    // unreaped process still occupies its id.
    const pid_t child = fork();
    if (child == 0) {
        _exit(0);
    }
    waitpid(child, nullptr, 0);  // its process id now names no running process
    // The name carries the id of the process that wrote it: for id 4321 it is
    // .tlm_curr.txt.4321-0-1.tmp.
    const std::filesystem::path stale =
        folder / (".tlm_curr.txt." + std::to_string(child) + "-0-1.tmp");
    std::ofstream(stale) << "half a file";
    // A folder with something in it must survive the cleanup, even under a name close to that of
    // the currency file.
    std::filesystem::create_directories(folder / "tlm_curr.old" / "inside");
    EXPECT_EQ(update("/rates.txt").status, 0);
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_FALSE(std::filesystem::exists(folder / "tlm_curr.tmp"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "tlm_curr.old" / "inside"));
    EXPECT_EQ(readBytes(folder / "tlm_curr.txt"), kNew);
}

TEST(TlmUpdateOptions, TakesAtMostOneUrl) {
    const std::string_view one[] = {"--update", "http://h/x"};
    CommandLineParse parsed = parseCommandLine(one);
    ASSERT_TRUE(parsed.ok);
    EXPECT_TRUE(parsed.options.updateRequested);
    EXPECT_EQ(parsed.options.updateUrl, "http://h/x");
    const std::string_view none[] = {"--update"};
    parsed = parseCommandLine(none);
    ASSERT_TRUE(parsed.ok);
    EXPECT_FALSE(parsed.options.updateUrl.has_value());
    // The address attached with = already counts as the one URL, so "more" is a second one and the
    // parse fails.
    const std::string_view two[] = {"--update=http://h/x", "more"};
    EXPECT_FALSE(parseCommandLine(two).ok);
}

TEST(TlmUpdateOptions, TimeoutIsAWholeNumberOfSecondsForUpdatesOnly) {
    const std::string_view timed[] = {"--update", "--timeout", "30", "http://h/x"};
    CommandLineParse parsed = parseCommandLine(timed);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(parsed.options.updateTimeout, 30);
    EXPECT_EQ(parsed.options.updateUrl, "http://h/x");
    // The timeout may come before --update, so whether it is allowed can only be decided once the
    // whole line is read. 86400 is the largest value accepted; 86401 is refused below.
    const std::string_view attached[] = {"--timeout=86400", "--update"};
    EXPECT_EQ(parseCommandLine(attached).options.updateTimeout, 86400);
    for (const char* bad : {"0", "-5", "1.5", "abc", "", "86401", "999999"}) {
        const std::string_view args[] = {"--update", "--timeout", bad};
        parsed = parseCommandLine(args);
        EXPECT_FALSE(parsed.ok) << bad;
        EXPECT_TRUE(parsed.error.starts_with("timeout must be a whole number of seconds"))
            << parsed.error;
    }
    // Five seconds is a valid timeout and the last three words are an ordinary conversion, so the
    // error can only come from the absence of --update.
    const std::string_view withoutUpdate[] = {"--timeout", "5", "1", "Miles", "Kilometers"};
    parsed = parseCommandLine(withoutUpdate);
    EXPECT_FALSE(parsed.ok);
    EXPECT_EQ(parsed.error, "--timeout is only for --update");
}

}  // namespace
}  // namespace tallimer::testing
