#pragma once

#include <filesystem>

namespace tallimer::platform::qt {
class QtPlatform;
}

namespace tallimer::gui {

// The window opens where it was last closed: its place is read from the registry file's window
// key and made to fit the screens there are now.
void restoreWindowPlace(platform::qt::QtPlatform& platform,
                        const std::filesystem::path& registryFile);
// Keeps the window's place for the next start; false when it could not be written (the
// program's work is done by then, so nothing more is said).
bool keepWindowPlace(const platform::qt::QtPlatform& platform,
                     const std::filesystem::path& registryFile);

}  // namespace tallimer::gui
