/*
 * Carries the window's position, size and maximized state from one run to the next through the
 * registry file. On restore, the stored geometry and the room on each screen go through
 * fitToScreens, and the platform receives the result; on keeping, the platform's current place is
 * written back.
 */
#include "gui/window_place.h"

#include <vector>

#include <QGuiApplication>
#include <QScreen>

#include "platform/qt/qt_platform.h"
#include "settings/window_geometry.h"

namespace tallimer::gui {

void restoreWindowPlace(platform::qt::QtPlatform& platform,
                        const std::filesystem::path& registryFile) {
    const std::optional<WindowGeometry> stored = loadWindowGeometry(registryFile);
    if (!stored) {
        return;
    }
    // The kept place is in the units Qt gives windows, as the screens report their room; the
    // frame above the inside must fit as well.
    std::vector<ScreenArea> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        // Only width and height shrink by the frame allowance; x and y stay those of the available
        // area.
        const QSize room = area.size() - platform::qt::kWindowFrameAllowance;
        screens.push_back(ScreenArea{area.x(), area.y(), room.width(), room.height()});
    }
    const QSize minimum = platform.minimumWindowSize();
    const std::optional<WindowGeometry> fitted =
        fitToScreens(*stored, screens, minimum.width(), minimum.height());
    // Without a fitted place the platform is not called, so its window place stays as it was.
    if (fitted) {
        platform.restoreWindowPlace(QRect(fitted->x, fitted->y, fitted->width, fitted->height),
                                    fitted->maximized);
    }
}

bool keepWindowPlace(const platform::qt::QtPlatform& platform,
                     const std::filesystem::path& registryFile) {
    const QRect place = platform.windowPlace();
    // A QRect is valid only when at least 1 wide and 1 high, so an empty place does not overwrite
    // the stored one.
    if (!place.isValid()) {
        return false;  // the window never opened
    }
    const WindowGeometry geometry{place.x(), place.y(), place.width(), place.height(),
                                  platform.windowMaximized()};
    return saveWindowGeometry(registryFile, geometry).ok();
}

}  // namespace tallimer::gui
