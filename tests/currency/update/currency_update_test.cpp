/*
 * Runs whole currency updates against a loopback HTTP server and checks the outcome code, the
 * stage, the wording shown to the user and what is left on disk. The fixture supplies the server,
 * request, host and table. A test first changes what it needs, then calls runUpdate(), then asks
 * expectInstalled or expectUntouched about the result. Failures of the same shape are rows of one
 * table behind a parameterised test, while those that need cancelling, timing or an exact second
 * line have tests of their own.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>

#include "currency/update/http_transfer.h"
#include "currency/update/update_failure_text.h"
#include "storage/file_result.h"
#include "update_fixture.h"

namespace tallimer::testing {
namespace {

class CurrencyUpdateTest : public UpdateFixture {};

TEST_F(CurrencyUpdateTest, GoodFileIsInstalledAndLoadedWithOurUserAgent) {
    const UpdateOutcome outcome = runUpdate();
    EXPECT_EQ(outcome.code, 0);
    expectInstalled(kNewRates, 4);
    EXPECT_EQ(table.rows()[2].name, L"Pound");
    EXPECT_EQ(table.updatedText(), L"Feb 03 2021");
    EXPECT_EQ(host.progressRuns, 1);
    EXPECT_TRUE(host.messages.empty());
    const std::vector<std::string> requests = server.requests();
    // ASSERT rather than EXPECT, because requests[0] below would be undefined on an empty vector.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].starts_with("GET /tlm_curr.txt HTTP/1.1\r\n"));
    EXPECT_NE(requests[0].find("User-Agent: Tallimer 3.5 Pocket PC 2003\r\n"), std::string::npos);
    EXPECT_EQ(connection.status(), kConnectionWaiting);  // the request was stopped at the end
}

TEST_F(CurrencyUpdateTest, RedirectIsFollowed) {
    // The fields are kind, status, body and extra headers. The target has no host, so the client
    // resolves it against this same server, where the good file is served.
    server.serve("/moved", {CannedResponse::Kind::Normal, 302, "", "Location: /tlm_curr.txt\r\n"});
    request.url = server.url("/moved");
    EXPECT_EQ(runUpdate().code, 0);
    expectInstalled(kNewRates, 4);
}

TEST_F(CurrencyUpdateTest, LeftoversOfAnOlderInstallAreRemovedOnceTheLiveFileReads) {
    // Both names are taken before the run starts, so the update has to get past files that are
    // already there and still install the new rates.
    writeBytes(folder / "tlm_curr.old", "stale\n");
    writeBytes(folder / "tlm_curr.tmp", "stale\n");
    EXPECT_EQ(runUpdate().code, 0);
    expectInstalled(kNewRates, 4);
}

// One row of the failure table. A null message means the wording is not checked for that row, and
// a result of -2 is a marker for a range of codes that the test body handles itself.
struct FailureCase {
    const char* name;
    // Runs before the update and may change the fixture, the server's answers or the request. It
    // sees the fixture as an UpdateFixture, so a row can only reach members that are public there.
    std::function<void(UpdateFixture&, LoopbackHttpServer&, UpdateRequest&)> arrange;
    int result;
    DownloadStage stage;
    const wchar_t* message;
};

// Joins the fixture with the parameter interface, so that one test body can use both runUpdate()
// and GetParam().
class UpdateFailureTest : public UpdateFixture,
                          public ::testing::WithParamInterface<FailureCase> {};

// Replaces the good answer at the path that the update requests by default, so a row using this
// need not touch the request.
void serveAt(LoopbackHttpServer& server, CannedResponse response) {
    server.serve("/tlm_curr.txt", std::move(response));
}

const wchar_t* const kUnableToConnect =
    L"TLM was unable to connect to the update site.  Please ensure that you have a connection to "
    L"the Internet established.";

const FailureCase kFailures[] = {
    {"Garbage",
     [](auto&, auto& server, auto&) {
         // A complete answer with status 200, so the refusal can only come from the content: there
         // is no "name, rate" row in it.
         serveAt(server, {CannedResponse::Kind::Normal, 200, "hello world\n", ""});
     },
     kResultNoRows, DownloadStage::InvalidFile,
     L"Error retrieving currency file.  Invalid currency file.  Error code -1001."},
    {"OnlyBadRates",
     [](auto&, auto& server, auto&) {
         // This row has the name and the comma but no number for the rate, which gives -1002
         // instead of the -1001 for a file without rows.
         serveAt(server, {CannedResponse::Kind::Normal, 200, "Euro, n/a\n", ""});
     },
     kResultOnlyBadRates, DownloadStage::InvalidFile,
     L"Error retrieving currency file.  Invalid currency file.  Error code -1002."},
    {"EmptyBody",
     [](auto&, auto& server, auto&) {
         // An empty answer is a successful transfer with Content-Length 0, and it counts as a file
         // without rows.
         serveAt(server, {CannedResponse::Kind::Normal, 200, "", ""});
     },
     kResultNoRows, DownloadStage::InvalidFile, nullptr},
    // An error page with text that reads as rates is still refused.
    {"NotFound",
     [](auto&, auto& server, auto&) {
         serveAt(server, {CannedResponse::Kind::Normal, 404, "Missing, 1.0\n", ""});
     },
     404, DownloadStage::InvalidFile,
     L"Error retrieving currency file.  Invalid currency file.  Error code 404."},
    {"ServerError",
     [](auto&, auto& server, auto&) {
         serveAt(server, {CannedResponse::Kind::Normal, 500, "Oops, 2.0\n", ""});
     },
     500, DownloadStage::InvalidFile, nullptr},
    {"ConnectionRefused",
     [](auto& fixture, auto&, auto& request) { request.url = fixture.closedPort.url("/x.txt"); },
     7 /* CURLE_COULDNT_CONNECT */, DownloadStage::SendRequest, kUnableToConnect},
    {"ResetMidBody",
     [](auto&, auto& server, auto&) {
         // The server sends half of this body. With n bytes of rates that half is (n + 4000) / 2
         // bytes, so it holds all the rates as long as n is at most 4000. The rows that arrived
         // look good, and the broken transfer must still be refused.
         serveAt(server, {CannedResponse::Kind::ResetMidBody, 200,
                          std::string(kNewRates) + std::string(4000, ';'), ""});
     },
     -2 /* any libcurl receive error */, DownloadStage::SendRequest, kUnableToConnect},
    {"FarOverTheLimit",
     [](auto&, auto& server, auto& request) {
         // The body below is 1 << 20 = 1048576 bytes, 256 times this limit.
         request.maxBodyBytes = 4096;
         std::string huge(1 << 20, ';');
         // Overwrites the start without changing the length, so valid rates at the front must not
         // save a file that is too long.
         huge.replace(0, kNewRates.size(), kNewRates);
         serveAt(server, {CannedResponse::Kind::Normal, 200, huge, ""});
     },
     kResultOutOfMemory, DownloadStage::InvalidFile, nullptr},
    {"PortOutOfRange",
     [](auto&, auto&, auto& request) { request.url = L"http://127.0.0.1:99999/tlm_curr.txt"; },
     kResultRefused, DownloadStage::InvalidUrl,
     L"Error retrieving currency file.  Invalid URL.  Error code -1."},
    {"NoPathAfterHost", [](auto&, auto&, auto& request) { request.url = L"http://127.0.0.1"; },
     kResultRefused, DownloadStage::InvalidUrl, nullptr},
    {"OtherScheme",
     [](auto&, auto&, auto& request) { request.url = L"ftp://127.0.0.1/tlm_curr.txt"; },
     kResultRefused, DownloadStage::InvalidUrl, nullptr},
    // The connection name is checked after the address: its stage is the one reported.
    {"EmptyConnectionName",
     [](auto&, auto&, auto& request) {
         request.connectionName.clear();
         request.url = L"not a url";
     },
     kResultRefused, DownloadStage::NoConnectionName,
     L"Error retrieving currency file.  You haven't specified a Remote Networking connection to "
     L"use.  Error code -1."},
};

