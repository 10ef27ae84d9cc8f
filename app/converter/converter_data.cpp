#include "app/common/messages.h"
#include "app/converter/converter_screen.h"
#include "currency/currency_reader.h"
#include "custom/custom_reader.h"

namespace tallimer::app {

void ConverterScreen::loadCustomTable() {
    customTable_.clear();
    platform_.setWaitCursor(true);
    // A missing or unreadable file leaves the table empty, without a word, as it always has.
    (void)loadCustomFile(settings_.preferences.installFolder, customTable_);
    platform_.setWaitCursor(false);
    refreshDataViews();
}

bool ConverterScreen::loadCurrencyTable() {
    currencyTable_.clear();
    platform_.setWaitCursor(true);
    const int result = loadCurrencyFile(settings_.preferences.installFolder, currencyTable_).code;
    platform_.setWaitCursor(false);
    currencyLoaded_ = result == 0;
    refreshDataViews();
    if (!currencyLoaded_) {
        const std::filesystem::path& folder = settings_.preferences.installFolder;
        platform_.messageBoxWithDetail(dialog_, currencyLoadErrorMessage(folder, result),
                                       dataFileProblemText(result, folder / kCurrencyFileName),
                                       kErrorCaption, platform::MessageButtons::Ok,
                                       platform::MessageIcon::None);
    }
    return currencyLoaded_;
}

void ConverterScreen::refreshDataViews() {
    currencySource_.refresh(currencyTable_);
}

ConversionData ConverterScreen::conversionData() const {
    ConversionData data;
    data.custom = &customTable_;
    data.currency = currencySource_.view(currencyLoaded_);
    return data;
}

}  // namespace tallimer::app
