#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/app_options.h"
#include "platform/platform.h"

namespace tallimer::gui {

// The command line of `tallimer`: the options shared with tallimer-drive plus its own.
struct GuiOptions {
    app::AppOptions app;
    // --os MAJOR.MINOR: the operating-system version the program believes it runs on.
    platform::OsVersion os{5, 1};
    // --screenshot FILE: render the window to a PNG once start-up is done, then exit.
    std::string screenshotFile;
    // --command ID: once the converter screen shows, carry out command ID on it (with
    // --screenshot the picture is then taken of the dialog that command opens).
    std::optional<int> startCommand;
};

struct GuiOptionsResult {
    GuiOptions options;
    std::string error;  // not empty: the command line is wrong
};

GuiOptionsResult parseGuiOptions(std::span<const std::string_view> args);
// "5.1": major 1..99, minor 0..99.
std::optional<platform::OsVersion> parseOsVersion(std::string_view text);
std::string guiUsage();

}  // namespace tallimer::gui
