#include <utility>
#include <vector>

#include "app/common/file_url.h"
#include "app/common/messages.h"
#include "app/converter/converter_screen.h"
#include "app/dialogs/about_box.h"
#include "app/dialogs/general_settings_dialog.h"
#include "app/dialogs/tab_order_dialog.h"
#include "app/dialogs/update_settings_dialog.h"
#include "app/tools/decimal_to_fraction_message.h"
#include "resources/ids.h"

namespace tallimer::app {

namespace res = resources;

void ConverterScreen::openTool(const ToolRow& tool, int id) {
    if (tool.focus == DisplayFocus::BeforeFromButton && id == tool.button) {
        returnFocusToDisplay();
    }
    ToolContext context{platform_, dialog_, state_.settings().preferences};
    tool.open(context);
    if (tool.focus == DisplayFocus::AfterClosingWithoutPanel) {
        platform_.setInputPanel(false);
    }
    if (tool.focus != DisplayFocus::BeforeFromButton) {
        returnFocusToDisplay();
    }
}

void ConverterScreen::showNote() {
    returnFocusToDisplay();
    // The note the user sees: in the new look's portrait box or the usual one.
    const std::wstring note = dialog_->text(noteControl());
    platform_.messageBox(dialog_, note.empty() ? kNoInformationText : std::wstring_view(note),
                         kInformationCaption, platform::MessageButtons::Ok,
                         platform::MessageIcon::Information);
}

void ConverterScreen::hideKeypad() {
    calculatorHidden_ = true;
    layoutKeypadPanel();
}

void ConverterScreen::showKeypad() {
    calculatorHidden_ = false;
    layoutKeypadPanel();
}

void ConverterScreen::exitProgram() {
    // The loop ends and the screen shuts down as on any close: the settings are saved.
    platform_.postQuit(0);
}

void ConverterScreen::showAbout() {
    AboutBox(platform_).run(dialog_);
}

void ConverterScreen::launchHelp() {
    // The help page of the installation folder in the user's browser.
    const std::wstring url =
        fileUrl(state_.settings().preferences.installFolder / "help" / "help.htm");
    if (!platform_.openUrl(url)) {
        platform_.messageBox(dialog_, kHelpFailedText, kAppName, platform::MessageButtons::Ok,
                             platform::MessageIcon::None);
    }
}

void ConverterScreen::decimalToFraction() {
    showDecimalToFraction(platform_, dialog_, calculator_.displayedValue());
}

void ConverterScreen::editGeneralSettings() {
    GeneralSettingsDialog dialog(platform_, store_, state_.settings().preferences, tabsShown());
    if (dialog.run(dialog_) == platform::kResultOk) {
        reportSettingsSave(dialog.oldToolbarSave());
        applyGeneralSettings();
    }
}

void ConverterScreen::editTabOrder() {
    TabOrderDialog dialog(platform_, state_.settings().tabOrder, tabsShown());
    if (dialog.run(dialog_) == platform::kResultOk) {
        buildTabs(true);  // in the new order, the first one current
    }
}

void ConverterScreen::editUpdateSettings() {
    // Nothing on the screen shows these settings: no follow-up.
    std::vector<std::wstring> phonebook;
    if (phonebook_) {
        phonebook = phonebook_->entryNames();
    }
    UpdateSettingsDialog(platform_, state_.settings().preferences, std::move(phonebook))
        .run(dialog_);
}

TabsShown ConverterScreen::tabsShown() const {
    return TabsShown{state_.offeredCount(), state_.currencyLoaded()};
}

}  // namespace tallimer::app
