#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <thread>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "platform/qt/instance_guard.h"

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
