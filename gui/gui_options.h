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
    // --screenshot FILE: render the window to a PNG once start-up is done, then exit.
    std::string screenshotFile;
    // --open ID: once the window shows, the converter screen gets command ID (a tool, a
    // dialog); with --screenshot the picture is taken of what it opened.
    std::optional<int> openCommand;
    // --focus ID: with --screenshot, the converter screen's control ID has the keyboard focus.
    std::optional<int> focusControl;
};

struct GuiOptionsResult {
    GuiOptions options;
    std::string error;  // not empty: the command line is wrong
};

GuiOptionsResult parseGuiOptions(std::span<const std::string_view> args);
std::string guiUsage();

}  // namespace tallimer::gui
