#pragma once

#include "app/dialogs/done_cancel_dialog.h"
#include "app/dialogs/tabs_shown.h"
#include "platform/platform.h"
#include "settings/settings_store.h"

namespace tallimer::app {

inline constexpr std::wstring_view kRestartRequiredText =
    L"You must quit Tallimer and restart it in order for your settings to take effect.";
inline constexpr std::wstring_view kRestartRequiredCaption = L"Restart Required";

// General Settings (dialog 166): precision, the category to open at start-up, short tab
// labels, digit grouping, the look, and the old toolbar. Done changes `settings` (the old
// toolbar choice is written to the store at once instead, for the next start); Cancel changes
// nothing.
class GeneralSettingsDialog : public DoneCancelDialog {
  public:
    GeneralSettingsDialog(platform::Platform& platform, SettingsStore& store, Settings& settings,
                          TabsShown tabs)
        : DoneCancelDialog(platform),
          platform_(platform),
          store_(store),
          settings_(settings),
          tabs_(tabs) {}

    // Runs the dialog modally over `parent`; returns kResultOk after Done, else kResultCancel.
    int run(platform::Dialog* parent);
    // The store's answer when Done wrote a changed old-toolbar choice; success otherwise.
    const FileResult& oldToolbarSave() const { return oldToolbarSave_; }

    void onInit(platform::Dialog& dialog) override;

  private:
    void done(platform::Dialog& dialog) override;

    platform::Platform& platform_;
    SettingsStore& store_;
    Settings& settings_;
    TabsShown tabs_;
    FileResult oldToolbarSave_ = FileResult::success();
};

}  // namespace tallimer::app
