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
    tabOrder = parseTabOrder(tabOrderText);
    const PickList sources = parsePickList(sourcePicksText);
    const PickList targets = parsePickList(targetPicksText);
    sourcePicks = sources.indices;
    targetPicks = targets.indices;
    // A negative index names no unit in any category (a hand-edited registry): the first unit.
    for (std::size_t slot = 0; slot < sourcePicks.size(); ++slot) {
        sourcePicks[slot] = std::max(sourcePicks[slot], 0);
        targetPicks[slot] = std::max(targetPicks[slot], 0);
    }
    if (sources.wrongCount) {
        // The source picks cannot be trusted: neither can the conversion they belong to.
        lastConversion = unpackLastTab(0);
        lastValueText = L"0";
    }
}

int ConverterScreen::tabPositionOf(CategoryId category) const {
    for (int position = 0; position < tabCount; ++position) {
        if (tabOrder[static_cast<std::size_t>(position)] == category) {
            return position;
        }
    }
    return -1;
}

int ConverterScreen::unitCount(CategoryId category) const {
    if (category == category::kCustom) {
        return customTable.count();
    }
    if (category == category::kCurrency) {
        return currencyLoaded ? currencyTable.rowCount() : 0;
    }
    return UnitCatalogue::unitCount(category);
}

void ConverterScreen::buildTabs(bool selectFirst) {
    dialog_->resetContent(res::kTabs);
    dialog_->resetContent(res::kCategoryPicker);

    // Without currency data Currency is not offered; it moves to the end of the order, where
    // it stays (and is saved) until the data comes back.
    tabCount = kCategoryCount;
    if (!currencyLoaded) {
        const auto currency = std::find(tabOrder.begin(), tabOrder.end(), category::kCurrency);
        if (currency != tabOrder.end()) {
            std::rotate(currency, currency + 1, tabOrder.end());
        }
        tabCount = kCategoryCount - 1;
    }
    for (int position = 0; position < tabCount; ++position) {
        const CategoryId category = tabOrder[static_cast<std::size_t>(position)];
        const std::wstring_view label = shortLabels ? UnitCatalogue::categoryShortLabel(category)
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
    if (position < 0 || position >= tabCount) {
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
    if (position < 0 || position >= tabCount) {
        return;
    }
    currentCategory = tabOrder[static_cast<std::size_t>(position)];
    const auto slot = static_cast<std::size_t>(currentCategory);

    showCategoryControls();
    placeTargetRow();
    fillUnitPickers();
    const int count = unitCount(currentCategory);
    sourcePicks[slot] = validIndex(sourcePicks[slot], count);
    dialog_->select(res::kSourcePicker, sourcePicks[slot]);
    if (currentCategory == category::kCustom) {
        onSourceChanged();  // the target follows the source entry
    } else {
        targetPicks[slot] = validIndex(targetPicks[slot], count);
        dialog_->select(res::kTargetPicker, targetPicks[slot]);
    }
    dialog_->setText(res::kValueBox, L"0");
    checkCurrentCategoryInMenu();
}

void ConverterScreen::chooseStartingConversion() {
    CategoryId category = 0;
    int source = 0;
    int target = 0;
    if (startupCategory == -1 || startupCategory == lastConversion.category) {
        category = lastConversion.category;
        source = lastConversion.sourceIndex;
        target = lastConversion.targetIndex;
    } else if (isCategory(startupCategory)) {
        category = startupCategory;
        source = sourcePicks[static_cast<std::size_t>(category)];
        target = targetPicks[static_cast<std::size_t>(category)];
    } else {
        category = startupCategory;  // refused just below
    }
    if (!isCategory(category) || (category == category::kCurrency && !currencyLoaded)) {
        category = 0;
        source = 0;
        target = 0;
    }
    currentCategory = category;
    checkCurrentCategoryInMenu();
    fillVatPicker();
    showStartingConversion(source, target);
}

void ConverterScreen::showStartingConversion(int source, int target) {
    fillUnitPickers();
    showCategoryControls();
    const int position = tabPositionOf(currentCategory);
    dialog_->select(res::kTabs, position);
    dialog_->select(res::kCategoryPicker, position);

    const int count = unitCount(currentCategory);
    source = validIndex(source, count);
    target = validIndex(target, count);
    dialog_->select(res::kSourcePicker, source);
    if (currentCategory == category::kCustom) {
        dialog_->select(res::kTargetPicker, source);
        dialog_->setText(res::kCustomTarget, dialog_->itemText(res::kTargetPicker, source));
    } else {
        dialog_->select(res::kTargetPicker, target);
    }
    const auto slot = static_cast<std::size_t>(currentCategory);
    sourcePicks[slot] = source;
    targetPicks[slot] = target;
}

void ConverterScreen::fillVatPicker() {
    dialog_->resetContent(res::kVatPicker);
    dialog_->addItem(res::kVatPicker, kNoVatText);
    for (int i = 0; i < vatList.count(); ++i) {
        dialog_->addItem(res::kVatPicker, *vatList.nameAt(i));
    }
    if (vatSelection < 0 || vatSelection > vatList.count()) {
        vatSelection = 0;
    }
    dialog_->select(res::kVatPicker, vatSelection);
    vatRate = 1.0;
    if (vatSelection > 0) {
        // The first entry of that name: the one a later edit of the list keeps.
        const auto name = vatList.nameAt(vatSelection - 1);
        const auto value = name ? vatList.valueOf(*name) : std::nullopt;
        if (value) {
            vatRate = readNumber(*value);
        }
    }
}

void ConverterScreen::rebuildConversionsMenu() {
    if (conversionsMenu == nullptr) {
        return;
    }
    while (conversionsMenu->count() > 2) {
        conversionsMenu->removeAt(2);
    }
    checkedMenuPosition = -1;
    for (int position = 0; position < tabCount; ++position) {
        const CategoryId category = tabOrder[static_cast<std::size_t>(position)];
        const bool checked = category == currentCategory;
        const bool added = conversionsMenu->appendCommand(
            res::kCmdFirstConversion + position, UnitCatalogue::categoryName(category), checked);
        if (checked) {
            if (added) {
                checkedMenuPosition = position + 2;
            } else {
                platform_.messageBox(dialog_, kCheckedItemFailedText, kInfoCaption,
                                     platform::MessageButtons::Ok, platform::MessageIcon::None);
            }
        }
    }
    dialog_->redrawMenuBar();
}

void ConverterScreen::checkCurrentCategoryInMenu() {
    if (conversionsMenu == nullptr) {
        return;
    }
    const int position = tabPositionOf(currentCategory);
    if (position < 0) {
        return;
    }
    if (checkedMenuPosition >= 0) {
        conversionsMenu->setCheckedAt(checkedMenuPosition, false);
    }
    conversionsMenu->setCheckedAt(position + 2, true);
    checkedMenuPosition = position + 2;
    dialog_->redrawMenuBar();
}

}  // namespace tallimer::app