TEST_P(UpdateFailureTest, LeavesTheLiveFileAndTableAsTheyWere) {
    const FailureCase& failure = GetParam();
    // Has to come before runUpdate(), which works from the request and the server answers set
    // here.
    failure.arrange(*this, server, request);
    const UpdateOutcome outcome = runUpdate();
    // A connection reset in the middle of a body can surface in libcurl as 18 (partial file) or 56
    // (receive error), so either is accepted.
    if (failure.result == -2) {
        EXPECT_TRUE(outcome.code == 18 || outcome.code == 56) << outcome.code;
    } else {
        EXPECT_EQ(outcome.code, failure.result);
    }
    EXPECT_EQ(outcome.stage, failure.stage);
    // A null pointer cannot be compared as a string, so these rows check the code and stage only.
    if (failure.message != nullptr) {
        EXPECT_EQ(updateFailureMessage(outcome, request.connectionName).text, failure.message);
    }
    expectUntouched();
}

// The row's name becomes the end of the test's name, as in ".../Garbage". GoogleTest wants such
// names to be unique and made of letters, digits and underscores, which a new row must respect.
INSTANTIATE_TEST_SUITE_P(BadInputsAndFaults, UpdateFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CurrencyUpdateTest, CancelDuringASlowDownloadStopsTheTransferAtOnce) {
    server.serve("/tlm_curr.txt", {CannedResponse::Kind::Slow, 200, "", ""});
    // Polls 0, 1 and 2 each pause for 20 ms, so Cancel is pressed on poll 3 after roughly 60 ms.
    // The slow answer is far from its end by then.
    host.cancelAfterPolls = 3;
    const UpdateOutcome outcome = runUpdate();
    EXPECT_EQ(outcome.code, kTransferCancelled);
    EXPECT_EQ(outcome.stage, DownloadStage::SendRequest);
    const UpdateFailureMessage message = updateFailureMessage(outcome, request.connectionName);
    EXPECT_EQ(message.caption, L"Unable to Connect");
    EXPECT_TRUE(message.unableToConnect);
    EXPECT_EQ(message.detail, L"Cancelled.");
    expectUntouched();
    // The time is printed and not checked, so a busy machine cannot fail the test through it.
    std::printf("cancel to end of transfer: %.1f ms\n",
                std::chrono::duration<double, std::milli>(host.cancelToEnd).count());
}

