#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "app/application.h"
#include "platform/qt/qt_platform.h"
#include "resources/menu_bars.h"
#include "settings/registry_file.h"
#include "settings/settings_store.h"
#include "tests/platform/qt/qt_printers.h"

namespace tallimer::platform::qt::testing {

// Lets events run until `done` holds or five seconds pass; whether it holds.
inline bool waitFor(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
}

// Runs tallimer's start-up in a Qt window on a scratch data folder and registry, with the
// look and display depth asked for; `body` runs once the window shows, then the program quits.
class ConverterWindowTest : public ::testing::Test {
  protected:
    void runProgram(bool newLayout, int bitsPerPixel,
                    const std::function<void(QtPlatform&, Dialog&)>& body) {
        ASSERT_TRUE(scratch_.isValid());
        const std::filesystem::path root(scratch_.path().toStdString());
        app::AppOptions options;
        options.registryFile = root / "registry.reg";
        options.dataFolder = root / "data";
        RegistryFile registry;
        registry.setNumber(kSettingsKey, L"NewLayout", newLayout ? 1 : 0);
        ASSERT_EQ(registry.save(options.registryFile).code, 0);

        QtPlatformOptions platformOptions;
        platformOptions.bitsPerPixel = bitsPerPixel;
        platformOptions.interactive = false;
        platformOptions.singleInstance = false;
        platformOptions.menuBars = resources::findMenuBar;
        QtPlatform platform(platformOptions);
        bool ran = false;
        platform.setFirstShownAction([&] {
            ran = true;
            ASSERT_NE(platform.topDialog(), nullptr);
            body(platform, *platform.topDialog());
            platform.postQuit(0);
        });
        EXPECT_EQ(app::runApplication(platform, options), 0);
        EXPECT_TRUE(ran);
    }

    QTemporaryDir scratch_;
};

}  // namespace tallimer::platform::qt::testing
