#include "app/converter/converter_screen.h"
#include "core/conversion_engine.h"
#include "core/number_formatter.h"
#include "core/number_text.h"
#include "core/unit_catalogue.h"
#include "resources/ids.h"

namespace tallimer::app {

namespace res = resources;

namespace {

// Unit names are shown with at most their first 49 characters, comments with 254.
constexpr std::size_t kMaxUnitNameChars = 49;
constexpr std::size_t kMaxCommentChars = 254;

std::wstring_view cut(std::wstring_view text, std::size_t maxChars) {
    return text.substr(0, std::min(text.size(), maxChars));
}

}  // namespace

void ConverterScreen::fillUnitPickers() {
    dialog_->resetContent(res::kSourcePicker);
    dialog_->resetContent(res::kTargetPicker);
    if (currentCategory_ == category::kCustom) {
        for (int entry = 0; entry < customTable_.count(); ++entry) {
            dialog_->addItem(res::kSourcePicker,
                             customTable_.sourceUnitOf(entry).str(kMaxUnitNameChars));
            dialog_->addItem(res::kTargetPicker,
                             customTable_.destinationUnitOf(entry).str(kMaxUnitNameChars));
        }
        return;
    }
    if (currentCategory_ == category::kCurrency) {
        if (currencyLoaded_) {
            for (const CurrencyRow& row : currencyTable_.rows()) {
                dialog_->addItem(res::kSourcePicker, cut(row.name, kMaxUnitNameChars));
                dialog_->addItem(res::kTargetPicker, cut(row.name, kMaxUnitNameChars));
            }
        }
        return;
    }
    for (const UnitEntry& unit : UnitCatalogue::units(currentCategory_)) {
        dialog_->addItem(res::kSourcePicker, cut(unit.name, kMaxUnitNameChars));
        dialog_->addItem(res::kTargetPicker, cut(unit.name, kMaxUnitNameChars));
    }
}

void ConverterScreen::showCategoryControls() {
    const bool currency = currentCategory_ == category::kCurrency;
    const bool custom = currentCategory_ == category::kCustom;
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

void ConverterScreen::onSourceChanged() {
    const int selected = dialog_->selection(res::kSourcePicker);
    const int source = selected < 0 ? 0 : selected;
    if (currentCategory_ == category::kCustom) {
        if (customTableEmpty()) {
            return;
        }
        dialog_->select(res::kTargetPicker, source);
        sourcePicks_[category::kCustom] = source;
        dialog_->setText(res::kCustomTarget, dialog_->itemText(res::kTargetPicker, source));
    } else if (currentCategory_ != kNoCategory) {
        sourcePicks_[static_cast<std::size_t>(currentCategory_)] = source;
    }
    refreshConversion();
}

void ConverterScreen::onTargetChanged() {
    if (currentCategory_ == category::kCustom || currentCategory_ == kNoCategory) {
        return;  // Custom's target follows its source
    }
    const int selected = dialog_->selection(res::kTargetPicker);
    targetPicks_[static_cast<std::size_t>(currentCategory_)] = selected < 0 ? 0 : selected;
    refreshConversion();
}

void ConverterScreen::onVatChanged() {
    const int selected = dialog_->selection(res::kVatPicker);
    settings_.preferences.lastVat = selected < 0 ? 0 : selected;
    vatRate_ = 1.0;
    if (settings_.preferences.lastVat > 0) {
        if (const auto value = vatList_.valueAt(settings_.preferences.lastVat - 1)) {
            vatRate_ = readNumber(*value);
        }
    }
    refreshConversion();
}

void ConverterScreen::onValueChanged() {
    if (currentCategory_ == category::kCustom && customTableEmpty()) {
        return;
    }
    refreshConversion();
}

void ConverterScreen::swapUnits() {
    if (currentCategory_ == kNoCategory) {
        return;
    }
    if (currentCategory_ == category::kCustom) {
        if (!customTableEmpty()) {
            const int selected = dialog_->selection(res::kSourcePicker);
            const int partner = CustomTable::partnerOf(selected < 0 ? 0 : selected);
            dialog_->select(res::kSourcePicker, partner);
            sourcePicks_[category::kCustom] = partner;
            onSourceChanged();
        }
    } else {
        const int source = dialog_->selection(res::kSourcePicker);
        const int target = dialog_->selection(res::kTargetPicker);
        dialog_->select(res::kSourcePicker, target);
        dialog_->select(res::kTargetPicker, source);
        const auto slot = static_cast<std::size_t>(currentCategory_);
        sourcePicks_[slot] = target < 0 ? 0 : target;
        targetPicks_[slot] = source < 0 ? 0 : source;
    }
    refreshConversion();
}

void ConverterScreen::refreshConversion() {
    if (currentCategory_ == kNoCategory || dialog_ == nullptr) {
        return;
    }
    const double value = ConversionEngine::parseValue(
        dialog_->text(res::kValueBox, kMaxLastConvChars), settings_.preferences.useCommas);
    const ConversionOutput output = ConversionEngine::convertValue(
        currentCategory_, dialog_->selection(res::kSourcePicker),
        dialog_->selection(res::kTargetPicker), value, conversionData());
    if (!output.hasOutput) {
        return;  // the previous texts stay
    }
    dialog_->setText(res::kResult, NumberFormatter::formatResult(output.value, currentCategory_,
                                                                 settings_.preferences.precision,
                                                                 settings_.preferences.useCommas));
    if (currentCategory_ == category::kCurrency) {
        const double withVat = ConversionEngine::addVat(output.value, vatRate_);
        dialog_->setText(res::kVatResult,
                         NumberFormatter::formatResult(withVat, currentCategory_,
                                                       settings_.preferences.precision,
                                                       settings_.preferences.useCommas));
    }
    std::wstring note;
    if (currentCategory_ == category::kCurrency && currencyLoaded_) {
        note = ConversionEngine::currencyNote(currencyTable_.updatedText());
    } else {
        note = std::wstring(cut(output.note, kMaxCommentChars));
    }
    dialog_->setText(noteControl(), note);
}

}  // namespace tallimer::app
