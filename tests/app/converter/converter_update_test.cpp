// Update Currency Conversions on the converter screen, against a server on 127.0.0.1.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "currency/update/update_lock.h"
#include "loopback_http_server.h"
#include "resources/ids.h"
#include "tests/app/app_fixture.h"
#include "tests/app/editors/editor_test_helpers.h"
#include "tests/storage/scoped_environment.h"

namespace tallimer::app::testing {
namespace {

namespace res = resources;
using platform::Dialog;
using platform::MemoryPlatform;
using platform::MessageAnswer;
using tallimer::testing::CannedResponse;
using tallimer::testing::LoopbackHttpServer;

// Differs from the rates installed at the start in ways the tests can see: Euro is 1.5 where it
// was 1.25, and Pound makes a fourth row before Yen.
constexpr std::string_view kNewRates =
    "UPDATED=Feb 03 2021\r\nUS Dollars, 1.0\r\nEuro, 1.5\r\nPound, 2.0\r\nYen, 0.02\r\n";

// The progress dialog waits for its worker on the real clock: its timer is ticked until it ends.
void waitForDownload(MemoryPlatform& platform, Dialog& progress) {
    // A fatal assertion leaves only this function, and gtest allows it here because the function
    // returns void.
    ASSERT_EQ(progress.templateId(), res::kDlgDownload);
    // At most 1000 rounds of 10 ms, so a download that hangs fails the test after roughly ten
    // seconds and does not block it forever. The tick is what lets the dialog notice that its
    // worker has finished.
    for (int i = 0; i < 1000 && !progress.ended(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        platform.tick();
    }
    ASSERT_TRUE(progress.ended());
}

// Gives each test a converter whose update address points at a local server that answers with
// kNewRates. A test that needs another answer serves the same path again before its steps run.
class ConverterUpdateTest : public AppTest {
  protected:
    ConverterUpdateTest() {
        // Proxy settings inherited from the shell could send the request elsewhere, so they are
        // removed, and no_proxy set to * rules out a proxy for every host.
        environment.unset("http_proxy");
        environment.unset("all_proxy");
        environment.set("no_proxy", "*");
        writeCurrencyFile();
        options.network = NetworkAnswer::Connected;
        server.serve("/tlm_curr.txt",
                     {CannedResponse::Kind::Normal, 200, std::string(kNewRates), ""});
        // The address goes in through the stored URL setting, so the update finds it the way it
        // finds a user's own.
        setText(L"URL", server.url("/tlm_curr.txt"));
    }
    // Declared before the server and therefore destroyed after it, so the proxy settings hold for
    // as long as the server exists.
    tallimer::testing::ScopedEnvironment environment;
    LoopbackHttpServer server;
};

TEST_F(ConverterUpdateTest, NewRatesFillThePickersAndTheNoteSaysSo) {
    runSteps({
        [](MemoryPlatform&, Dialog& d) {
            // Euro to US Dollars is picked before the update so that the later step can tell
            // whether refilling the pickers keeps the picks.
            chooseCategory(d, kCurrencyTab);
            d.userSelect(res::kSourcePicker, 1);
            d.userSelect(res::kTargetPicker, 0);
        },
        [](MemoryPlatform&, Dialog& d) { d.userCommand(res::kCmdUpdateCurrency); },
        waitForDownload,
        [](MemoryPlatform& p, Dialog& d) {
            EXPECT_EQ(d.text(res::kPortraitNote), L"New currency settings retrieved.");
            EXPECT_EQ(itemsOf(d, res::kSourcePicker),
                      (std::vector<std::wstring>{L"US Dollars", L"Euro", L"Pound", L"Yen"}));
            EXPECT_EQ(d.selection(res::kSourcePicker), 1);
            EXPECT_EQ(d.selection(res::kTargetPicker), 0);
            // Success is told by the note alone, so no message box may have appeared.
            EXPECT_TRUE(p.takeNewMessages().empty());
            d.userType(res::kValueBox, L"10");
            // 10 euros at 1.5 make 15, where the old rate would give 12.5.
            EXPECT_EQ(d.text(res::kResult), L"15.00000");  // converts with the new rates
        },
    });
}

TEST_F(ConverterUpdateTest, TheWindowsOwnUpdateIsNoOutsideChangeToTheCurrencyEditor) {
    runSteps({
        [](MemoryPlatform&, Dialog& d) { d.userCommand(res::kCmdUpdateCurrency); },
        waitForDownload,
        [](MemoryPlatform&, Dialog& d) { d.userCommand(res::kCmdEditCurrency); },
        [](MemoryPlatform& p, Dialog& d) {
            pick(d, res::kEditorSourcePicker, L"Euro");
            pick(d, res::kCurrencyBasePicker, L"US Dollars");
            ASSERT_TRUE(d.userClick(res::kEditorEdit));
            ASSERT_TRUE(d.userType(res::kEditorValueBox, L"1.6"));
            ASSERT_TRUE(d.userClick(res::kEditorApply));
            // Drops what has been shown so far, so the next step sees only the messages that OK
            // brings up.
            p.takeNewMessages();
            // The question is asked while OK is being handled, so its answer has to be waiting
            // beforehand.
            p.queueAnswer(MessageAnswer::Yes);
            d.userCommand(res::kCmdOk);
        },
        [](MemoryPlatform& p, Dialog& d) {
            ASSERT_EQ(d.templateId(), res::kDlgConverter);
            // The editor's own question only: the file is the one the window installed.
            const std::vector<platform::MessageRecord> shown = p.takeNewMessages();
            // A warning that the file had changed outside would come as a second message, so the
            // count is the real check here.
            ASSERT_EQ(shown.size(), 1u);
            // rfind with position 0 can match only at the very start, which makes this a test of
            // how the text begins.
            EXPECT_EQ(shown[0].text.rfind(L"Continuing will overwrite", 0), 0u);
        },
    });
    const std::string saved = readBytes(data / "tlm_curr.txt");
    // Pound exists only in the downloaded rates, so finding it beside the edited Euro shows that
    // the editor worked on the new file and kept its other rows.
    EXPECT_NE(saved.find("Pound, 2.000000000000"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Euro, 1.600000000000"), std::string::npos) << saved;
}

TEST_F(ConverterUpdateTest, RefusedFileIsReportedAndTheOldRatesStay) {
    // The body looks like a valid currency row, but the 404 status must be enough to refuse it.
    server.serve("/tlm_curr.txt", {CannedResponse::Kind::Normal, 404, "Oops, 3.0\n", ""});
    runSteps({
        [](MemoryPlatform&, Dialog& d) { chooseCategory(d, kCurrencyTab); },
        [](MemoryPlatform&, Dialog& d) { d.userCommand(res::kCmdUpdateCurrency); },
        waitForDownload,
        [](MemoryPlatform& p, Dialog& d) {
            const auto messages = p.takeNewMessages();
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].caption, L"Error");
            EXPECT_EQ(messages[0].text,
                      L"Error retrieving currency file.  Invalid currency file.  Error code 404.");
            EXPECT_EQ(messages[0].detail, L"The server answered 404 Not Found.");
            EXPECT_EQ(d.text(res::kNote), L"Error retrieving currency settings.");
            EXPECT_EQ(d.text(res::kPortraitNote), L"Error retrieving currency settings.");
            // The three rows from before the update are still listed, and 10 euros still convert
            // at 1.25 to 12.5.
            EXPECT_EQ(itemsOf(d, res::kSourcePicker).size(), 3u);
            d.userSelect(res::kSourcePicker, 1);
            d.userSelect(res::kTargetPicker, 0);
            d.userType(res::kValueBox, L"10");
            EXPECT_EQ(d.text(res::kResult), L"12.50000");
        },
    });
}

TEST_F(ConverterUpdateTest, CancelStopsASlowDownloadAndSaysUnableToConnect) {
    server.serve("/tlm_curr.txt", {CannedResponse::Kind::Slow, 200, "", ""});
    runSteps({
        [](MemoryPlatform&, Dialog& d) { d.userCommand(res::kCmdUpdateCurrency); },
        [](MemoryPlatform& p, Dialog& progress) {
            ASSERT_EQ(progress.templateId(), res::kDlgDownload);
            p.tick();  // still running: nothing happens
            EXPECT_FALSE(progress.ended());
            // The time is only printed, not checked, so a slow machine cannot fail the test. What
            // is required is that the dialog has ended by the time the click returns.
            const auto clicked = std::chrono::steady_clock::now();
            progress.userClick(res::kCmdCancel);
            EXPECT_TRUE(progress.ended());
            std::printf("cancel to dialog end: %.1f ms\n",
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                                  clicked)
                            .count());
        },
        [](MemoryPlatform& p, Dialog& d) {
            const auto messages = p.takeNewMessages();
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].caption, L"Unable to Connect");
            EXPECT_EQ(messages[0].detail, L"Cancelled.");
            EXPECT_EQ(d.text(res::kPortraitNote), L"Error retrieving currency settings.");
        },
    });
    EXPECT_FALSE(fs::exists(data / "tlm_curr.old"));
}

