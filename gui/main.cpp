// tallimer: the converter in a Qt window.
#include <dlfcn.h>
#include <time.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <QApplication>
#include <QTimer>

#include "app/application.h"
#include "gui/gui_options.h"
#include "gui/window_capture.h"
#include "platform/qt/qt_platform.h"
#include "resources/menu_bars.h"

namespace {

using tallimer::platform::qt::QtPlatform;

// Set by the start-up benchmark: say when the window has first been painted, and exit.
constexpr const char* kReportShownVariable = "TALLIMER_REPORT_SHOWN";

// With --command and --screenshot: time for the opened dialog's widgets to settle.
constexpr int kDialogSettleMs = 200;

// Fontconfig reads its configuration and font caches the first time a font is wanted, which
// takes tens of milliseconds; done beside Qt's own start it is ready when the window needs it.
// Qt's GUI library brings fontconfig into the process; it is found there, so the build needs
// no fontconfig headers.
void warmUpFontconfig() {
    using FontconfigInit = int (*)();
    if (void* symbol = dlsym(RTLD_DEFAULT, "FcInit")) {
        reinterpret_cast<FontconfigInit>(symbol)();
    }
}

void reportShown() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long nanoseconds = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    const std::string line = "shown " + std::to_string(nanoseconds) + "\n";
    std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
    // Help needs no display, so it comes before Qt connects to one.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(tallimer::gui::guiUsage().c_str(), stdout);
            return 0;
        }
    }
    std::thread fontWarmUp(warmUpFontconfig);
    QApplication application(argc, argv);  // takes Qt's own arguments out of argv
    fontWarmUp.join();
    QApplication::setApplicationName(QStringLiteral("Tallimer"));
    // The keys, the display and the value box are painted in the colours the screen chooses;
    // Fusion draws every widget from its palette, whatever the desktop's own style.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QGuiApplication::setDesktopFileName(QStringLiteral("tallimer"));

    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    const tallimer::gui::GuiOptionsResult parsed = tallimer::gui::parseGuiOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "tallimer: %s\n%s", parsed.error.c_str(),
                     tallimer::gui::guiUsage().c_str());
        return 2;
    }
    const tallimer::gui::GuiOptions& options = parsed.options;

    const bool screenshot = !options.screenshotFile.empty();
    const bool reportWhenShown = qEnvironmentVariableIsSet(kReportShownVariable);

    tallimer::platform::qt::QtPlatformOptions platformOptions;
    if (options.app.screen) {
        platformOptions.screen = QSize(options.app.screen->width, options.app.screen->height);
    }
    if (options.app.depth) {
        platformOptions.bitsPerPixel = *options.app.depth;
    }
    platformOptions.os = options.os;
    platformOptions.menuBars = tallimer::resources::findMenuBar;
    // A screenshot is a run nobody watches, and it may be taken while the program is open.
    platformOptions.interactive = !screenshot && !reportWhenShown;
    platformOptions.singleInstance = !screenshot;

    QtPlatform platform(platformOptions);
    int failure = 0;
    const auto takeScreenshot = [&platform, &failure, &options] {
        const QString file = QString::fromLocal8Bit(options.screenshotFile.c_str());
        QString error;
        if (!tallimer::gui::saveWindowImage(*platform.window(), file, error)) {
            std::fprintf(stderr, "tallimer: cannot save %s: %s\n", qPrintable(file),
                         qPrintable(error));
            failure = 1;
        }
        // Out through the normal shutdown, which saves the settings.
        platform.postQuit(0);
    };
    if (options.startCommand) {
        // The command runs from the event loop, so a dialog it opens runs its own loop, in
        // which the picture is taken once that dialog is laid out.
        platform.setFirstShownAction([&platform, &options, screenshot, takeScreenshot] {
            QTimer::singleShot(0, [&platform, &options, screenshot, takeScreenshot] {
                if (screenshot) {
                    QTimer::singleShot(kDialogSettleMs, takeScreenshot);
                }
                if (tallimer::platform::Dialog* top = platform.topDialog()) {
                    top->userCommand(*options.startCommand);
                }
            });
        });
    } else if (screenshot) {
        platform.setFirstShownAction(takeScreenshot);
    } else if (reportWhenShown) {
        platform.setFirstShownAction([&platform] {
            reportShown();
            platform.postQuit(0);
        });
    }
    const int code = tallimer::app::runApplication(platform, options.app);
    return failure != 0 ? failure : code;
}
