#include "app/dialogs/general_settings_dialog.h"

#include "resources/dialogs.h"
#include "resources/ids.h"
#include "settings/general_choices.h"

namespace tallimer::app {

namespace res = resources;

int GeneralSettingsDialog::run(platform::Dialog* parent) {
    return platform_.runModal(res::generalSettingsDialog(), *this, parent);
}

void GeneralSettingsDialog::onInit(platform::Dialog& dialog) {
    openDialog(dialog, {.titleId = res::kGeneralTitle});

    dialog.setChecked(res::kShortLabelsCheck, settings_.shortLabels);
    dialog.setChecked(res::kCommasCheck, settings_.useCommas);
    dialog.setChecked(res::kClassicLayoutCheck, !settings_.newLayout);
    dialog.setChecked(res::kOldToolbarCheck, settings_.wm5OldToolbar);

    dialog.resetContent(res::kStartupTabList);
    for (const std::wstring& item : startupTabItems(tabs_.tabCount, tabs_.currencyLoaded)) {
        dialog.addItem(res::kStartupTabList, item);
    }
    dialog.select(res::kStartupTabList, startupTabItem(settings_.startupTab));

    dialog.resetContent(res::kPrecisionList);
    for (const std::wstring& item : precisionItems()) {
        dialog.addItem(res::kPrecisionList, item);
    }
    dialog.select(res::kPrecisionList, precisionItem(settings_.precision));
    dialog.setFocus(res::kPrecisionList);
}

void GeneralSettingsDialog::done(platform::Dialog& dialog) {
    settings_.startupTab = startupCategoryFromItem(dialog.selection(res::kStartupTabList));
    settings_.shortLabels = dialog.isChecked(res::kShortLabelsCheck);
    settings_.useCommas = dialog.isChecked(res::kCommasCheck);
    settings_.newLayout = !dialog.isChecked(res::kClassicLayoutCheck);

    // The old toolbar takes effect only at the next start: stored now, the running screen keeps
    // the bar it has. A settings key that cannot be opened stores nothing; the user still hears
    // that a restart is needed, as the choice cannot take effect before one either way, and the
    // caller says that the save failed.
    const bool oldToolbar = dialog.isChecked(res::kOldToolbarCheck);
    if (oldToolbar != settings_.wm5OldToolbar) {
        oldToolbarSave_ = store_.saveOldToolbar(oldToolbar);
        platform_.messageBox(&dialog, kRestartRequiredText, kRestartRequiredCaption,
                             platform::MessageButtons::Ok, platform::MessageIcon::None);
    }

    settings_.precision = precisionFromItem(dialog.selection(res::kPrecisionList));
    closeDialog(dialog, platform::kResultOk);
}

}  // namespace tallimer::app
