// Cancel in the Qt window's progress dialog (627) during a slow download from 127.0.0.1.
#include <stdlib.h>

#include <chrono>
#include <cstdio>

#include <QTest>
#include <QTimer>

#include "app/dialogs/download_progress_dialog.h"
#include "currency/update/http_transfer.h"
#include "loopback_http_server.h"
#include "resources/ids.h"
#include "storage/byte_source.h"
#include "tests/platform/qt/qt_fixture.h"
#include "tests/storage/scoped_environment.h"

namespace tallimer::platform::qt::testing {
namespace {

using Clock = std::chrono::steady_clock;

TEST_F(QtPlatformTest, CancelStopsASlowDownloadWhileTheWindowKeepsRunning) {
    // Clearing the proxy variables and setting no_proxy to a star keeps the machine's own proxy
    // settings from sending the loopback request elsewhere.
    tallimer::testing::ScopedEnvironment environment;
    environment.unset("http_proxy");
    environment.unset("all_proxy");
    environment.set("no_proxy", "*");
    tallimer::testing::LoopbackHttpServer server;
    server.serve("/slow", {tallimer::testing::CannedResponse::Kind::Slow, 200, "", ""});
    HttpTransfer transfer(*parseUpdateUrl(server.url("/slow")), kMaxDataFileBytes);
    ASSERT_EQ(transfer.openSession().code, 0);
    ASSERT_EQ(transfer.openRequest().code, 0);
    ASSERT_TRUE(transfer.start());

    // The window's own event loop keeps running while the dialog waits.
    int heartbeats = 0;
    // This timer shares the thread with the dialog, so it ticks only while the dialog lets events
    // through.
    QTimer heartbeat;
    QObject::connect(&heartbeat, &QTimer::timeout, [&] { ++heartbeats; });
    heartbeat.start(10);
    Clock::time_point clicked;
    // The click is queued before run() blocks below and fires from inside the dialog's loop. After
    // 600 ms the transfer must still be unfinished, or there would be nothing to cancel.
    QTimer::singleShot(600, [&] {
        Dialog* progress = platform->topDialog();
        ASSERT_NE(progress, nullptr);
        ASSERT_EQ(progress->templateId(), resources::kDlgDownload);
        EXPECT_FALSE(transfer.finished());
        clicked = Clock::now();
        QTest::mouseClick(platform->widgetOf(*progress, resources::kCmdCancel), Qt::LeftButton);
    });
    const bool succeeded = app::DownloadProgressDialog(*platform, transfer).run(nullptr);
    // The dialog may return before the transfer has wound up, so events are pumped until
    // finished() holds.
    while (!transfer.finished()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    // The time is taken before join(), so the printed figure leaves out the wait for the join.
    const Clock::time_point ended = Clock::now();
    transfer.join();

    EXPECT_FALSE(succeeded);
    EXPECT_EQ(transfer.error(), kTransferCancelled);
    // A 10 ms timer has room for about 60 ticks in the 600 ms before the click; asking for more
    // than 20 leaves slack for a slow machine.
    EXPECT_GT(heartbeats, 20);
    std::printf("Qt window: Cancel click to end of transfer: %.1f ms\n",
                std::chrono::duration<double, std::milli>(ended - clicked).count());
}

}  // namespace
}  // namespace tallimer::platform::qt::testing
