// Drawing of the Qt backend: the compiled-in pictures, image buttons with their pressed and
// alternate bitmaps, the owner-drawn tabs, and one relayout when the window turns.
#include <QAbstractItemView>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

#include "platform/qt/bitmap_button.h"
#include "platform/qt/images.h"
#include "platform/qt/main_window.h"
#include "platform/qt/tab_bar.h"
#include "resources/bitmap_files.h"
#include "resources/ids.h"
#include "tests/platform/qt/colour_contrast.h"
#include "tests/platform/qt/qt_fixture.h"

namespace tallimer::platform::qt::testing {
namespace {

namespace res = resources;
using resources::images::kBitmapFiles;

constexpr Colour kRed{255, 0, 0};
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kGreen{0, 160, 0};
constexpr Colour kYellow{255, 255, 0};
constexpr Colour kBlue{0, 0, 255};
constexpr Colour kWhite{255, 255, 255};

QColor toQColor(const Colour& colour) {
    return QColor(colour.r, colour.g, colour.b);
}

// The widget as it is painted, in its own pixels.
QImage painted(QWidget& widget) {
    return widget.grab().toImage();
}

// The colour at a point given in layout pixels of a widget drawn at `factor`.
QColor colourAt(const QImage& image, double factor, double x, double y) {
    return image.pixelColor(static_cast<int>(x * factor), static_cast<int>(y * factor));
}

bool hasOpaquePixels(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).alpha() > 0) {
                return true;
            }
        }
    }
    return false;
}

TEST(CompiledInPictures, EveryBitmapOfTheTableDrawsAtTheSizeAndDensityAsked) {
    for (const resources::images::BitmapFile& file : kBitmapFiles) {
        SCOPED_TRACE(file.id);
        EXPECT_EQ(bitmapLayoutSize(file.id), QSize(file.width, file.height));
        // Twice the layout size on a screen of density 1.5: three times as many pixels.
        const QSize shown(file.width * 2, file.height * 2);
        const QPixmap picture = bitmapPixmap(file.id, shown, 1.5);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), QSize(file.width * 3, file.height * 3));
        EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), 1.5);
        EXPECT_TRUE(hasOpaquePixels(picture.toImage()));
    }
    EXPECT_TRUE(bitmapPixmap(4711, QSize(16, 16)).isNull());
    EXPECT_FALSE(bitmapLayoutSize(4711).isValid());
    EXPECT_FALSE(programIcon().isNull());
}

// Letters in a picture are outlines: live text would be drawn in whatever font the machine
// has, and would cost a font lookup the first time the picture is drawn.
// The pin key says plainly whether the calculator is pinned: held in on a dark ground, or out
// on the red of the key row.
TEST(CompiledInPictures, ThePinnedKeyLooksHeldIn) {
    const QSize shown(30, 32);
    const QImage out = bitmapPixmap(res::kBmpPinUp, shown).toImage();
    const QImage in = bitmapPixmap(res::kBmpPinnedUp, shown).toImage();
    // A point of the ground beside the pin, in both drawings.
    const QColor outGround = colourAt(out, 2.0, 2, 13);
    const QColor inGround = colourAt(in, 2.0, 2, 13);
    EXPECT_EQ(outGround, toQColor(kRed));
    EXPECT_GE(contrastOf(outGround, inGround), 3.0);
    EXPECT_LT(luminanceOf(inGround), luminanceOf(outGround));
}

TEST(CompiledInPictures, NoPictureHoldsLiveText) {
    int pictures = 0;
    for (QDirIterator files(QStringLiteral(":/tallimer/images")); files.hasNext();) {
        const QString path = files.next();
        SCOPED_TRACE(path.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains("<text"));
        ++pictures;
    }
    EXPECT_GT(pictures, 0);
}

TEST(CompiledInPictures, ToolbarStripsGiveThreeDifferentImages) {
    for (const int strip : {res::kBmpToolbarMono, res::kBmpToolbarColour}) {
        SCOPED_TRACE(strip);
        std::vector<QImage> images;
        for (int index = 0; index < resources::images::kToolbarImageCount; ++index) {
            const QPixmap image = toolbarImagePixmap(strip, index, QSize(16, 16), 2.0);
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.size(), QSize(32, 32));
            images.push_back(image.toImage());
        }
        EXPECT_NE(images[0], images[1]);
        EXPECT_NE(images[1], images[2]);
        EXPECT_TRUE(toolbarImagePixmap(strip, 3, QSize(16, 16)).isNull());
    }
}

