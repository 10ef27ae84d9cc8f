/*
 * Reloads the custom and currency tables in the screen state from the installation folder,
 * emptying each one first so that rows of an earlier load don't mix with the new ones.
 */
#include "app/common/messages.h"
#include "app/converter/converter_screen.h"
#include "currency/currency_reader.h"
#include "custom/custom_reader.h"

namespace tallimer::app {

void ConverterScreen::loadCustomTable() {
    state_.customTable().clear();
    platform_.setWaitCursor(true);
    // A missing or unreadable file leaves the table empty, without a word, as it always has.
    (void)loadCustomFile(state_.settings().preferences.installFolder, state_.customTable());
    platform_.setWaitCursor(false);
}

bool ConverterScreen::loadCurrencyTable() {
    state_.currencyTable().clear();
    platform_.setWaitCursor(true);
    const std::filesystem::path& folder = state_.settings().preferences.installFolder;
    const int result = loadCurrencyFile(folder, state_.currencyTable()).code;
    platform_.setWaitCursor(false);
    // Set before the message box opens, so whatever asks while the box is up already sees the
    // outcome; any code other than 0 counts as not loaded.
    state_.setCurrencyLoaded(result == 0);
    if (!state_.currencyLoaded()) {
        platform_.messageBoxWithDetail(dialog_, currencyLoadErrorMessage(folder, result),
                                       dataFileProblemText(result, folder / kCurrencyFileName),
                                       kErrorCaption, platform::MessageButtons::Ok,
                                       platform::MessageIcon::None);
    }
    return state_.currencyLoaded();
}

}  // namespace tallimer::app
