// Pictures kept from one run for the next: found only when exactly right, never trusted
// blindly, and the folder holding what the last run showed.
#include <QDir>
#include <QFile>
#include <QPixmapCache>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/qt/images.h"
#include "platform/qt/picture_store.h"
#include "resources/ids.h"

namespace tallimer::platform::qt::testing {
namespace {

QImage filled(QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    image.setPixelColor(0, 0, QColor(1, 2, 3, 4));  // not all one colour
    return image;
}

QStringList keptFiles(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.picture")}, QDir::Files, QDir::Name);
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void setFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

TEST(PictureStore, APictureKeptInOneRunIsFoundInTheNextExactlyAsDrawn) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("cache/pictures"));  // made on saving
    const QImage panel = filled(QSize(40, 30), Qt::darkBlue);
    {
        PictureStore firstRun(folder);
        EXPECT_TRUE(firstRun.find(QStringLiteral("panel"), panel.size()).isNull());
        firstRun.keep(QStringLiteral("panel"), panel);
        firstRun.save();
    }
    PictureStore nextRun(folder);
    EXPECT_EQ(nextRun.find(QStringLiteral("panel"), panel.size()), panel);
    // Another size or another key is another picture.
    EXPECT_TRUE(nextRun.find(QStringLiteral("panel"), QSize(41, 30)).isNull());
    EXPECT_TRUE(nextRun.find(QStringLiteral("pin"), panel.size()).isNull());
}

TEST(PictureStore, AKeptFileThatIsNotExactlyRightIsDrawnAgainAndReplaced) {
    QTemporaryDir dir;
    const QString key = QStringLiteral("panel");
    const QImage panel = filled(QSize(8, 6), Qt::red);
    PictureStore writer(dir.path());
    writer.keep(key, panel);
    writer.keep(QStringLiteral("other"), panel);
    writer.save();
    const QString path = dir.filePath(writer.fileFor(key));
    const QByteArray good = fileBytes(path);
    const QByteArray otherKeys = fileBytes(dir.filePath(writer.fileFor(QStringLiteral("other"))));
    ASSERT_FALSE(good.isEmpty());

    QByteArray badMark = good;
    badMark[0] = 'X';
    QByteArray wider = good;  // the header says 9 pixels wide
    wider[8] = 9;
    const struct {
        const char* what;
        QByteArray bytes;
    } damaged[] = {
        {"empty", QByteArray()},
        {"cut short", good.left(good.size() - 1)},
        {"one byte more", good + 'x'},
        {"not our mark", badMark},
        {"another size in the header", wider},
        {"another key's picture under this name", otherKeys},
    };
    for (const auto& file : damaged) {
        SCOPED_TRACE(file.what);
        setFileBytes(path, file.bytes);
        PictureStore reader(dir.path());
        EXPECT_TRUE(reader.find(key, panel.size()).isNull());
        reader.keep(key, panel);
        reader.save();
        EXPECT_EQ(fileBytes(path), good);
    }
    // A folder where the file should be is not read either.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir(dir.path()).mkdir(writer.fileFor(key)));
    EXPECT_TRUE(PictureStore(dir.path()).find(key, panel.size()).isNull());
}

TEST(PictureStore, AFolderThatCannotBeMadeKeepsNothingAndFailsNothing) {
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("file"));
    setFileBytes(blocker, "not a folder");
    PictureStore store(blocker + QStringLiteral("/pictures"));
    store.keep(QStringLiteral("panel"), filled(QSize(4, 4), Qt::red));
    store.save();
    EXPECT_TRUE(store.find(QStringLiteral("panel"), QSize(4, 4)).isNull());
    EXPECT_EQ(fileBytes(blocker), QByteArray("not a folder"));
}

TEST(PictureStore, TheFolderHoldsWhatTheLastRunThatDrewAnythingShowed) {
    QTemporaryDir dir;
    const QImage image = filled(QSize(4, 4), Qt::green);
    setFileBytes(dir.filePath(QStringLiteral("notes.txt")), "someone else's");
    PictureStore first(dir.path());
    first.keep(QStringLiteral("a"), image);
    first.keep(QStringLiteral("b"), image);
    first.save();
    ASSERT_EQ(keptFiles(dir.path()).size(), 2);

    // Found everything, drew nothing: the folder is left as it is.
    PictureStore onlyFinds(dir.path());
    EXPECT_FALSE(onlyFinds.find(QStringLiteral("a"), image.size()).isNull());
    onlyFinds.save();
    EXPECT_EQ(keptFiles(dir.path()).size(), 2);

    // Found a, drew c: b was not shown and goes; other files stay.
    PictureStore drewAnew(dir.path());
    EXPECT_FALSE(drewAnew.find(QStringLiteral("a"), image.size()).isNull());
    drewAnew.keep(QStringLiteral("c"), image);
    drewAnew.save();
    QStringList expected{drewAnew.fileFor(QStringLiteral("a")),
                         drewAnew.fileFor(QStringLiteral("c"))};
    expected.sort();
    EXPECT_EQ(keptFiles(dir.path()), expected);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("notes.txt"))));
}

TEST(PictureStore, AWindowResizedManyTimesKeepsOnlyItsNewestPicturesUntilSaved) {
    QTemporaryDir dir;
    PictureStore store(dir.path());
    // Each 1 MiB: far more sizes than the store holds unsaved.
    for (int step = 0; step < 20; ++step) {
        store.keep(QStringLiteral("panel %1").arg(step), filled(QSize(512, 512), Qt::gray));
    }
    store.save();
    const auto kept = static_cast<std::size_t>(keptFiles(dir.path()).size());
    EXPECT_EQ(kept, PictureStore::kMaxUnsavedBytes / (512 * 512 * 4));
    EXPECT_FALSE(store.find(QStringLiteral("panel 19"), QSize(512, 512)).isNull());
    EXPECT_TRUE(store.find(QStringLiteral("panel 0"), QSize(512, 512)).isNull());
}

// The window's pictures go through the store: what an earlier run kept is shown as it was
// kept, without drawing the picture again.
TEST(PictureStore, TheWindowShowsAPictureKeptByAnEarlierRunAndKeepsWhatItDraws) {
    QTemporaryDir dir;
    const QSize size(30, 32);
    QPixmapCache::clear();
    keepPicturesIn(dir.path());
    const QImage drawn = bitmapPixmap(resources::kBmpPinnedUp, size).toImage();
    saveKeptPictures();
    ASSERT_EQ(keptFiles(dir.path()).size(), 1);
    const QString kept = dir.filePath(keptFiles(dir.path()).front());

    // The next run finds it: replace its pixels to see that they are the ones shown.
    QByteArray bytes = fileBytes(kept);
    const qsizetype pixelBytes = static_cast<qsizetype>(size.width()) * size.height() * 4;
    for (qsizetype i = bytes.size() - pixelBytes; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(0xff);  // opaque white
    }
    setFileBytes(kept, bytes);
    QPixmapCache::clear();
    keepPicturesIn(dir.path());
    const QImage shown = bitmapPixmap(resources::kBmpPinnedUp, size).toImage();
    EXPECT_EQ(shown.pixelColor(15, 16), QColor(Qt::white));
    EXPECT_NE(shown, drawn);

    keepPicturesIn(QString());
    QPixmapCache::clear();
    EXPECT_EQ(bitmapPixmap(resources::kBmpPinnedUp, size).toImage(), drawn);
}

}  // namespace
}  // namespace tallimer::platform::qt::testing
