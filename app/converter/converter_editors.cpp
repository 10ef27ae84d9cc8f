#include "app/common/messages.h"
#include "app/converter/converter_screen.h"
#include "app/editors/currency_editor.h"
#include "app/editors/custom_editor.h"
#include "app/editors/vat_editor.h"

namespace tallimer::app {

namespace {

constexpr std::wstring_view kNoCurrencyFileText =
    L"A valid currency conversion file could not be found.";

}  // namespace

void ConverterScreen::editCustomConversions() {
    const Settings& preferences = state_.settings().preferences;
    CustomEditor editor(platform_, state_.customTable(), preferences.precision,
                        preferences.installFolder);
    const int result = editor.run(dialog_);
    // Saved or discarded: the file is the truth again, so no unsaved change stays in the table.
    if (result != platform::kResultOk && !editor.changed()) {
        return;
    }
    loadCustomTable();
    if (state_.category() == category::kCustom) {
        refillCustomPickers(0);
    }
}

void ConverterScreen::editCurrencyConversions() {
    if (!state_.currencyLoaded()) {
        platform_.messageBox(dialog_, kNoCurrencyFileText, kErrorCaption,
                             platform::MessageButtons::Ok, platform::MessageIcon::None);
        return;
    }
    const Settings& preferences = state_.settings().preferences;
    CurrencyEditor editor(platform_, state_.currencyTable(), preferences.precision,
                          preferences.installFolder);
    const int result = editor.run(dialog_);
    if (result != platform::kResultOk && !editor.changed()) {
        return;
    }
    if (!loadCurrencyTable() || state_.category() != category::kCurrency) {
        return;
    }
    refillCurrencyPickers(0, 0);
    onSourcePicked(state_.source());
}

void ConverterScreen::editVatValues() {
    const FileStamp readBefore = state_.vatList().fileStamp();
    VatEditor editor(platform_, state_.vatList());
    if (editor.run(dialog_) != platform::kResultOk) {
        // Discarded edits are dropped by reading the file again, which another program may
        // have changed meanwhile: then the picker must show the names the list now has.
        if (state_.vatList().fileStamp() != readBefore) {
            refillVatPickerKeepingChoice();
        }
        return;
    }
    // "No VAT" and the names in the list's new order; the VAT line must not keep the old rate.
    state_.offerVatChoicesAfresh();
    fillVatPicker();
    refreshConversion();
}

}  // namespace tallimer::app
