/*
 * Drives ConnectionRequest with probes that give a fixed answer and checks how its status moves. A
 * request leaves kConnectionWaiting once its worker has the answer, so tests wait for that with
 * waitForAnswer before they look at the failure report. Two further tests need no worker: one
 * passes status numbers straight to statusChanged, the other turns the text printed by nmcli into
 * a connectivity answer.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "currency/update/connection_request.h"
#include "currency/update/currency_update.h"

namespace tallimer {
namespace {

// Polls about once a millisecond, up to 5000 times, so a worker that never answers costs some five
// seconds and not a hang. The status then still reads kConnectionWaiting and the caller's
// comparison fails.
std::uint32_t waitForAnswer(ConnectionRequest& request) {
    for (int i = 0; i < 5000 && request.status() == kConnectionWaiting; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return request.status();
}

TEST(ConnectionRequestTest, ConnectedStaysRequestedUntilStopped) {
    ConnectionRequest request(std::make_shared<FixedConnectivityProbe>(Connectivity::Connected));
    ASSERT_TRUE(request.requestConnection(L"http://127.0.0.1/x", true));
    EXPECT_EQ(waitForAnswer(request), kConnectionConnected);
    // Leaves the worker time to go on after its answer, so a status that is dropped again right
    // away would be noticed.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(request.status(), kConnectionConnected);  // the worker keeps watching
    EXPECT_EQ(request.takeFailureReport(), 0u);
    request.stopRequest();
    // Stopping puts the status back to its starting value, not to a disconnected one.
    EXPECT_EQ(request.status(), kConnectionWaiting);
}

TEST(ConnectionRequestTest, FailureAndRefusalEndTheWaitWithAReport) {
    for (const auto& [answer, status] : {std::pair{Connectivity::Failed, kConnectionFailed},
                                         std::pair{Connectivity::Refused, kConnectionDisabled}}) {
        ConnectionRequest request(std::make_shared<FixedConnectivityProbe>(answer));
        ASSERT_TRUE(request.requestConnection(L"http://127.0.0.1/x", true));
        EXPECT_EQ(waitForAnswer(request), status);
        // A connection that never came up is not a lost one, so this flag stays off for both
        // answers.
        EXPECT_FALSE(request.wasDisconnected());
        EXPECT_EQ(request.takeFailureReport(), status);
        EXPECT_EQ(request.takeFailureReport(), 0u);  // reported once
    }
}

TEST(ConnectionRequestTest, StatusDispatch) {
    // Without a probe no request can start, but statusChanged still works. It returns 1 for a
    // status that means failure or loss, and 0 while waiting or connected.
    ConnectionRequest request(nullptr);
    EXPECT_FALSE(request.requestConnection(L"http://127.0.0.1/x", true));  // no facility
    EXPECT_EQ(request.statusChanged(kConnectionConnected), 0);
    EXPECT_EQ(request.statusChanged(0x41), 0);  // still waiting
    EXPECT_EQ(request.statusChanged(kConnectionDisconnected), 1);
    EXPECT_TRUE(request.wasDisconnected());
    EXPECT_EQ(request.statusChanged(0x2B), 1);  // authentication failed
    // The later failure clears the flag that the disconnect set, so the flag speaks for the latest
    // status.
    EXPECT_FALSE(request.wasDisconnected());
    request.stopRequest();  // no worker: only the status
    EXPECT_EQ(request.status(), kConnectionWaiting);
    EXPECT_EQ(connectionFailureReport(0x2B),
              L"The network connection could not be made.  Connection status 0x2b.");
}

TEST(ConnectivityProbeTest, NmcliAnswers) {
    // Tells whether the returned answer may be used at all. For "unknown" and for empty output it
    // is false, and the return value is then ignored.
    bool usable = false;
    EXPECT_EQ(connectivityFromNmcli("full\n", usable), Connectivity::Connected);
    EXPECT_TRUE(usable);
    EXPECT_EQ(connectivityFromNmcli("limited\n", usable), Connectivity::Connected);
    EXPECT_EQ(connectivityFromNmcli("none\n", usable), Connectivity::Failed);
    EXPECT_TRUE(usable);
    connectivityFromNmcli("unknown\n", usable);
    EXPECT_FALSE(usable);  // the interfaces decide then
    connectivityFromNmcli("", usable);
    EXPECT_FALSE(usable);
}

}  // namespace
}  // namespace tallimer
