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
    CustomEditor editor(platform_, customTable_, settings_.preferences.precision,
                        settings_.preferences.installFolder);
    const int result = editor.run(dialog_);
    // Saved or discarded: the file is the truth again, so no unsaved change stays in the table.
    if (result != platform::kResultOk && !editor.changed()) {
        return;
    }
    loadCustomTable();
    if (currentCategory_ == category::kCustom) {
        refillCustomPickers(0);
    }
}

void ConverterScreen::editCurrencyConversions() {
    if (!currencyLoaded_) {
        platform_.messageBox(dialog_, kNoCurrencyFileText, kErrorCaption,
                             platform::MessageButtons::Ok, platform::MessageIcon::None);
        return;
    }
    CurrencyEditor editor(platform_, currencyTable_, settings_.preferences.precision,
                          settings_.preferences.installFolder);
    const int result = editor.run(dialog_);
    if (result != platform::kResultOk && !editor.changed()) {
        return;
    }
    if (!loadCurrencyTable() || currentCategory_ != category::kCurrency) {
        return;
    }
    refillCurrencyPickers(0, 0);
    onSourceChanged();
}

void ConverterScreen::editVatValues() {
    const FileStamp readBefore = vatList_.fileStamp();
    VatEditor editor(platform_, vatList_);
    if (editor.run(dialog_) != platform::kResultOk) {
        // Discarded edits are dropped by reading the file again, which another program may
        // have changed meanwhile: then the picker must show the names the list now has.
        if (vatList_.fileStamp() != readBefore) {
            refillVatPickerKeepingChoice();
        }
        return;
    }
    // "No VAT" and the names in the list's new order; the VAT line must not keep the old rate.
    refillVatPicker();
    refreshConversion();
}

}  // namespace tallimer::app
