#include <algorithm>

#include "app/common/messages.h"
#include "app/converter/converter_screen.h"
#include "core/number_text.h"
#include "core/unit_catalogue.h"
#include "resources/ids.h"

namespace tallimer::app {

namespace res = resources;

namespace {

// A remembered unit index that no longer names a row (data files change, stored settings can
// be edited by hand) falls back to the first row rather than to an empty picker.
int validIndex(int index, int count) {
    return index >= 0 && index < count ? index : 0;
}

bool isCategory(CategoryId id) {
    return id >= 0 && id < kCategoryCount;
}

}  // namespace

void ConverterScreen::applyStoredLists() {
    const StartupState start = startupStateFrom(settings_.preferences);
    settings_.tabOrder = start.tabOrder;
    sourcePicks_ = start.sourcePicks;
    targetPicks_ = start.targetPicks;
    lastConversion_ = start.last;
    lastValueText_ = start.lastConv;
}

int ConverterScreen::tabPositionOf(CategoryId category) const {
    for (int position = 0; position < tabCount_; ++position) {
        if (settings_.tabOrder[static_cast<std::size_t>(position)] == category) {
            return position;
        }
    }
    return -1;
}

int ConverterScreen::unitCount(CategoryId category) const {
    if (category == category::kCustom) {
        return customTable_.count();
    }
    if (category == category::kCurrency) {
        return currencyLoaded_ ? currencyTable_.rowCount() : 0;
    }
    return UnitCatalogue::unitCount(category);
}

void ConverterScreen::buildTabs(bool selectFirst) {
    dialog_->resetContent(res::kTabs);
    dialog_->resetContent(res::kCategoryPicker);

    // Without currency data Currency is not offered; it moves to the end of the order, where
    // it stays (and is saved) until the data comes back.
    tabCount_ = kCategoryCount;
    if (!currencyLoaded_) {
        const auto currency =
            std::find(settings_.tabOrder.begin(), settings_.tabOrder.end(), category::kCurrency);
        if (currency != settings_.tabOrder.end()) {
            std::rotate(currency, currency + 1, settings_.tabOrder.end());
        }
        tabCount_ = kCategoryCount - 1;
    }
    for (int position = 0; position < tabCount_; ++position) {
        const CategoryId category = settings_.tabOrder[static_cast<std::size_t>(position)];
        const std::wstring_view label = settings_.preferences.shortLabels
                                            ? UnitCatalogue::categoryShortLabel(category)
                                            : UnitCatalogue::categoryName(category);
        dialog_->insertItem(res::kTabs, position, label);
        dialog_->addItem(res::kCategoryPicker, label);
    }

    if (selectFirst) {
        dialog_->select(res::kTabs, 0);
        dialog_->select(res::kCategoryPicker, 0);
        changeCategory();
    }
    rebuildConversionsMenu();
}

void ConverterScreen::selectTabPosition(int position) {
    if (position < 0 || position >= tabCount_) {
        return;
    }
    // Tabs and drop-down always agree, whichever of them the layout shows.
    dialog_->select(res::kTabs, position);
    dialog_->select(res::kCategoryPicker, position);
    changeCategory();
    refreshConversion();
}

void ConverterScreen::changeCategory() {
    const int position = dialog_->selection(res::kTabs);
    if (position < 0 || position >= tabCount_) {
        return;
    }
    currentCategory_ = settings_.tabOrder[static_cast<std::size_t>(position)];
    const auto slot = static_cast<std::size_t>(currentCategory_);

    showCategoryControls();
    placeTargetRow();
    fillUnitPickers();
    const int count = unitCount(currentCategory_);
    sourcePicks_[slot] = validIndex(sourcePicks_[slot], count);
    dialog_->select(res::kSourcePicker, sourcePicks_[slot]);
    if (currentCategory_ == category::kCustom) {
        onSourceChanged();  // the target follows the source entry
    } else {
        targetPicks_[slot] = validIndex(targetPicks_[slot], count);
        dialog_->select(res::kTargetPicker, targetPicks_[slot]);
    }
    dialog_->setText(res::kValueBox, L"0");
    checkCurrentCategoryInMenu();
}

void ConverterScreen::chooseStartingConversion() {
    CategoryId category = 0;
    int source = 0;
    int target = 0;
    if (settings_.preferences.startupTab == -1 ||
        settings_.preferences.startupTab == lastConversion_.category) {
        category = lastConversion_.category;
        source = lastConversion_.sourceIndex;
        target = lastConversion_.targetIndex;
    } else if (isCategory(settings_.preferences.startupTab)) {
        category = settings_.preferences.startupTab;
        source = sourcePicks_[static_cast<std::size_t>(category)];
        target = targetPicks_[static_cast<std::size_t>(category)];
    } else {
        category = settings_.preferences.startupTab;  // refused just below
    }
    if (!isCategory(category) || (category == category::kCurrency && !currencyLoaded_)) {
        category = 0;
        source = 0;
        target = 0;
    }
    currentCategory_ = category;
    checkCurrentCategoryInMenu();
    fillVatPicker();
    showStartingConversion(source, target);
}

void ConverterScreen::showStartingConversion(int source, int target) {
    fillUnitPickers();
    showCategoryControls();
    const int position = tabPositionOf(currentCategory_);
    dialog_->select(res::kTabs, position);
    dialog_->select(res::kCategoryPicker, position);

    const int count = unitCount(currentCategory_);
    source = validIndex(source, count);
    target = validIndex(target, count);
    dialog_->select(res::kSourcePicker, source);
    if (currentCategory_ == category::kCustom) {
        dialog_->select(res::kTargetPicker, source);
        dialog_->setText(res::kCustomTarget, dialog_->itemText(res::kTargetPicker, source));
    } else {
        dialog_->select(res::kTargetPicker, target);
    }
    const auto slot = static_cast<std::size_t>(currentCategory_);
    sourcePicks_[slot] = source;
    targetPicks_[slot] = target;
}

void ConverterScreen::fillVatPicker() {
    dialog_->resetContent(res::kVatPicker);
    dialog_->addItem(res::kVatPicker, kNoVatText);
    for (int i = 0; i < vatList_.count(); ++i) {
        dialog_->addItem(res::kVatPicker, *vatList_.nameAt(i));
    }
    if (settings_.preferences.lastVat < 0 || settings_.preferences.lastVat > vatList_.count()) {
        settings_.preferences.lastVat = 0;
    }
    dialog_->select(res::kVatPicker, settings_.preferences.lastVat);
    vatRate_ = 1.0;
    if (settings_.preferences.lastVat > 0) {
        // The first entry of that name: the one a later edit of the list keeps.
        const auto name = vatList_.nameAt(settings_.preferences.lastVat - 1);
        const auto value = name ? vatList_.valueOf(*name) : std::nullopt;
        if (value) {
            vatRate_ = readNumber(*value);
        }
    }
}

void ConverterScreen::refillVatPicker() {
    settings_.preferences.lastVat = 0;
    fillVatPicker();
}

void ConverterScreen::rebuildConversionsMenu() {
    if (conversionsMenu_ == nullptr) {
        return;
    }
    while (conversionsMenu_->count() > 2) {
        conversionsMenu_->removeAt(2);
    }
    checkedMenuPosition_ = -1;
    for (int position = 0; position < tabCount_; ++position) {
        const CategoryId category = settings_.tabOrder[static_cast<std::size_t>(position)];
        const bool checked = category == currentCategory_;
        const bool added = conversionsMenu_->appendCommand(
            res::kCmdFirstConversion + position, UnitCatalogue::categoryName(category), checked);
        if (checked) {
            if (added) {
                checkedMenuPosition_ = position + 2;
            } else {
                platform_.messageBox(dialog_, kCheckedItemFailedText, kInfoCaption,
                                     platform::MessageButtons::Ok, platform::MessageIcon::None);
            }
        }
    }
    dialog_->redrawMenuBar();
}

void ConverterScreen::checkCurrentCategoryInMenu() {
    if (conversionsMenu_ == nullptr) {
        return;
    }
    const int position = tabPositionOf(currentCategory_);
    if (position < 0) {
        return;
    }
    if (checkedMenuPosition_ >= 0) {
        conversionsMenu_->setCheckedAt(checkedMenuPosition_, false);
    }
    conversionsMenu_->setCheckedAt(position + 2, true);
    checkedMenuPosition_ = position + 2;
    dialog_->redrawMenuBar();
}

}  // namespace tallimer::app