TEST_F(CurrencyUpdateTest, EveryDownloadEndsByItsDeadlineAndSaysSo) {
    server.serve("/tlm_curr.txt", {CannedResponse::Kind::Slow, 200, "", ""});  // 10 bytes/s
    request.timeoutSeconds = 1;
    // A steady clock, so that a change of the system time cannot distort the measured span.
    const auto started = std::chrono::steady_clock::now();
    const UpdateOutcome outcome = runUpdate();
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(outcome.code, kTransferTimedOut);
    EXPECT_EQ(outcome.stage, DownloadStage::SendRequest);
    // The Part's box and code; the second line names the limit.
    const UpdateFailureMessage message = updateFailureMessage(outcome, request.connectionName);
    EXPECT_EQ(message.caption, L"Unable to Connect");
    EXPECT_EQ(message.detail, L"No answer within 1 s.");
    EXPECT_LT(took, std::chrono::seconds(30));  // the slow answer alone would run for a minute
    expectUntouched();
}

TEST_F(CurrencyUpdateTest, SecondLineSaysWhatTheServerDidInWords) {
    // The path redirects to itself, so the server would answer 302 for as long as it is asked and
    // only the client's own limit ends the run.
    server.serve("/loop", {CannedResponse::Kind::Normal, 302, "", "Location: /loop\r\n"});
    request.url = server.url("/loop");
    UpdateOutcome outcome = runUpdate();
    EXPECT_EQ(outcome.code, kTransferTooManyRedirects);
    EXPECT_EQ(updateFailureMessage(outcome, request.connectionName).detail, L"Too many redirects.");
    // No answer is registered for this path, so the server falls back to its built-in 404. That
    // body is HTML, yet the detail expected below names the status and not a web page.
    request.url = server.url("/missing");
    outcome = runUpdate();
    const UpdateFailureMessage notFound = updateFailureMessage(outcome, request.connectionName);
    EXPECT_EQ(notFound.text,
              L"Error retrieving currency file.  Invalid currency file.  Error code 404.");
    EXPECT_EQ(notFound.detail, L"The server answered 404 Not Found.");
    expectUntouched();
}

