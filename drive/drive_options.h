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
    bool help = false;
};

// The arguments after the program name: the shared options (app_options.h, --os among them) and
// --help. Nothing, with error set, when they are wrong.
std::optional<DriveOptions> parseDriveOptions(std::span<const std::string_view> args,
                                              std::string& error);

std::string_view driveUsage();

}  // namespace tallimer::drive
