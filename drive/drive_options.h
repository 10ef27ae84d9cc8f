#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/app_options.h"
#include "platform/platform.h"

namespace tallimer::drive {

struct DriveOptions {
    app::AppOptions app;
    // The operating-system version start-up reads: below 5 gets the old menu bar.
    platform::OsVersion os{5, 1};
    bool help = false;
};

// The arguments after the program name: the shared options (--data, --registry, --factory,
// --screen, --depth) and --os MAJOR.MINOR, --help. Nothing, with error set, when they are wrong.
std::optional<DriveOptions> parseDriveOptions(std::span<const std::string_view> args,
                                              std::string& error);

// "5.1", "4.21": two whole numbers 0..999 joined by a point.
std::optional<platform::OsVersion> parseOsVersion(std::string_view text);

std::string_view driveUsage();

}  // namespace tallimer::drive
