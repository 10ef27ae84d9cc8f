#include "app/dialogs/update_settings_dialog.h"

#include "resources/dialogs.h"
#include "resources/ids.h"
#include "settings/connection_choices.h"

namespace tallimer::app {

namespace res = resources;

namespace {
// The address is read from the box as into a buffer of 1024 characters.
constexpr std::size_t kMaxUrlChars = 1023;
}  // namespace

int UpdateSettingsDialog::run(platform::Dialog* parent) {
    return platform_.runModal(res::updateSettingsDialog(), *this, parent);
}

void UpdateSettingsDialog::onInit(platform::Dialog& dialog) {
    openDialog(dialog, {.titleId = res::kUpdateSettingsTitle});
    dialog.setText(res::kUrlBox, settings_.url);

    const ConnectionChoices choices = connectionChoices(phonebook_, settings_.rasConn);
    dialog.resetContent(res::kConnectionList);
    for (const std::wstring& item : choices.items) {
        dialog.addItem(res::kConnectionList, item);
    }
    dialog.select(res::kConnectionList, choices.selection);

    dialog.setChecked(res::kHangUpCheck, settings_.hangUp);
    dialog.setFocus(res::kUrlBox);
}

void UpdateSettingsDialog::done(platform::Dialog& dialog) {
    // Nothing chosen (the phonebook could not be listed): the connection stays as it was.
    const int chosen = dialog.selection(res::kConnectionList);
    if (chosen >= 0) {
        settings_.rasConn = dialog.itemText(res::kConnectionList, chosen);
    }
    settings_.hangUp = dialog.isChecked(res::kHangUpCheck);
    settings_.url = dialog.text(res::kUrlBox, kMaxUrlChars);
    closeDialog(dialog, platform::kResultOk);
}

}  // namespace tallimer::app
