#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "settings/registry_file.h"
#include "storage/file_result.h"

namespace tallimer {

// The desktop window's last place, kept in the registry file under a key of its own, apart
// from the program's settings: "Left", "Top" (the frame's top left corner), "Width", "Height"
// (the window's inside) and "Maximized", all numbers.
inline constexpr std::wstring_view kWindowKey = L"HKEY_CURRENT_USER\\Software\\Tallimer\\Window";

struct WindowGeometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool maximized = false;
    friend bool operator==(const WindowGeometry&, const WindowGeometry&) = default;
};

// The part of one screen that windows may take, in desktop pixels.
struct ScreenArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The stored place; nothing when a value is missing, of the wrong type, or the size is not
// positive.
std::optional<WindowGeometry> readWindowGeometry(const RegistryFile& registry);
void writeWindowGeometry(RegistryFile& registry, const WindowGeometry& geometry);

// readWindowGeometry of the file at `registryFile`; nothing when it cannot be read.
std::optional<WindowGeometry> loadWindowGeometry(const std::filesystem::path& registryFile);
// Writes the place into the file, keeping every other line of it; a file that is not ours is
// refused (kResultRefused), a failed rewrite leaves the previous file and gives the error.
FileResult saveWindowGeometry(const std::filesystem::path& registryFile,
                              const WindowGeometry& geometry);

// The stored place made fit for the screens there are now: on the screen it overlaps most
// (else the first), no larger than that screen and no smaller than the minimum (unless the
// screen is), and wholly on it. Nothing without screens.
std::optional<WindowGeometry> fitToScreens(const WindowGeometry& stored,
                                           std::span<const ScreenArea> screens, int minimumWidth,
                                           int minimumHeight);

}  // namespace tallimer
