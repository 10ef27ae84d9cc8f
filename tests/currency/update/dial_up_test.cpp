/*
 * Tests dialling, hanging up, the phonebook and the connectivity probe by running the nmcli-based
 * classes against a shell script found first on PATH. A test steers the script through small files
 * beside it and reads the "calls" file to see which commands were run. Dialling appends to the
 * "active" file and hanging up empties it, so state carries over between calls within one test.
 * The last test needs no script and uses a list in memory.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include "currency/update/phonebook.h"
#include "currency/update/remote_networking.h"
#include "update_fixture.h"

namespace tallimer::testing {
namespace {

// A stand-in for nmcli, first on PATH: answers from files beside it and logs every call.
constexpr std::string_view kFakeNmcli = R"(#!/bin/sh
dir=$(dirname "$0")
printf '%s\n' "$*" >> "$dir/calls"
case "$*" in
"networking connectivity") cat "$dir/connectivity" ;;
"-t -f NAME,TYPE,STATE connection show --active") cat "$dir/active" 2>/dev/null || true ;;
"-t -f NAME,TYPE connection show") cat "$dir/profiles" ;;
"connection up id "*)
    [ -f "$dir/dial-fails" ] && exit 4
    sleep 0.2
    printf '%s:gsm:activated\n' "$4" >> "$dir/active" ;;
"connection down id "*) : > "$dir/active" ;;
*) exit 2 ;;
esac
)";

class DialUpTest : public UpdateFixture {
  protected:
    void SetUp() override {
        // The base goes first, since the lines below build on its folder and request.
        UpdateFixture::SetUp();
        fakeBin = folder / "bin";
        std::filesystem::create_directories(fakeBin);
        writeBytes(fakeBin / "nmcli", kFakeNmcli);
        // The script is started by name through PATH, which requires the execute permission.
        chmod((fakeBin / "nmcli").c_str(), 0755);
        // A colon inside a name is escaped with a backslash in nmcli's terse output, so the second
        // line means the name "My: Modem" and the type "gsm".
        writeBytes(fakeBin / "profiles", "Wired connection 1:802-3-ethernet\nMy\\: Modem:gsm\n");
        writeBytes(fakeBin / "connectivity", "full\n");
        const char* path = getenv("PATH");
        // Copied into a string at once, because the setenv below may invalidate the pointer from
        // getenv.
        savedPath = path != nullptr ? path : "";
        // The old PATH stays behind the new folder, as the script itself needs dirname, cat and
        // sleep.
        setenv("PATH", (fakeBin.string() + ":" + savedPath).c_str(), 1);
        request.connectionName = L"My: Modem";
        services.networking = &networking;
    }
    void TearDown() override {
        // PATH belongs to the whole process, so it is put back for the tests that run afterwards.
        setenv("PATH", savedPath.c_str(), 1);
        UpdateFixture::TearDown();
    }
    std::string calls() { return readBytes(fakeBin / "calls"); }

    std::filesystem::path fakeBin;
    std::string savedPath;
    NmcliRemoteNetworking networking;
};

TEST_F(DialUpTest, DialsTheEntryWaitsDownloadsAndHangsUp) {
    request.hangUp = true;
    ASSERT_EQ(runUpdate().code, 0);
    expectInstalled(kNewRates, 4);
    const std::string log = calls();
    // The log has the name without the backslash, and the "\n" makes sure that nothing follows it.
    EXPECT_NE(log.find("connection up id My: Modem\n"), std::string::npos);
    EXPECT_NE(log.find("connection down id My: Modem\n"), std::string::npos);
    // This is the host's virtual clock, which gains 500 for each progress poll and the full amount
    // of each sleepMs call, so the test does not really wait that long.
    EXPECT_GE(host.virtualMs, 2000);  // the dialer's grace time before it is ended
}

TEST_F(DialUpTest, ActiveEntryIsUsedWithoutDialling) {
    writeBytes(fakeBin / "active",
               "Wired connection 1:802-3-ethernet:activated\n"
               "My\\: Modem:gsm:activated\n");
    ASSERT_EQ(runUpdate().code, 0);
    EXPECT_EQ(calls().find("connection up"), std::string::npos);
    EXPECT_EQ(calls().find("connection down"), std::string::npos);  // HangUp is off
}

TEST_F(DialUpTest, AnotherActiveDialUpConnectionRefuses) {
    // A VPN counts as a dial-up connection here, unlike the wired one in the test above.
    writeBytes(fakeBin / "active", "Work VPN:vpn:activated\n");
    const UpdateOutcome outcome = runUpdate();
    EXPECT_EQ(outcome.code, kResultRefused);
    EXPECT_EQ(outcome.stage, DownloadStage::DialUpBusy);
    expectUntouched();
}

TEST_F(DialUpTest, FailedDialStillTriesTheDownload) {
    // The script only looks whether this file exists, then exits with 4 before it marks anything
    // as active.
    writeBytes(fakeBin / "dial-fails", "");
    EXPECT_EQ(runUpdate().code, 0);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(DialUpTest, NoNmcliMeansNoDialer) {
    // PATH now names a single folder without nmcli in it. TearDown restores the old value.
    setenv("PATH", (folder / "empty").c_str(), 1);
    const UpdateOutcome outcome = runUpdate();
    EXPECT_EQ(outcome.stage, DownloadStage::NoDialer);
    EXPECT_EQ(outcome.code, kResultRefused);
    expectUntouched();
}

TEST_F(DialUpTest, InvalidAddressIsReportedAfterTheDial) {
    // The address lacks a path after the host. The log below shows that the dial had already
    // happened when it was refused.
    request.url = L"http://nowhere";
    const UpdateOutcome outcome = runUpdate();
    EXPECT_EQ(outcome.stage, DownloadStage::InvalidUrl);
    EXPECT_NE(calls().find("connection up id My: Modem"), std::string::npos);
}

TEST_F(DialUpTest, PhonebookListsDialUpProfilesOnly) {
    NmcliPhonebook phonebook;
    EXPECT_EQ(phonebook.entryNames(), std::vector<std::wstring>{L"My: Modem"});
    // Covers a Windows line end, a blank line to be skipped and a last line without a line end.
    writeBytes(folder / "phonebook.txt", "Modem A\r\n\nVPN B\nno end");
    FilePhonebook file(folder / "phonebook.txt");
    EXPECT_EQ(file.entryNames(), (std::vector<std::wstring>{L"Modem A", L"VPN B", L"no end"}));
    EXPECT_TRUE(FilePhonebook(folder / "missing.txt").entryNames().empty());
}

TEST_F(DialUpTest, SystemProbeAsksNetworkManager) {
    SystemConnectivityProbe probe;
    EXPECT_EQ(probe.probe(L"http://127.0.0.1/"), Connectivity::Connected);
    // The address stays the same and only this file changes, so the different result must come
    // from nmcli's answer.
    writeBytes(fakeBin / "connectivity", "none\n");
    EXPECT_EQ(probe.probe(L"http://127.0.0.1/"), Connectivity::Failed);
}

TEST(RemoteNetworkingTest, AtMostThreeActiveConnectionsAreExamined) {
    struct Listing final : RemoteNetworking {
        std::vector<DialUpConnection> list;
        bool activeConnections(std::vector<DialUpConnection>& out) override {
            out = list;
            return true;
        }
        std::unique_ptr<ChildProcess> startDialer(std::wstring_view) override { return nullptr; }
        void hangUp(std::wstring_view) override {}
    } listing;
    // 0 means that nothing is active, 1 that the wanted entry is, and -1 that others are. "C" is
    // third and is found, while "D" is fourth, beyond the three examined, and so counts as busy.
    EXPECT_EQ(findActiveDialUpConnection(listing, L"D"), 0);
    listing.list = {{L"A", true}, {L"B", true}, {L"C", true}, {L"D", true}};
    EXPECT_EQ(findActiveDialUpConnection(listing, L"C"), 1);
    EXPECT_EQ(findActiveDialUpConnection(listing, L"D"), -1);
}

}  // namespace
}  // namespace tallimer::testing
