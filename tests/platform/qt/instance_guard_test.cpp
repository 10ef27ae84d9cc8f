#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "platform/qt/instance_guard.h"
#include "platform/qt/termination_signals.h"

namespace tallimer::platform::qt {
namespace {

// Each test's instance name in a folder of its own.
class InstanceGuardTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    QTemporaryDir folder_;
    const QString name = folder_.filePath(QStringLiteral("instance"));
};

TEST_F(InstanceGuardTest, ASecondStartFindsTheFirstAndAsksItToRaiseItsWindow) {
    InstanceGuard first(name);
    // Nobody runs yet.
    EXPECT_FALSE(first.askRunningInstanceToRaise(200));
    int raises = 0;
    ASSERT_TRUE(first.listen([&raises](const QByteArray&) { ++raises; }));

    // The second start runs apart, as another process would; the first keeps its loop going.
    std::atomic<int> found{-1};
    std::thread second([this, &found] { found = InstanceGuard(name).askRunningInstanceToRaise(); });
    QElapsedTimer clock;
    clock.start();
    while (found < 0 && clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    second.join();
    EXPECT_EQ(found, 1);
    EXPECT_EQ(raises, 1);
}

TEST_F(InstanceGuardTest, ASecondStartHandsItsQueryToTheFirstOnOneLine) {
    InstanceGuard first(name);
    std::vector<QByteArray> handed;
    ASSERT_TRUE(first.listen([&handed](const QByteArray& query) { handed.push_back(query); }));
    const QByteArray queries[] = {
        QByteArrayLiteral("10 km to mi"),
        QByteArrayLiteral("5'3\"\ncm"),  // a line break in it cannot end the request early
        QByteArray(InstanceGuard::kMaxQueryBytes + 100, '9'),
        QByteArray(),
    };
    for (const QByteArray& query : queries) {
        std::atomic<int> found{-1};
        std::thread second([this, &found, &query] {
            found = InstanceGuard(name).askRunningInstanceToRaise(1000, query);
        });
        QElapsedTimer clock;
        clock.start();
        while ((found < 0 || handed.size() < static_cast<std::size_t>(&query - queries + 1)) &&
               clock.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        second.join();
        EXPECT_EQ(found, 1);
    }
    ASSERT_EQ(handed.size(), 4u);
    EXPECT_EQ(handed[0], "10 km to mi");
    EXPECT_EQ(handed[1], "5'3\" cm");
    EXPECT_EQ(handed[2], QByteArray(InstanceGuard::kMaxQueryBytes, '9'));
    EXPECT_EQ(handed[3], "");
}

TEST_F(InstanceGuardTest, ASocketLeftByAProgramThatDiedIsTakenOver) {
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
    std::thread second([&name, &found] { found = InstanceGuard(name).handOverOrListen({}, {}); });
    QElapsedTimer clock;
    clock.start();
    while (found < 0 && clock.elapsed() < 15000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    second.join();
    return found == 1;
}

TEST_F(InstanceGuardTest, ALosingStartNeverTakesTheWinnersSocket) {
    InstanceGuard winner(name);
    int raises = 0;
    ASSERT_TRUE(winner.listen([&raises](const QByteArray&) { ++raises; }));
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

TEST_F(InstanceGuardTest, AFinishedInstanceLeavesItsPlaceToTheNextStart) {
    {
        InstanceGuard first(name);
        EXPECT_FALSE(first.handOverOrListen({}, {}));
    }
    InstanceGuard next(name);
    EXPECT_FALSE(next.handOverOrListen({}, {}));  // the lock went with the first: this one runs
    EXPECT_TRUE(secondStartHandsOver(name));
}

// Sends raw bytes to the instance at name as a caller that is not a start of this program
// might, then gives the instance's loop time to read them.
void sendRaw(const QString& name, const QByteArray& bytes) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(name);
    ASSERT_LT(static_cast<std::size_t>(path.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    if (!bytes.isEmpty()) {
        ASSERT_EQ(::send(fd, bytes.constData(), static_cast<std::size_t>(bytes.size()), 0),
                  bytes.size());
    }
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 100) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    ::close(fd);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST_F(InstanceGuardTest, OnlyTheRaiseRequestRaisesAndOddCallersAreDropped) {
    InstanceGuard instance(name);
    int raises = 0;
    ASSERT_TRUE(instance.listen([&raises](const QByteArray&) { ++raises; }));
    // The socket is the user's alone.
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(name).constData(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    EXPECT_EQ(status.st_mode & 0077, 0u);

    const QByteArray odd[] = {
        QByteArray(),                                         // connects and goes without a word
        QByteArrayLiteral("rais"),                            // goes half-way through the request
        QByteArrayLiteral("lower\n"),                         // a request nobody knows
        QByteArray(4096, 'x'),                                // a flood without a line end
        QByteArrayLiteral("raisenow\n"),                      // the request run into more
        QByteArray("raise ") + QByteArray(2000, '1') + '\n',  // a query past any real one
    };
    for (const QByteArray& bytes : odd) {
        SCOPED_TRACE(bytes.left(16).toStdString());
        sendRaw(name, bytes);
        EXPECT_EQ(raises, 0);
    }
    // Still answering a real start.
    EXPECT_TRUE(secondStartHandsOver(name));
    EXPECT_EQ(raises, 1);
}

TEST_F(InstanceGuardTest, AnEndingInstanceRemovesItsSocketButNotAnother) {
    {
        InstanceGuard winner(name);
        ASSERT_TRUE(winner.listen({}));
        {
            InstanceGuard loser(name);
            EXPECT_FALSE(loser.listen({}));
        }
        EXPECT_TRUE(QFile::exists(name));  // the loser's end leaves the winner's socket
    }
    EXPECT_FALSE(QFile::exists(name));
}

TEST_F(InstanceGuardTest, StartsWithOtherFilesRunApart) {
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

TEST_F(InstanceGuardTest, TheDefaultNameBelongsToTheUser) {
    const QString own = InstanceGuard::defaultName();
    EXPECT_FALSE(own.isEmpty());
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        EXPECT_TRUE(own.contains(QString::number(::getuid())));
    } else {
        EXPECT_TRUE(own.startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR")));
    }
}

}  // namespace
}  // namespace tallimer::platform::qt
