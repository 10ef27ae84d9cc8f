/*
 * Checks that the font fitting finds the same pixel size as a plain search stepping down from the
 * top, and that fits kept in a JSON file are reused only when they apply. The cache tests save a
 * fit, alter the file on disk and call keepFittedSizesIn again on the same path, which stands for
 * the next run of the program. A size that differs from the measured one then shows that the
 * answer came from the file. The store of fits is shared by the whole process, so the fixture
 * switches it off when a test ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <QFont>
#include <QFontMetrics>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/qt/font_fit.h"
#include "tests/storage/test_files.h"

namespace tallimer::platform::qt {
namespace {

// Each size in turn from the top: what the fit must agree with.
int fittingPixelSizeOneByOne(const QFont& font, const QString& text, int room, int smallest) {
    QFont sized = font;
    // pixelSize() is -1 for a font sized in points, so callers set a pixel size first.
    int pixels = font.pixelSize();
    // The search stops at smallest even when the text is still too wide. A font already below it
    // comes back unchanged: 5 pixels with a smallest of 6 stays 5.
    while (pixels > smallest && QFontMetrics(sized).horizontalAdvance(text) > room) {
        --pixels;
        sized.setPixelSize(pixels);
    }
    return pixels;
}

TEST(FontFitTest, AgreesWithTryingEverySizeFromTheTopForEveryRoom) {
    // The last row starts below its smallest size, where there is nothing to search.
    const struct {
        const char* face;
        int pixels;
        int smallest;
    } fonts[] = {{"Tahoma", 22, 6}, {"Tahoma", 11, 6}, {"Arial", 26, 6}, {"Arial", 5, 6}};
    const char* texts[] = {"Sqrt", "1/x", "+/-", "MC", "Welcome to Tallimer.", "", "W"};
    for (const auto& spec : fonts) {
        QFont font(QString::fromLatin1(spec.face));
        font.setPixelSize(spec.pixels);
        for (const char* text : texts) {
            const QString label = QString::fromLatin1(text);
            const int widest = QFontMetrics(font).horizontalAdvance(label);
            // The range begins at negative and zero room, where no visible text fits, and runs
            // past the full width, where the starting size fits at once. For the empty text, with
            // a width of 0, it covers -2 to 2.
            for (int room = -2; room <= widest + 2; ++room) {
                SCOPED_TRACE(::testing::Message()
                             << spec.face << " " << spec.pixels << " '" << text << "' in " << room);
                EXPECT_EQ(fittingPixelSize(font, label, room, spec.smallest),
                          fittingPixelSizeOneByOne(font, label, room, spec.smallest));
            }
        }
    }
}

QFont keyFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(22);
    return font;
}

using tallimer::testing::readBytes;
using tallimer::testing::TempFolder;
using tallimer::testing::writeBytes;

QJsonObject readJson(const std::filesystem::path& path) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(readBytes(path))).object();
}

std::string jsonBytes(const QJsonObject& root) {
    return QJsonDocument(root).toJson().toStdString();
}

// Each kept fit made one size smaller than it is: a fit that comes back that small was taken
// from the file, not measured.
void shrinkKeptFits(const std::filesystem::path& path) {
    QJsonObject root = readJson(path);
    // toObject() gives a copy, so the changed fits must be inserted into the root again before
    // writing.
    QJsonObject fits = root.value(QStringLiteral("fits")).toObject();
    for (auto fit = fits.begin(); fit != fits.end(); ++fit) {
        fit.value() = fit.value().toInt() - 1;
    }
    root.insert(QStringLiteral("fits"), fits);
    writeBytes(path, jsonBytes(root));
}

// "Sqrt" in a key's font with two thirds of the room it takes at full size, and a folder for
// the kept fits; the fits are not kept once the test is over.
class FontFitCacheTest : public ::testing::Test {
  protected:
    // The destructor's body runs before the members go, so keeping is off by the time the folder
    // object is destroyed.
    ~FontFitCacheTest() override { keepFittedSizesIn(QString()); }

    static QString fileAt(const std::filesystem::path& path) {
        return QString::fromStdString(path.string());
    }

    TempFolder dir;
    // The members below are initialised in the order they are declared, and each needs those above
    // it: room measures sqrt in font, and fitted searches within room. If "Sqrt" were 44 pixels
    // wide, room would be 44 * 2 / 3 = 29.
    const QFont font = keyFont();
    const QString sqrt = QStringLiteral("Sqrt");
    const int room = QFontMetrics(font).horizontalAdvance(sqrt) * 2 / 3;
    const int fitted = fittingPixelSizeOneByOne(font, sqrt, room, 6);
};

TEST_F(FontFitCacheTest, AFitKeptByAnEarlierRunIsTakenOnlyForTheSameFontTextAndRoom) {
    const std::filesystem::path path = dir / "cache/fitted-sizes.json";
    const QString file = fileAt(path);
    const QString reciprocal = QStringLiteral("1/x");
    // The text must have shrunk at least two sizes from 22, so the fit is clearly not the font's
    // own size.
    ASSERT_LT(fitted, 21);

    keepFittedSizesIn(file);
    EXPECT_EQ(fittingPixelSize(font, sqrt, room, 6), fitted);
    EXPECT_EQ(fittingPixelSize(font, reciprocal, room / 2, 6),
              fittingPixelSizeOneByOne(font, reciprocal, room / 2, 6));
    saveFittedSizes();
    // One fit for "Sqrt" and one for "1/x".
    ASSERT_EQ(readJson(path).value(QStringLiteral("fits")).toObject().size(), 2);
    shrinkKeptFits(path);

    // The next run takes "Sqrt" from the file and fits anew what differs in any way.
    keepFittedSizesIn(file);
    // One below the measured size: the shrunken value came from the file.
    EXPECT_EQ(fittingPixelSize(font, sqrt, room, 6), fitted - 1);
    EXPECT_EQ(fittingPixelSize(font, sqrt, room + 1, 6),
              fittingPixelSizeOneByOne(font, sqrt, room + 1, 6));
    QFont bold = font;
    bold.setWeight(QFont::Bold);
    EXPECT_EQ(fittingPixelSize(bold, sqrt, room, 6), fittingPixelSizeOneByOne(bold, sqrt, room, 6));
    // Three fits were asked for since the file was loaded: "Sqrt" at room, at room + 1 and in
    // bold.
    saveFittedSizes();
    // It keeps what it used: "1/x" was not asked for and is gone.
    EXPECT_EQ(readJson(path).value(QStringLiteral("fits")).toObject().size(), 3);
}

TEST_F(FontFitCacheTest, AKeptFileThatCannotBeTrustedIsNoFitAtAll) {
    const std::filesystem::path path = dir / "fitted-sizes.json";
    const QString file = fileAt(path);
    keepFittedSizesIn(file);
    fittingPixelSize(font, sqrt, room, 6);
    saveFittedSizes();
    const QJsonObject good = readJson(path);
    // Only one fit was asked for, so the first key is the one for "Sqrt" at this room. The bad
    // files reuse it, so a lookup would find their entry and only the check of its value can turn
    // it down.
    const QString key = good.value(QStringLiteral("fits")).toObject().begin().key();
    const auto withFit = [&](const QJsonValue& value) {
        QJsonObject root = good;
        root.insert(QStringLiteral("fits"), QJsonObject{{key, value}});
        return jsonBytes(root);
    };
    // The size here is one too small, so taking it despite the other Qt version would show in the
    // result.
    QJsonObject otherQt = good;
    otherQt.insert(QStringLiteral("qt"), QStringLiteral("0.0.1"));
    otherQt.insert(QStringLiteral("fits"), QJsonObject{{key, fitted - 1}});
    // The font's own size is 22 and the smallest is 6, so 99 and 2 fall on either side of the
    // allowed range; the last entry is a number written as a string.
    const struct {
        const char* what;
        std::string bytes;
    } kept[] = {
        {"not JSON", "fits: 14 {"},
        {"written by another Qt", jsonBytes(otherQt)},
        {"a size above the font's own", withFit(99)},
        {"a size below the smallest", withFit(2)},
        {"not a number", withFit(QStringLiteral("14"))},
    };
    for (const auto& bad : kept) {
        SCOPED_TRACE(bad.what);
        writeBytes(path, bad.bytes);
        keepFittedSizesIn(file);
        // The measured size must come back whatever the file held.
        EXPECT_EQ(fittingPixelSize(font, sqrt, room, 6), fitted);
    }
}

}  // namespace
}  // namespace tallimer::platform::qt
