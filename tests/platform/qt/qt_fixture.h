#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QCoreApplication>
#include <QTimer>

#include "platform/qt/qt_platform.h"
#include "tests/platform/qt/test_dialog.h"

namespace tallimer::platform::qt::testing {

// A QtPlatform on a 240 x 320 screen with the test menu bar, and a way to run a test body
// inside the test dialog's modal loop.
class QtPlatformTest : public ::testing::Test {
  protected:
    static QtPlatformOptions testOptions() {
        QtPlatformOptions options;
        options.screen = QSize(240, 320);
        options.singleInstance = false;
        options.menuBars = testMenuBar;
        return options;
    }

    // Runs the test dialog modally; once its loop runs, `body` runs, then the quit message
    // ends the dialog unless the body ended it. Returns what runModal returned.
    int run(RecordingHandler& handler, std::function<void(Dialog&)> body) {
        std::function<void(Dialog&)> ownInit = handler.init;
        handler.init = [this, ownInit, body](Dialog& dialog) {
            if (ownInit) {
                ownInit(dialog);
            }
            QTimer::singleShot(0, [this, &dialog, body] {
                body(dialog);
                platform->postQuit(0);
            });
        };
        return platform->runModal(testDialog(), handler, nullptr);
    }

    // Lets queued work run: the flush of model changes into the widgets.
    static void settle() { QCoreApplication::processEvents(); }

    template <typename W>
    W* widget(const Dialog& dialog, int id) {
        return qobject_cast<W*>(platform->widgetOf(dialog, id));
    }

    std::unique_ptr<QtPlatform> platform = std::make_unique<QtPlatform>(testOptions());
};

}  // namespace tallimer::platform::qt::testing
