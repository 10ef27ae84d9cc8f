#pragma once

#include <string>
#include <vector>

#include "app/dialogs/done_cancel_dialog.h"
#include "platform/platform.h"
#include "settings/settings_store.h"

namespace tallimer::app {

// Currency Update Settings (dialog 167): the address of the currency file, the connection to
// use and whether to hang up afterwards. The opener hands in the dial-up phonebook's entry
// names. Done changes `settings` (url, rasConn, hangUp); Cancel changes nothing.
class UpdateSettingsDialog : public DoneCancelDialog {
  public:
    UpdateSettingsDialog(platform::Platform& platform, Settings& settings,
                         std::vector<std::wstring> phonebook)
        : DoneCancelDialog(platform),
          platform_(platform),
          settings_(settings),
          phonebook_(std::move(phonebook)) {}

    // Runs the dialog modally over `parent`; returns kResultOk after Done, else kResultCancel.
    int run(platform::Dialog* parent);

    void onInit(platform::Dialog& dialog) override;

  private:
    void done(platform::Dialog& dialog) override;

    platform::Platform& platform_;
    Settings& settings_;
    std::vector<std::wstring> phonebook_;
};

}  // namespace tallimer::app
