#pragma once

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "currency/update/update_host.h"

namespace tallimer::testing {

struct ShownMessage {
    std::wstring text;
    std::wstring caption;
    UpdateMessageIcon icon = UpdateMessageIcon::None;
};

// The screen's part of an update, recorded: message boxes, a progress dialog that polls on a
// virtual clock (with a short real pause so the worker gets on) and presses Cancel when told.
class FakeUpdateHost final : public UpdateHost {
  public:
    void showMessage(std::wstring_view text, std::wstring_view caption,
                     UpdateMessageIcon icon) override {
        messages.push_back({std::wstring(text), std::wstring(caption), icon});
    }

    bool runProgress(ProgressJob& job) override {
        ++progressRuns;
        for (int poll = 0;; ++poll) {
            if (job.finished()) {
                return job.succeeded();
            }
            if (cancelAfterPolls >= 0 && poll >= cancelAfterPolls) {
                const auto clicked = std::chrono::steady_clock::now();
                job.cancel();
                while (!job.finished()) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                cancelToEnd = std::chrono::steady_clock::now() - clicked;
                return false;
            }
            virtualMs += 500;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    void setWaitCursor(bool shown) override { waitCursorChanges += shown ? 1 : 0; }

    void sleepMs(int milliseconds) override {
        virtualMs += milliseconds;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    void repaint() override { ++repaints; }

    std::vector<ShownMessage> messages;
    int progressRuns = 0;
    int cancelAfterPolls = -1;  // press Cancel on this poll of the progress dialog
    std::chrono::steady_clock::duration cancelToEnd{};
    long long virtualMs = 0;
    int waitCursorChanges = 0;
    int repaints = 0;
};

}  // namespace tallimer::testing
