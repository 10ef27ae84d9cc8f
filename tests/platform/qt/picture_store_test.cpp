// Pictures kept from one run for the next: found only when exactly right, never trusted
// blindly, and the folder holding what the last run showed.
#include <filesystem>
#include <string>

#include <QDir>
#include <QPixmapCache>

#include <gtest/gtest.h>

#include "platform/qt/images.h"
#include "platform/qt/picture_store.h"
#include "resources/ids.h"
#include "tests/storage/test_files.h"

namespace tallimer::platform::qt::testing {
namespace {

QImage filled(QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    image.setPixelColor(0, 0, QColor(1, 2, 3, 4));  // not all one colour
    return image;
}

using tallimer::testing::readBytes;
using tallimer::testing::TempFolder;
using tallimer::testing::writeBytes;

QString qtPath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

QStringList keptFiles(const TempFolder& folder) {
    return QDir(qtPath(folder.path()))
        .entryList({QStringLiteral("*.picture")}, QDir::Files, QDir::Name);
}

TEST(PictureStore, APictureKeptInOneRunIsFoundInTheNextExactlyAsDrawn) {
    TempFolder dir;
    const QString folder = qtPath(dir / "cache/pictures");  // made on saving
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
    TempFolder dir;
    const QString folder = qtPath(dir.path());
    const QString key = QStringLiteral("panel");
    const QImage panel = filled(QSize(8, 6), Qt::red);
    PictureStore writer(folder);
    writer.keep(key, panel);
    writer.keep(QStringLiteral("other"), panel);
    writer.save();
    const std::filesystem::path path = dir / writer.fileFor(key).toStdString();
    const std::string good = readBytes(path);
    const std::string otherKeys =
        readBytes(dir / writer.fileFor(QStringLiteral("other")).toStdString());
    ASSERT_FALSE(good.empty());

    std::string badMark = good;
    badMark[0] = 'X';
    std::string wider = good;  // the header says 9 pixels wide
    wider[8] = 9;
    const struct {
        const char* what;
        std::string bytes;
    } damaged[] = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() - 1)},
        {"one byte more", good + 'x'},
        {"not our mark", badMark},
        {"another size in the header", wider},
        {"another key's picture under this name", otherKeys},
    };
    for (const auto& file : damaged) {
        SCOPED_TRACE(file.what);
        writeBytes(path, file.bytes);
        PictureStore reader(folder);
        EXPECT_TRUE(reader.find(key, panel.size()).isNull());
        reader.keep(key, panel);
        reader.save();
        EXPECT_EQ(readBytes(path), good);
    }
    // A folder where the file should be is not read either.
    ASSERT_TRUE(std::filesystem::remove(path));
    ASSERT_TRUE(std::filesystem::create_directory(path));
    EXPECT_TRUE(PictureStore(folder).find(key, panel.size()).isNull());
}

TEST(PictureStore, AFolderThatCannotBeMadeKeepsNothingAndFailsNothing) {
    TempFolder dir;
    writeBytes(dir / "file", "not a folder");
    PictureStore store(qtPath(dir / "file/pictures"));
    store.keep(QStringLiteral("panel"), filled(QSize(4, 4), Qt::red));
    store.save();
    EXPECT_TRUE(store.find(QStringLiteral("panel"), QSize(4, 4)).isNull());
    EXPECT_EQ(readBytes(dir / "file"), "not a folder");
}

TEST(PictureStore, TheFolderHoldsWhatTheLastRunThatDrewAnythingShowed) {
    TempFolder dir;
    const QString folder = qtPath(dir.path());
    const QImage image = filled(QSize(4, 4), Qt::green);
    writeBytes(dir / "notes.txt", "someone else's");
    PictureStore first(folder);
    first.keep(QStringLiteral("a"), image);
    first.keep(QStringLiteral("b"), image);
    first.save();
    ASSERT_EQ(keptFiles(dir).size(), 2);

    // Found everything, drew nothing: the folder is left as it is.
    PictureStore onlyFinds(folder);
    EXPECT_FALSE(onlyFinds.find(QStringLiteral("a"), image.size()).isNull());
    onlyFinds.save();
    EXPECT_EQ(keptFiles(dir).size(), 2);

    // Found a, drew c: b was not shown and goes; other files stay.
    PictureStore drewAnew(folder);
    EXPECT_FALSE(drewAnew.find(QStringLiteral("a"), image.size()).isNull());
    drewAnew.keep(QStringLiteral("c"), image);
    drewAnew.save();
    QStringList expected{drewAnew.fileFor(QStringLiteral("a")),
                         drewAnew.fileFor(QStringLiteral("c"))};
    expected.sort();
    EXPECT_EQ(keptFiles(dir), expected);
    EXPECT_TRUE(std::filesystem::exists(dir / "notes.txt"));
}

TEST(PictureStore, AWindowResizedManyTimesKeepsOnlyItsNewestPicturesUntilSaved) {
    TempFolder dir;
    PictureStore store(qtPath(dir.path()));
    // Each 1 MiB: far more sizes than the store holds unsaved.
    for (int step = 0; step < 20; ++step) {
        store.keep(QStringLiteral("panel %1").arg(step), filled(QSize(512, 512), Qt::gray));
    }
    store.save();
    const auto kept = static_cast<std::size_t>(keptFiles(dir).size());
    EXPECT_EQ(kept, PictureStore::kMaxUnsavedBytes / (512 * 512 * 4));
    EXPECT_FALSE(store.find(QStringLiteral("panel 19"), QSize(512, 512)).isNull());
    EXPECT_TRUE(store.find(QStringLiteral("panel 0"), QSize(512, 512)).isNull());
}

// The window's pictures go through the store: what an earlier run kept is shown as it was
// kept, without drawing the picture again.
TEST(PictureStore, TheWindowShowsAPictureKeptByAnEarlierRunAndKeepsWhatItDraws) {
    TempFolder dir;
    const QSize size(30, 32);
    QPixmapCache::clear();
    keepPicturesIn(qtPath(dir.path()));
    const QImage drawn = bitmapPixmap(resources::kBmpPinnedUp, size).toImage();
    saveKeptPictures();
    ASSERT_EQ(keptFiles(dir).size(), 1);
    const std::filesystem::path kept = dir / keptFiles(dir).front().toStdString();

    // The next run finds it: replace its pixels to see that they are the ones shown.
    std::string bytes = readBytes(kept);
    const auto pixelBytes = static_cast<std::size_t>(size.width()) * size.height() * 4;
    for (std::size_t i = bytes.size() - pixelBytes; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(0xff);  // opaque white
    }
    writeBytes(kept, bytes);
    QPixmapCache::clear();
    keepPicturesIn(qtPath(dir.path()));
    const QImage shown = bitmapPixmap(resources::kBmpPinnedUp, size).toImage();
    EXPECT_EQ(shown.pixelColor(15, 16), QColor(Qt::white));
    EXPECT_NE(shown, drawn);

    keepPicturesIn(QString());
    QPixmapCache::clear();
    EXPECT_EQ(bitmapPixmap(resources::kBmpPinnedUp, size).toImage(), drawn);
}

}  // namespace
}  // namespace tallimer::platform::qt::testing
