#include "app/common/file_url.h"
#include "app/common/messages.h"
#include "app/converter/converter_screen.h"
#include "app/dialogs/about_box.h"
#include "resources/ids.h"

namespace tallimer::app {

namespace res = resources;

// Every command of the menus, the toolbar, the screen's buttons and the keypad. Commands whose
// screens do not exist yet (the other calculations, the editors, the settings dialogs, the
// currency download, decimal to fraction) and the Conversions title item do nothing.
void ConverterScreen::runCommand(int id) {
    if (pressCalculatorKey(id)) {
        return;
    }
    if (id >= res::kCmdFirstConversion && id < res::kCmdFirstConversion + tabCount) {
        selectTabPosition(id - res::kCmdFirstConversion);
        return;
    }
    if (openTool(id)) {
        return;
    }
    switch (id) {
        case res::kNoteButton:
            returnFocusToDisplay(id);
            showNote();
            return;
        case res::kHideKeypad:
            calculatorHidden = true;
            layoutKeypadPanel();
            return;
        case res::kShowKeypad:
            calculatorHidden = false;
            layoutKeypadPanel();
            return;
        case res::kCmdExit:
            // The loop ends and the screen shuts down as on any close: the settings are saved.
            platform_.postQuit(0);
            return;
        case res::kCmdSwapUnits:
            swapUnits();
            return;
        case res::kCmdAbout:
            AboutBox(platform_).run(dialog_);
            return;
        case res::kCmdPasteToCalculator:
            pasteIntoCalculator();
            return;
        case res::kCmdPasteToInput:
            pasteIntoValueBox();
            return;
        case res::kCmdCopyFromCalculator:
            copyToClipboard(CopySource::Calculator);
            return;
        case res::kCmdCopyFromOutput:
            copyToClipboard(CopySource::Output);
            return;
        case res::kCmdCopyAll:
            copyToClipboard(CopySource::Summary);
            return;
        case res::kCmdHelp:
            launchHelp();
            return;
        case res::kCmdUpdateCurrency:
            updateCurrencyFile();
            return;
        default:
            return;
    }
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
    const std::wstring url = fileUrl(installFolder / "help" / "help.htm");
    if (!platform_.openUrl(url)) {
        platform_.messageBox(dialog_, kHelpFailedText, kAppName, platform::MessageButtons::Ok,
                             platform::MessageIcon::None);
    }
}

}  // namespace tallimer::app