TEST(CompiledInPictures, APartOfAStripLeavesTheWholeStripWholeForTheNextPicture) {
    // Drawings are parsed once and shared: the part one picture shows must not stick.
    for (const int strip : {res::kBmpToolbarMono, res::kBmpToolbarColour}) {
        SCOPED_TRACE(strip);
        const int side = resources::images::kToolbarImageSize;
        ASSERT_FALSE(toolbarImagePixmap(strip, 1, QSize(side, side), 1.0).isNull());
        const QImage whole = bitmapPixmap(strip, bitmapLayoutSize(strip), 1.0).toImage();
        const QImage first = toolbarImagePixmap(strip, 0, QSize(side, side), 1.0).toImage();
        ASSERT_EQ(whole.size(), QSize(side * resources::images::kToolbarImageCount, side));
        EXPECT_EQ(whole.copy(0, 0, side, side), first);
    }
}

TEST_F(QtPlatformTest, AnImageButtonDrawsItsUpDownAndAlternateBitmapsUnscaledAtItsCorner) {
    RecordingHandler handler;
    run(handler, [&](Dialog& dialog) {
        platform->makeFullScreen(dialog);
        // The test's image button is 30 x 20; the pin's bitmaps are 15 x 16.
        dialog.setBitmap(kImage, res::kBmpPinUp);
        settle();
        auto* button = dynamic_cast<BitmapButton*>(platform->widgetOf(dialog, kImage));
        ASSERT_NE(button, nullptr);
        const double factor = platform->window()->scale().factor();
        EXPECT_EQ(button->shownBitmap(), res::kBmpPinUp);
        QImage image = painted(*button);
        // Red key face inside the bitmap, the page behind it beyond the bitmap's 15 x 16.
        EXPECT_EQ(colourAt(image, factor, 1.5, 14.5), toQColor(kRed));
        EXPECT_NE(colourAt(image, factor, 25, 18), toQColor(kRed));

        dialog.setPressed(kImage, true);
        settle();
        EXPECT_EQ(button->shownBitmap(), res::kBmpPinDown);
        EXPECT_EQ(colourAt(painted(*button), factor, 1.5, 14.5), toQColor(kBlack));

        // Pinned: the alternate pair.
        dialog.setBitmap(kImage, res::kBmpPinnedUp);
        settle();
        EXPECT_EQ(button->shownBitmap(), res::kBmpPinnedDown);
        dialog.setPressed(kImage, false);
        settle();
        EXPECT_EQ(button->shownBitmap(), res::kBmpPinnedUp);

        // Held down by the mouse it shows the pressed bitmap too.
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_EQ(button->shownBitmap(), res::kBmpPinnedDown);
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_EQ(button->shownBitmap(), res::kBmpPinnedUp);
    });
}

TEST_F(QtPlatformTest, ADoubleClickOnAnImageButtonCountsAsTwoPresses) {
    RecordingHandler handler;
    run(handler, [&](Dialog& dialog) {
        dialog.setBitmap(kImage, res::kBmpBackspaceUp);
        settle();
        handler.log.clear();
        QWidget* button = platform->widgetOf(dialog, kImage);
        const QPointF at(4, 4);
        const QPointF global = button->mapToGlobal(at);
        // The sequence a double click delivers: press, release, double click, release.
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                        QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, global, Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(button, &event);
        }
        EXPECT_THAT(handler.log, ::testing::ElementsAre("command 106 0", "command 106 0"));
    });
}

// Answers the tab-drawing hook for the test's tab control, and the colour hook for its
// drop-down list.
class TabColouringHandler : public RecordingHandler {
  public:
    std::optional<TabColours> colours;
    std::optional<ControlColours> listColours;
    std::optional<TabColours> tabColours(const Dialog&, int id) const override {
        return id == kTabs ? colours : std::nullopt;
    }
    std::optional<ControlColours> controlColours(const Dialog&, int id) const override {
        return id == kDropDown ? listColours : std::nullopt;
    }
};

