#include "app/common/file_url.h"
#include "app/common/messages.h"
#include "app/converter/command_table.h"
#include "app/converter/converter_screen.h"

namespace tallimer::app {

// Every command of the menus, the toolbar, the screen's buttons and the keypad goes through the
// command table. Commands whose screens do not exist yet (the editors, the settings dialogs)
// and the Conversions title item have no row and do nothing.
void ConverterScreen::runCommand(int id) {
    runScreenCommand(*this, id);
}

void ConverterScreen::showNote() {
    // The note the user sees: 1036, or 1192 in the new layout on a portrait screen.
    const std::wstring note = dialog_->text(noteControl());
    platform_.messageBox(dialog_, note.empty() ? kNoInformationText : std::wstring_view(note),
                         kInformationCaption, platform::MessageButtons::Ok,
                         platform::MessageIcon::Information);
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

}  // namespace tallimer::app
