#include "app/common/messages.h"
#include "app/converter/converter_screen.h"
#include "currency/currency_reader.h"
#include "custom/custom_reader.h"

namespace tallimer::app {

void ConverterScreen::loadCustomTable() {
    customTable.clear();
    platform_.setWaitCursor(true);
    loadCustomFile(installFolder, customTable);  // a missing file leaves the table empty
    platform_.setWaitCursor(false);
    refreshDataViews();
}

bool ConverterScreen::loadCurrencyTable() {
    currencyTable.clear();
    platform_.setWaitCursor(true);
    const int result = loadCurrencyFile(installFolder, currencyTable);
    platform_.setWaitCursor(false);
    currencyLoaded = result == 0;
    refreshDataViews();
    if (!currencyLoaded) {
        platform_.messageBox(dialog_, currencyLoadErrorMessage(installFolder, result),
                             kErrorCaption, platform::MessageButtons::Ok,
                             platform::MessageIcon::None);
    }
    return currencyLoaded;
}

void ConverterScreen::refreshDataViews() {
    customSource_.refresh(customTable);
    currencySource_.refresh(currencyTable);
}

ConversionData ConverterScreen::conversionData() const {
    ConversionData data;
    data.customEntries = customSource_.views();
    data.currency = currencySource_.view(currencyLoaded);
    return data;
}

}  // namespace tallimer::app
