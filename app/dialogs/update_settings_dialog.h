#pragma once

#include <string>
#include <vector>

#include "app/common/full_screen_dialog.h"
#include "platform/dialog_handler.h"
#include "platform/platform.h"
#include "settings/settings_store.h"

namespace tallimer::app {

// Currency Update Settings (dialog 167): the address of the currency file, the connection to
// use and whether to hang up afterwards. The opener hands in the dial-up phonebook's entry
// names. Done changes `settings` (url, rasConn, hangUp); Cancel changes nothing.
class UpdateSettingsDialog : public platform::DialogHandler {
  public:
    UpdateSettingsDialog(platform::Platform& platform, Settings& settings,
                         std::vector<std::wstring> phonebook)
        : platform_(platform), settings_(settings), phonebook_(std::move(phonebook)) {}

    // Runs the dialog modally over `parent`; returns kResultOk after Done, else kResultCancel.
    int run(platform::Dialog* parent);

    void onInit(platform::Dialog& dialog) override;
    void onCommand(platform::Dialog& dialog, int id, int code) override;
    bool onKey(platform::Dialog& dialog, const platform::KeyPress& key) override;
    void onDestroy(platform::Dialog& dialog) override;

  private:
    void done(platform::Dialog& dialog);

    platform::Platform& platform_;
    Settings& settings_;
    std::vector<std::wstring> phonebook_;
    FullScreenDialog fullScreen_;
};

}  // namespace tallimer::app
