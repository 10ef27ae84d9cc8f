/*
 * Takes in changes other programs make to the currency, custom and VAT files while the screen is
 * on top. A change notification asks each file's watch about its path and the stamp of the data in
 * hand, and a new version is loaded into a fresh object. The ConverterState takes that object
 * first and the pickers are filled afterwards, since they show what the state holds.
 */
#include <cerrno>

#include "app/converter/converter_screen.h"
#include "currency/currency_reader.h"
#include "custom/custom_reader.h"
#include "resources/ids.h"

namespace tallimer::app {

namespace res = resources;

void ConverterScreen::watchDataFiles() {
    const std::filesystem::path& folder = state_.settings().preferences.installFolder;
    platform_.watchFiles(
        *dialog_, {folder / kCurrencyFileName, folder / kCustomFileName, state_.vatList().path()});
}

void ConverterScreen::onFilesChanged(platform::Dialog&) {
    // Never under an editor: it checks the file itself before it saves.
    if (dialog_ == nullptr || platform_.topDialog() != dialog_) {
        return;
    }
    const std::filesystem::path& folder = state_.settings().preferences.installFolder;
    if (currencyFileWatch_.newVersion(folder / kCurrencyFileName,
                                      state_.currencyTable().fileStamp())) {
        takeNewCurrencyFile();
    }
    if (customFileWatch_.newVersion(folder / kCustomFileName, state_.customTable().fileStamp())) {
        takeNewCustomFile();
    }
    if (vatFileWatch_.newVersion(state_.vatList().path(), state_.vatList().fileStamp())) {
        takeNewVatFile();
    }
}

void ConverterScreen::takeNewCurrencyFile() {
    CurrencyTable fresh;
    // Loading into a separate table keeps the one in hand whole when the file cannot be read.
    if (!loadCurrencyFile(state_.settings().preferences.installFolder, fresh)) {
        return;
    }
    // False means Currency is not showing or has no data loaded: the picks are remembered in the
    // state and the screen stays as it is.
    if (state_.takeCurrencyTable(std::move(fresh))) {
        fillUnitPickers();
        showChosenUnits();
        refreshConversion();
    }
}

void ConverterScreen::takeNewCustomFile() {
    CustomTable fresh;
    // A missing file is an empty table, as at start-up.
    if (const FileResult loaded =
            loadCustomFile(state_.settings().preferences.installFolder, fresh);
        !loaded && loaded.code != ENOENT) {
        return;
    }
    if (state_.takeCustomTable(std::move(fresh))) {
        // takeCustomTable has just put the kept entry in this slot.
        refillCustomPickers(state_.sourcePicks()[category::kCustom]);
    }
}

void ConverterScreen::takeNewVatFile() {
    NameValueList fresh;
    if (!fresh.load(state_.vatList().path())) {
        return;
    }
    state_.vatList() = std::move(fresh);
    refillVatPickerKeepingChoice();
}

void ConverterScreen::refillCurrencyPickers(int source, int target) {
    state_.listUnitsAgain(source, target);
    fillUnitPickers();
    showChosenUnits();
}

void ConverterScreen::refillCustomPickers(int source) {
    // No target is chosen here, because in Custom it follows the source picked at the end. An
    // empty table makes the source -1 as well.
    state_.listUnitsAgain(source, -1);
    fillUnitPickers();
    dialog_->enable(res::kSourcePicker, !customTableEmpty());
    if (customTableEmpty()) {
        dialog_->setText(res::kCustomTarget, L"");
    }
    dialog_->select(res::kSourcePicker, state_.source());
    onSourcePicked(state_.source());
}

void ConverterScreen::refillVatPickerKeepingChoice() {
    state_.offerVatChoicesKeepingChoice();
    fillVatPicker();
    refreshConversion();
}

}  // namespace tallimer::app
