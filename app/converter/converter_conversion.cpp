#include "app/converter/converter_screen.h"
#include "core/unit_catalogue.h"
#include "resources/ids.h"

namespace tallimer::app {

namespace res = resources;

void ConverterScreen::fillUnitPickers() {
    for (const bool source : {true, false}) {
        const int picker = source ? res::kSourcePicker : res::kTargetPicker;
        dialog_->resetContent(picker);
        for (const std::wstring& name : state_.listedUnitNames(source)) {
            dialog_->addItem(picker, name);
        }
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
