// The window's kept place on screens of another scale: a place kept larger than the screen's
// room (QT_SCALE_FACTOR=2 halves it) opens within that room, frame included, and is kept again
// in the units the screen reports. ctest runs these at scale 1 and again at scale 2.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include "gui/window_place.h"
#include "platform/qt/main_window.h"
#include "platform/qt/qt_platform.h"
#include "settings/window_geometry.h"
#include "tests/platform/qt/test_dialog.h"

namespace tallimer::platform::qt::testing {
namespace {

TEST(WindowPlaceOnScreen, APlaceLargerThanTheScreenOpensWithinItsRoom) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const std::filesystem::path registry =
        std::filesystem::path(scratch.path().toStdString()) / "registry.reg";
    // As a larger screen (or a smaller scale) left it.
    ASSERT_TRUE(saveWindowGeometry(registry, WindowGeometry{0, 0, 1040, 1000, false}).ok());

    QtPlatformOptions options;
    options.singleInstance = false;
    options.interactive = false;
    QtPlatform platform(options);
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(platform.minimumWindowSize().height(),
              room.height() - kWindowFrameAllowance.height());
    gui::restoreWindowPlace(platform, registry);
    RecordingHandler handler;
    handler.init = [&](Dialog&) {
        QTimer::singleShot(0, [&] {
            const QRect inside = platform.window()->geometry();
            EXPECT_TRUE(room.contains(platform.window()->frameGeometry()))
                << "scale " << platform.window()->devicePixelRatio();
            EXPECT_LE(inside.height() + kWindowFrameAllowance.height(), room.height());
            // What is kept is what the window has, as the screen counts it.
            ASSERT_TRUE(gui::keepWindowPlace(platform, registry));
            const std::optional<WindowGeometry> kept = loadWindowGeometry(registry);
            ASSERT_TRUE(kept.has_value());
            EXPECT_EQ(QSize(kept->width, kept->height), inside.size());
            platform.postQuit(0);
        });
    };
    platform.runModal(testDialog(), handler, nullptr);
}

}  // namespace
}  // namespace tallimer::platform::qt::testing
