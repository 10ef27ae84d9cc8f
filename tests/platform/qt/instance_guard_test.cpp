#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "platform/qt/instance_guard.h"
#include "platform/qt/termination_signals.h"

namespace tallimer::platform::qt {
namespace {

TEST(InstanceGuardTest, ASecondStartFindsTheFirstAndAsksItToRaiseItsWindow) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString name = folder.filePath(QStringLiteral("instance"));

    InstanceGuard first(name);
    // Nobody runs yet.
    EXPECT_FALSE(first.askRunningInstanceToRaise(200));
    int raises = 0;
    ASSERT_TRUE(first.listen([&raises] { ++raises; }));

    // The second start runs apart, as another process would; the first keeps its loop going.
    std::atomic<int> found{-1};
    std::thread second(
        [&name, &found] { found = InstanceGuard(name).askRunningInstanceToRaise(); });
    QElapsedTimer clock;
    clock.start();
    while (found < 0 && clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    second.join();
    EXPECT_EQ(found, 1);
    EXPECT_EQ(raises, 1);
}

TEST(InstanceGuardTest, ASocketLeftByAProgramThatDiedIsTakenOver) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString name = folder.filePath(QStringLiteral("instance"));
    // A file in the socket's place that nobody answers on.
    QFile leftOver(name);
    ASSERT_TRUE(leftOver.open(QIODevice::WriteOnly));
    leftOver.close();
    InstanceGuard next(name);
    EXPECT_FALSE(next.askRunningInstanceToRaise(200));
    EXPECT_TRUE(next.listen({}));
}

// Asks the instance at name to raise its window from another thread, as a second start in
// another process would, while this thread's loop lets the instance answer.
bool secondStartHandsOver(const QString& name) {
    std::atomic<int> found{-1};
    std::thread second([&name, &found] { found = InstanceGuard(name).handOverOrListen({}); });
    QElapsedTimer clock;
    clock.start();
    while (found < 0 && clock.elapsed() < 15000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    second.join();
    return found == 1;
}

TEST(InstanceGuardTest, ALosingStartNeverTakesTheWinnersSocket) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString name = folder.filePath(QStringLiteral("instance"));
    InstanceGuard winner(name);
    int raises = 0;
    ASSERT_TRUE(winner.listen([&raises] { ++raises; }));
    // A start that finds nobody answering in time (the winner is busy) must not take over.
    std::atomic<int> loserListened{-1};
    std::thread loser([&] { loserListened = InstanceGuard(name).listen({}); });
    loser.join();
    EXPECT_EQ(loserListened, 0);
    EXPECT_TRUE(QFile::exists(name));
    // The winner still answers the next start.
    EXPECT_TRUE(secondStartHandsOver(name));
    EXPECT_EQ(raises, 1);
}

TEST(InstanceGuardTest, AFinishedInstanceLeavesItsPlaceToTheNextStart) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString name = folder.filePath(QStringLiteral("instance"));
    {
        InstanceGuard first(name);
        EXPECT_FALSE(first.handOverOrListen({}));
    }
    InstanceGuard next(name);
    EXPECT_FALSE(next.handOverOrListen({}));  // the lock went with the first: this one runs
    EXPECT_TRUE(secondStartHandsOver(name));
}

TEST(InstanceGuardTest, StartsWithOtherFilesRunApart) {
    const QString mine = InstanceGuard::nameForFiles("/home/a/registry.reg", "");
    EXPECT_EQ(mine, InstanceGuard::nameForFiles("/home/a/registry.reg", ""));
    EXPECT_NE(mine, InstanceGuard::nameForFiles("/tmp/other.reg", ""));
    EXPECT_NE(mine, InstanceGuard::nameForFiles("/home/a/registry.reg", "/tmp/data"));
    EXPECT_TRUE(mine.startsWith(InstanceGuard::defaultName()));
}

TEST(TerminationSignalsTest, TermAndHangUpQuitThroughTheEventLoop) {
    struct sigaction before {};
    ::sigaction(SIGTERM, nullptr, &before);
    {
        int quits = 0;
        TerminationSignals handlers([&quits] { ++quits; });
        ASSERT_TRUE(handlers.active());
        for (const int signal : {SIGTERM, SIGHUP}) {
            const int expected = quits + 1;
            ASSERT_EQ(::raise(signal), 0);
            QElapsedTimer clock;
            clock.start();
            while (quits < expected && clock.elapsed() < 5000) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            }
            EXPECT_EQ(quits, expected) << signal;
        }
    }
    struct sigaction after {};
    ::sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);  // the program's own handling returns
}

TEST(InstanceGuardTest, TheDefaultNameBelongsToTheUser) {
    const QString name = InstanceGuard::defaultName();
    EXPECT_FALSE(name.isEmpty());
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        EXPECT_TRUE(name.contains(QString::number(::getuid())));
    } else {
        EXPECT_TRUE(name.startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR")));
    }
}

}  // namespace
}  // namespace tallimer::platform::qt
