/*
 * Runs the application on a MemoryPlatform, with a session over standard input and output as its
 * source of events. The options are parsed first, then screen, depth and system version are set,
 * and the session is attached before the run begins. The exit status is 2 for a wrong command
 * line.
 */
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "core/large_block_memory.h"
#include "drive/drive_options.h"
#include "drive/drive_session.h"
#include "platform/memory/memory_platform.h"

int main(int argc, char** argv) {
    using namespace tallimer;
    giveLargeBlocksBackWhenFreed();
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    std::string error;
    const std::optional<drive::DriveOptions> options = drive::parseDriveOptions(args, error);
    if (!options) {
        std::cerr << "tallimer-drive: " << error << "\n\n" << drive::driveUsage();
        return 2;
    }
    if (options->help) {
        std::cout << drive::driveUsage() << app::appOptionsHelp();
        return 0;
    }

    platform::MemoryPlatform platform;
    // Starts from the platform's own metrics, so an option not given leaves its value as it was.
    platform::ScreenMetrics screen = platform.screen();
    if (options->app.screen) {
        screen.width = options->app.screen->width;
        screen.height = options->app.screen->height;
    }
    if (options->app.depth) {
        screen.bitsPerPixel = *options->app.depth;
    }
    platform.setScreen(screen);
    platform.setOsVersion(options->app.os);

    drive::DriveSession session(std::cin, std::cout);
    platform.setEventSource(&session);
    FileResult finalSave;
    const int code = app::runApplication(platform, options->app, &finalSave);
    // A script must learn that the session's settings were lost (the reason is on standard
    // error already).
    if (code == 0 && !finalSave) {
        return 1;
    }
    // A nonzero code from the run is passed on, even if the save failed too.
    return code;
}
