// tallimer: the converter in a Qt window.
#include <dlfcn.h>
#include <time.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <QApplication>
#include <QTimer>

#include "app/application.h"
#include "core/large_block_memory.h"
#include "gui/gui_options.h"
#include "gui/window_capture.h"
#include "gui/window_place.h"
#include "platform/qt/font_fit.h"
#include "platform/qt/images.h"
#include "platform/qt/instance_guard.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/termination_signals.h"
#include "resources/menu_bars.h"
#include "settings/settings_paths.h"

namespace {

using tallimer::platform::qt::InstanceGuard;
using tallimer::platform::qt::QtPlatform;
using tallimer::platform::qt::TerminationSignals;

// Set by the start-up benchmark: say when the window has first been painted, and exit.
constexpr const char* kReportShownVariable = "TALLIMER_REPORT_SHOWN";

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

// How long an opened dialog gets to be laid out and drawn before its picture is taken.
constexpr int kOpenedDialogSettleMs = 500;
// How long the window's activation and a given focus get to be drawn.
constexpr int kFocusSettleMs = 100;

// Gives the converter screen a command as a menu would, once the current event is over (the
// command may run a dialog's loop of its own).
void sendOpenCommand(QtPlatform& platform, int command) {
    QTimer::singleShot(0, [&platform, command] {
        if (tallimer::platform::Dialog* top = platform.topDialog()) {
            top->userCommand(command);
        }
    });
}

QString instanceNameFor(const tallimer::app::AppOptions& options) {
    std::error_code error;
    const std::filesystem::path registry =
        std::filesystem::absolute(tallimer::resolveRegistryPath(options.registryFile), error)
            .lexically_normal();
    const std::filesystem::path data =
        options.dataFolder.empty()
            ? std::filesystem::path()
            : std::filesystem::absolute(options.dataFolder, error).lexically_normal();
    return InstanceGuard::nameForFiles(QString::fromStdString(registry.string()),
                                       QString::fromStdString(data.string()));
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
    tallimer::giveLargeBlocksBackWhenFreed();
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
    // The desktop entry's name, so the desktop matches the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tallimer.Tallimer"));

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
    platformOptions.os = options.app.os;
    platformOptions.menuBars = tallimer::resources::findMenuBar;
    // A screenshot is a run nobody watches, and it may be taken while the program is open.
    platformOptions.interactive = !screenshot && !reportWhenShown;
    platformOptions.singleInstance = !screenshot;

    // One window per set of files: a start naming other files runs on its own.
    platformOptions.instanceName = instanceNameFor(options.app);

    QtPlatform platform(platformOptions);
    // A screenshot has its own fixed size and leaves the user's window place alone.
    const std::filesystem::path registryFile =
        tallimer::resolveRegistryPath(options.app.registryFile);
    if (!screenshot) {
        tallimer::gui::restoreWindowPlace(platform, registryFile);
        // The pictures drawn and the labels fitted last time come from the cache instead of
        // being worked out again. A screenshot is made afresh and leaves the cache alone.
        const std::filesystem::path cache = tallimer::cacheFolder();
        tallimer::platform::qt::keepPicturesIn(
            QString::fromStdString((cache / "pictures").string()));
        tallimer::platform::qt::keepFittedSizesIn(
            QString::fromStdString((cache / "fitted-sizes.json").string()));
    }
    // kill, a logout or a closed terminal end the program as Exit does, saving the settings.
    const TerminationSignals terminationSignals([&platform] { platform.postQuit(0); });
    int failure = 0;
    if (screenshot) {
        const QString file = QString::fromLocal8Bit(options.screenshotFile.c_str());
        auto takeScreenshot = [&platform, &failure, file] {
            QString error;
            if (!tallimer::gui::saveWindowImage(*platform.window(), file, error)) {
                std::fprintf(stderr, "tallimer: cannot save %s: %s\n", qPrintable(file),
                             qPrintable(error));
                failure = 1;
            }
            // Out through the normal shutdown, which saves the settings.
            platform.postQuit(0);
        };
        platform.setFirstShownAction([&platform, &options, takeScreenshot] {
            // Active, as a window the user works in, so the picture shows where the focus is.
            platform.window()->activateWindow();
            if (options.focusControl && platform.topDialog() != nullptr) {
                platform.topDialog()->setFocus(*options.focusControl);
            }
            if (!options.openCommand) {
                // Once the activation and a focus just given have reached the widgets.
                QTimer::singleShot(kFocusSettleMs, takeScreenshot);
                return;
            }
            // The command may run a dialog's own loop: the picture is taken from inside it,
            // once the dialog has been laid out and drawn.
            QTimer::singleShot(kOpenedDialogSettleMs, takeScreenshot);
            sendOpenCommand(platform, *options.openCommand);
        });
    } else if (options.openCommand) {
        platform.setFirstShownAction(
            [&platform, &options] { sendOpenCommand(platform, *options.openCommand); });
    } else if (reportWhenShown) {
        platform.setFirstShownAction([&platform] {
            reportShown();
            platform.postQuit(0);
        });
    }
    const int code = tallimer::app::runApplication(platform, options.app);
    if (!screenshot) {
        tallimer::gui::keepWindowPlace(platform, registryFile);
        tallimer::platform::qt::saveKeptPictures();
        tallimer::platform::qt::saveFittedSizes();
    }
    return failure != 0 ? failure : code;
}
