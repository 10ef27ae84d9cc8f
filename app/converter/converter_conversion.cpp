#include "app/converter/converter_screen.h"
#include "core/unit_catalogue.h"
#include "resources/ids.h"

namespace tallimer::app {

namespace res = resources;

namespace {

// Unit names are shown with at most their first 49 characters.
constexpr std::size_t kMaxUnitNameChars = 49;

std::wstring_view cut(std::wstring_view text, std::size_t maxChars) {
    return text.substr(0, std::min(text.size(), maxChars));
}

}  // namespace

void ConverterScreen::fillUnitPickers() {
    dialog_->resetContent(res::kSourcePicker);
    dialog_->resetContent(res::kTargetPicker);
    const CategoryId category = state_.category();
    if (category == category::kCustom) {
        const CustomTable& custom = state_.customTable();
        for (int entry = 0; entry < custom.count(); ++entry) {
            dialog_->addItem(res::kSourcePicker, custom.sourceUnitOf(entry).str(kMaxUnitNameChars));
            dialog_->addItem(res::kTargetPicker,
                             custom.destinationUnitOf(entry).str(kMaxUnitNameChars));
        }
        return;
    }
    if (category == category::kCurrency) {
        if (state_.currencyLoaded()) {
            for (const CurrencyRow& row : state_.currencyTable().rows()) {
                dialog_->addItem(res::kSourcePicker, cut(row.name, kMaxUnitNameChars));
                dialog_->addItem(res::kTargetPicker, cut(row.name, kMaxUnitNameChars));
            }
        }
        return;
    }
    for (const UnitEntry& unit : UnitCatalogue::units(category)) {
        dialog_->addItem(res::kSourcePicker, cut(unit.name, kMaxUnitNameChars));
        dialog_->addItem(res::kTargetPicker, cut(unit.name, kMaxUnitNameChars));
    }
}

void ConverterScreen::showCategoryControls() {
    const bool currency = state_.category() == category::kCurrency;
    const bool custom = state_.category() == category::kCustom;
    dialog_->show(res::kSourcePicker, true);
    dialog_->show(res::kValueBox, true);
    dialog_->show(res::kResult, true);
    dialog_->show(res::kTargetPicker, !custom);
    dialog_->show(res::kCustomTarget, custom);
    dialog_->show(res::kVatResult, currency);
    dialog_->show(res::kVatPicker, currency);
    if (screenOrientation() != Orientation::Landscape) {
        // Currency labels its rows instead of framing them: its "To" row is taller.
        dialog_->show(res::kFromGroup, !currency);
        dialog_->show(res::kToGroup, !currency);
        dialog_->show(res::kFromLabel, currency);
        dialog_->show(res::kToLabel, currency);
    }
    // Only an empty custom table leaves nothing to choose. Every other case enables the
    // pickers again, so leaving an empty Custom never keeps the source picker disabled.
    const bool nothingToChoose = custom && customTableEmpty();
    dialog_->enable(res::kSourcePicker, !nothingToChoose);
    dialog_->enable(res::kTargetPicker, true);
    if (nothingToChoose) {
        dialog_->setText(res::kCustomTarget, L"");
    }
}

void ConverterScreen::showChosenUnits() {
    dialog_->select(res::kSourcePicker, state_.source());
    dialog_->select(res::kTargetPicker, state_.target());
    // Custom names its target beside the list, which stays hidden.
    if (state_.category() == category::kCustom && !customTableEmpty()) {
        dialog_->setText(res::kCustomTarget,
                         dialog_->itemText(res::kTargetPicker, state_.target()));
    }
}

void ConverterScreen::showValueText(std::wstring_view text) {
    const std::wstring shown(text);  // `text` may be the converter's own value text
    state_.setValueText(shown);
    dialog_->setText(res::kValueBox, shown);
}

bool ConverterScreen::setConversion(const ConversionChoice& choice) {
    if (dialog_ == nullptr || !state_.setConversion(choice)) {
        return false;
    }
    // The screen follows as it does for the user's picks, one after the other.
    const int position = state_.positionOf(choice.category);
    dialog_->select(res::kTabs, position);
    dialog_->select(res::kCategoryPicker, position);
    showCategoryControls();
    placeTargetRow();
    fillUnitPickers();
    showChosenUnits();
    showValueText(choice.valueText);
    checkCurrentCategoryInMenu();
    refreshConversion();
    return true;
}

void ConverterScreen::onSourcePicked(int index) {
    if (!state_.pickSource(index)) {
        return;  // an empty custom table: nothing to convert
    }
    showChosenUnits();
    refreshConversion();
}

void ConverterScreen::onTargetPicked(int index) {
    if (state_.pickTarget(index)) {
        refreshConversion();
    }
}

void ConverterScreen::onVatPicked(int index) {
    state_.pickVat(index);
    refreshConversion();
}

void ConverterScreen::onValueTyped() {
    state_.setValueText(dialog_->text(res::kValueBox));
    if (state_.category() == category::kCustom && customTableEmpty()) {
        return;
    }
    refreshConversion();
}

void ConverterScreen::swapUnits() {
    if (!state_.swapUnits()) {
        return;
    }
    showChosenUnits();
    refreshConversion();
}

void ConverterScreen::refreshConversion() {
    if (dialog_ == nullptr) {
        return;
    }
    const std::optional<ConversionTexts> texts = state_.convert();
    if (!texts) {
        return;  // the previous texts stay
    }
    dialog_->setText(res::kResult, texts->result);
    if (state_.category() == category::kCurrency) {
        dialog_->setText(res::kVatResult, texts->vatResult);
    }
    dialog_->setText(noteControl(), texts->note);
}

}  // namespace tallimer::app
