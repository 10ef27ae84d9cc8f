#include <cerrno>

#include "app/converter/converter_screen.h"
#include "core/kept_pick.h"
#include "currency/currency_reader.h"
#include "custom/custom_reader.h"
#include "resources/ids.h"

namespace tallimer::app {

namespace res = resources;

void ConverterScreen::watchDataFiles() {
    const std::filesystem::path& folder = settings_.preferences.installFolder;
    platform_.watchFiles(*dialog_,
                         {folder / kCurrencyFileName, folder / kCustomFileName, vatList_.path()});
}

void ConverterScreen::onFilesChanged(platform::Dialog&) {
    // Never under an editor: it checks the file itself before it saves.
    if (dialog_ == nullptr || platform_.topDialog() != dialog_) {
        return;
    }
    const std::filesystem::path& folder = settings_.preferences.installFolder;
    if (currencyFileWatch_.newVersion(folder / kCurrencyFileName, currencyTable_.fileStamp())) {
        takeNewCurrencyFile();
    }
    if (customFileWatch_.newVersion(folder / kCustomFileName, customTable_.fileStamp())) {
        takeNewCustomFile();
    }
    if (vatFileWatch_.newVersion(vatList_.path(), vatList_.fileStamp())) {
        takeNewVatFile();
    }
}

int ConverterScreen::currentPick(CategoryId category, int pickerId,
                                 const CategoryList& picks) const {
    if (currentCategory_ == category) {
        const int selected = dialog_->selection(pickerId);
        return selected < 0 ? 0 : selected;
    }
    return picks[static_cast<std::size_t>(category)];
}

void ConverterScreen::takeNewCurrencyFile() {
    CurrencyTable fresh;
    if (!loadCurrencyFile(settings_.preferences.installFolder, fresh)) {
        return;
    }
    // A row is the same currency when it has the same name.
    const auto kept = [&](int pick) {
        const CurrencyRow* chosen = currencyTable_.rowAt(pick);
        return chosen == nullptr ? 0 : keptPick(pick, fresh.rowCount(), [&](int row) {
            return fresh.rows()[static_cast<std::size_t>(row)].name == chosen->name;
        });
    };
    const auto slot = static_cast<std::size_t>(category::kCurrency);
    sourcePicks_[slot] = kept(currentPick(category::kCurrency, res::kSourcePicker, sourcePicks_));
    targetPicks_[slot] = kept(currentPick(category::kCurrency, res::kTargetPicker, targetPicks_));
    currencyTable_ = std::move(fresh);
    refreshDataViews();
    if (currentCategory_ == category::kCurrency && currencyLoaded_) {
        refillCurrencyPickers(sourcePicks_[slot], targetPicks_[slot]);
        refreshConversion();
    }
}

void ConverterScreen::takeNewCustomFile() {
    CustomTable fresh;
    // A missing file is an empty table, as at start-up.
    if (const FileResult loaded = loadCustomFile(settings_.preferences.installFolder, fresh);
        !loaded && loaded.code != ENOENT) {
        return;
    }
    // An entry is the same conversion when it has the same units, in the same direction.
    const int pick = currentPick(category::kCustom, res::kSourcePicker, sourcePicks_);
    const std::optional<CustomEntry> chosen = customTable_.entryAt(pick);
    const int kept = !chosen ? 0 : keptPick(pick, fresh.count(), [&](int entry) {
        return fresh.sourceUnitOf(entry).str() == chosen->sourceUnit &&
               fresh.destinationUnitOf(entry).str() == chosen->destinationUnit;
    });
    customTable_ = std::move(fresh);
    sourcePicks_[static_cast<std::size_t>(category::kCustom)] = kept;
    if (currentCategory_ == category::kCustom) {
        refillCustomPickers(kept);
    }
}

void ConverterScreen::takeNewVatFile() {
    NameValueList fresh;
    if (!fresh.load(vatList_.path())) {
        return;
    }
    vatList_ = std::move(fresh);
    refillVatPickerKeepingChoice();
}

void ConverterScreen::refillCurrencyPickers(int source, int target) {
    fillUnitPickers();
    dialog_->select(res::kSourcePicker, source);
    dialog_->select(res::kTargetPicker, target);
}

void ConverterScreen::refillCustomPickers(int source) {
    fillUnitPickers();
    dialog_->enable(res::kSourcePicker, !customTableEmpty());
    if (customTableEmpty()) {
        dialog_->setText(res::kCustomTarget, L"");
    }
    dialog_->select(res::kSourcePicker, source);
    onSourceChanged();
}

void ConverterScreen::refillVatPickerKeepingChoice() {
    // The picker still shows the names the choice was made among.
    const int chosen = settings_.preferences.lastVat;
    const std::wstring name = chosen > 0 ? dialog_->itemText(res::kVatPicker, chosen) : L"";
    settings_.preferences.lastVat =
        chosen <= 0 ? 0 : keptPick(chosen, vatList_.count() + 1, [&](int item) {
            return item > 0 && vatList_.nameAt(item - 1) == name;
        });
    fillVatPicker();
    refreshConversion();
}

}  // namespace tallimer::app