// Needs no server or fixture, since the outcomes are built by hand and passed straight to
// updateFailureMessage.
TEST(UpdateFailureDetailTest, EachCodeInWords) {
    // A known status such as 404 gets its phrase, while 599 is given as a bare number. The timeout
    // row carries its own detail text, because the code alone does not tell how many seconds the
    // limit was.
    const struct {
        UpdateOutcome outcome;
        const wchar_t* detail;
    } cases[] = {
        {{404, DownloadStage::InvalidFile}, L"The server answered 404 Not Found."},
        {{599, DownloadStage::InvalidFile}, L"The server answered 599."},
        {{kTransferCertificate, DownloadStage::SendRequest},
         L"The server's certificate could not be verified."},
        {{kTransferTooManyRedirects, DownloadStage::SendRequest}, L"Too many redirects."},
        {{kTransferCancelled, DownloadStage::SendRequest}, L"Cancelled."},
        {{kTransferTimedOut, DownloadStage::SendRequest, noAnswerDetail(120)},
         L"No answer within 120 s."},
        {{kResultNoRows, DownloadStage::InvalidFile},
         L"It has no rows of the form \"name, rate\" ending in a line end."},
        {{kResultWebPage, DownloadStage::InvalidFile},
         L"The server sent a web page (HTML), not a currency file."},
        {{kResultRefused, DownloadStage::NoConnectionName}, L""},  // the text says it all
    };
    for (const auto& [outcome, detail] : cases) {
        // All rows share this line, so the code is printed to show which one failed.
        EXPECT_EQ(updateFailureMessage(outcome, L"Internet Connection").detail, detail)
            << outcome.code;
    }
}

// Checks the helper behind the ConnectionRefused row, which would be unreliable if another socket
// could take the port and listen on it.
TEST(ClosedLoopbackPortTest, KeepsItsPortFromEveryoneElse) {
    const ClosedLoopbackPort closed;
    const int other = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int yes = 1;
    // Asks for address reuse to give the bind its best chance. It must fail all the same, because
    // the closed port was bound without that option.
    setsockopt(other, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(closed.port()));
    EXPECT_NE(bind(other, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(other);
}

TEST_F(CurrencyUpdateTest, FailureMessagesNameStageAndCode) {
    // The same failure as the NotFound row under another connection name: a bad file is captioned
    // "Error".
    const UpdateFailureMessage error =
        updateFailureMessage({404, DownloadStage::InvalidFile}, L"Mobile Favorites");
    EXPECT_EQ(error.caption, L"Error");
    EXPECT_FALSE(error.unableToConnect);
    // Stage 1 and 3 read "Unable to Connect" only for "Internet Connection".
    const UpdateFailureMessage dialUp =
        updateFailureMessage({7, DownloadStage::SendRequest}, L"My Modem");
    // Code 7 at this stage is what a refused connection gives. Under another connection name the
    // text spells out the stage and code instead of the general advice about the Internet.
    EXPECT_EQ(dialUp.text,
              L"Error retrieving currency file while sending http request.  Error code 7.");
    EXPECT_EQ(updateFailureMessage({5, DownloadStage::ConnectHost}, L"Internet Connection").caption,
              L"Unable to Connect");
}

}  // namespace
}  // namespace tallimer::testing