TEST_F(ConverterUpdateTest, AnUpdateAlreadyRunningOnTheFolderIsSaidAtOnce) {
    UpdateLock other;
    // A result of 0 means the lock was taken. It is held until the end of the test, because the
    // object lives as long as the test body.
    ASSERT_EQ(other.tryLock(data), 0);  // e.g. tlm --update from cron
    runSteps({
        [](MemoryPlatform&, Dialog& d) { d.userCommand(res::kCmdUpdateCurrency); },
        [&](MemoryPlatform& p, Dialog& d) {
            const auto messages = p.takeNewMessages();
            ASSERT_EQ(messages.size(), 1u);
            // The number behind EWOULDBLOCK depends on the platform, so the expected text is built
            // from the constant.
            EXPECT_EQ(messages[0].text,
                      L"Error retrieving currency file while writing temporary file.  Error code " +
                          std::to_wstring(EWOULDBLOCK) + L".");
            EXPECT_EQ(messages[0].detail,
                      L"Another currency update of " + data.wstring() + L" is running.");
            EXPECT_EQ(d.text(res::kPortraitNote), L"Error retrieving currency settings.");
        },
    });
    // The lock is tried before the server is contacted, so a refused update sends no request, and
    // no progress dialog comes between the two steps.
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace tallimer::app::testing