TEST_F(QtPlatformTest, TheListOfADropDownTakesTheColoursItsDialogGives) {
    TabColouringHandler handler;
    handler.listColours = ControlColours{kWhite, kBlue};
    run(handler, [&](Dialog& dialog) {
        dialog.addItem(kDropDown, L"Acres");
        settle();
        const QPalette list =
            qobject_cast<QComboBox*>(platform->widgetOf(dialog, kDropDown))->view()->palette();
        EXPECT_EQ(list.color(QPalette::Active, QPalette::Base), toQColor(kBlue));
        EXPECT_EQ(list.color(QPalette::Active, QPalette::Text), toQColor(kWhite));
    });
}

TEST(TabBarTest, TabsAreAsWideAsTheirLabelsInTheFontTheyHaveNow) {
    QWidget window;
    auto* bar = new TabBar(&window);
    bar->addTab(QStringLiteral("Len"));
    bar->addTab(QStringLiteral("Temperature"));
    QFont small = bar->font();
    small.setPixelSize(10);
    bar->setFont(small);
    const int shortTab = bar->tabRect(0).width();
    const int longTab = bar->tabRect(1).width();
    EXPECT_LT(shortTab, longTab);
    // A larger font (the window grew) widens every tab: no width measured before stays.
    QFont large = small;
    large.setPixelSize(20);
    bar->setFont(large);
    EXPECT_GT(bar->tabRect(0).width(), shortTab + shortTab / 2);
    EXPECT_GT(bar->tabRect(1).width(), longTab + longTab / 2);
}

TEST_F(QtPlatformTest, TheTabControlIsDrawnInTheColoursItsDialogGives) {
    TabColouringHandler handler;
    handler.colours = TabColours{kGreen, {kBlack, kYellow}, {kWhite, kBlue}};
    run(handler, [&](Dialog& dialog) {
        for (const wchar_t* text : {L"Area", L"Length", L"Weight"}) {
            dialog.addItem(kTabs, text);
        }
        dialog.select(kTabs, 1);
        settle();
        auto* tabs = dynamic_cast<TabBar*>(platform->widgetOf(dialog, kTabs));
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(tabs->colours(), handler.colours);
        const QImage image = painted(*tabs);
        // Inside each tab, clear of its outline and its centred label.
        const auto fillOf = [&](int index) {
            const QRect tab = tabs->tabRect(index);
            return image.pixelColor(tab.left() + 3, tab.center().y());
        };
        EXPECT_EQ(fillOf(1), toQColor(kYellow));
        EXPECT_EQ(fillOf(0), toQColor(kBlue));
        EXPECT_EQ(fillOf(2), toQColor(kBlue));
        // Beyond the last tab the background is erased with its colour.
        const QRect last = tabs->tabRect(2);
        ASSERT_LT(last.right() + 4, tabs->width());
        EXPECT_EQ(image.pixelColor(last.right() + 3, last.center().y()), toQColor(kGreen));
        // Every label is whole: each tab is wider than its text.
        for (int i = 0; i < tabs->count(); ++i) {
            EXPECT_GT(tabs->tabRect(i).width(),
                      tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)));
        }

        // No answer (asked again at the next change of the dialog): the style draws the tabs.
        handler.colours.reset();
        dialog.setText(kLabel, L"changed");
        settle();
        EXPECT_FALSE(tabs->colours().has_value());
    });
}

TEST_F(QtPlatformTest, TurningTheWindowRelaysOutOnceWithoutPaintingTheHalfwayState) {
    RecordingHandler handler;
    run(handler, [&](Dialog& dialog) {
        platform->makeFullScreen(dialog);
        settle();
        MainWindow& window = *platform->window();
        handler.log.clear();
        // A drag across the shapes: several resize steps before the event loop runs again.
        window.resize(700, 450);
        EXPECT_FALSE(window.updatesEnabled());
        window.resize(800, 450);
        settle();
        EXPECT_THAT(handler.log, ::testing::ElementsAre("screen"));
        EXPECT_TRUE(window.updatesEnabled());
        EXPECT_EQ(platform->screen().width, 320);

        // Within one shape only the scale changes.
        handler.log.clear();
        window.resize(640, 450);
        settle();
        EXPECT_TRUE(handler.log.empty());
        EXPECT_TRUE(window.updatesEnabled());
        EXPECT_EQ(dialog.rect(), (Rect{0, 0, 320, 188}));
    });
}

}  // namespace
}  // namespace tallimer::platform::qt::testing
