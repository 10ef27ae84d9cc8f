#pragma once

#include "currency/update/update_host.h"
#include "platform/platform.h"

namespace tallimer::app {

// The converter screen's side of a currency update: message boxes over the screen, the
// progress dialog 627, the wait cursor and the platform's clock.
class ScreenUpdateHost final : public UpdateHost {
  public:
    ScreenUpdateHost(platform::Platform& platform, platform::Dialog* screen)
        : platform_(platform), screen_(screen) {}

    void showMessage(std::wstring_view text, std::wstring_view caption,
                     UpdateMessageIcon icon) override;
    bool runProgress(ProgressJob& job) override;
    void setWaitCursor(bool shown) override;
    void sleepMs(int milliseconds) override;
    void repaint() override {}  // the model repaints by itself

  private:
    platform::Platform& platform_;
    platform::Dialog* screen_;
};

}  // namespace tallimer::app
