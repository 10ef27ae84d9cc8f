/*
 * Keeps the tabs, the category drop-down and the conversions menu in step with the categories that
 * state_ offers. All three are filled in the same order, so one position means the same category
 * in each, except that the menu keeps two other entries on top and is shifted by 2. A pick goes to
 * state_ first, and the controls are then redrawn from it. dialog_ must be set before any of this
 * runs; conversionsMenu_ may be null, and the menu steps then do nothing.
 */
#include "app/common/messages.h"
#include "app/converter/converter_screen.h"
#include "core/unit_catalogue.h"
#include "resources/ids.h"

namespace tallimer::app {

namespace res = resources;

void ConverterScreen::buildTabs(bool selectFirst) {
    dialog_->resetContent(res::kTabs);
    dialog_->resetContent(res::kCategoryPicker);
    // Must come before the loop, which reads the offered categories by position.
    state_.offerCategories();
    for (int position = 0; position < state_.offeredCount(); ++position) {
        const std::wstring_view label = state_.categoryLabel(position);
        dialog_->insertItem(res::kTabs, position, label);
        dialog_->addItem(res::kCategoryPicker, label);
    }

    // Without selectFirst no entry is selected here, and the caller has to do it, as
    // chooseStartingConversion does.
    if (selectFirst) {
        dialog_->select(res::kTabs, 0);
        dialog_->select(res::kCategoryPicker, 0);
        changeCategory(0);
    }
    // Comes after changeCategory so that the rebuilt menu checks the new category.
    rebuildConversionsMenu();
}

void ConverterScreen::selectTabPosition(int position) {
    // Also turns away the negative position that positionOf gives for a category that is not
    // offered.
    if (position < 0 || position >= state_.offeredCount()) {
        return;
    }
    // Tabs and drop-down always agree, whichever of them the layout shows.
    dialog_->select(res::kTabs, position);
    dialog_->select(res::kCategoryPicker, position);
    changeCategory(position);
    refreshConversion();
}

void ConverterScreen::changeCategory(int position) {
    // When the state does not take the change, the controls and the menu's check mark stay as they
    // are.
    if (!state_.changeCategory(position)) {
        return;
    }
    showCategoryControls();
    placeTargetRow();
    fillUnitPickers();
    showChosenUnits();
    if (state_.category() == category::kCustom && !customTableEmpty()) {
        refreshConversion();  // as a pick of the source entry does
    }
    showValueText(state_.valueText());
    checkCurrentCategoryInMenu();
}

void ConverterScreen::chooseStartingConversion() {
    // Settles the category first, since everything below reads it from the state. Likewise
    // offerVatChoices comes before fillVatPicker, and the lists are filled before an entry in them
    // is selected.
    state_.startConversion();
    checkCurrentCategoryInMenu();
    state_.offerVatChoices();
    fillVatPicker();
    fillUnitPickers();
    showCategoryControls();
    const int position = state_.positionOf(state_.category());
    dialog_->select(res::kTabs, position);
    dialog_->select(res::kCategoryPicker, position);
    showChosenUnits();
}

void ConverterScreen::fillVatPicker() {
    dialog_->resetContent(res::kVatPicker);
    dialog_->addItem(res::kVatPicker, kNoVatText);
    for (const std::wstring& name : state_.vatChoices()) {
        dialog_->addItem(res::kVatPicker, name);
    }
    // The choice is used directly as an index into the list, so it counts the "No VAT" entry: 0 is
    // no VAT and 1 is the first name.
    dialog_->select(res::kVatPicker, state_.vatChoice());
}

void ConverterScreen::rebuildConversionsMenu() {
    if (conversionsMenu_ == nullptr) {
        return;
    }
    // Later entries move up after each removal, so index 2 is always the next to go. A menu of 5
    // entries takes three removals and keeps entries 0 and 1.
    while (conversionsMenu_->count() > 2) {
        conversionsMenu_->removeAt(2);
    }
    // The remembered position belonged to an entry that is now gone. If it were kept,
    // checkCurrentCategoryInMenu could clear the mark of an unrelated entry.
    checkedMenuPosition_ = -1;
    for (int position = 0; position < state_.offeredCount(); ++position) {
        const CategoryId category = state_.categoryAt(position);
        const bool checked = category == state_.category();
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
    const int position = state_.positionOf(state_.category());
    // A current category that is not offered has no entry to check, so the old mark stays.
    if (position < 0) {
        return;
    }
    // The old mark goes before the new one is set. When both are the same entry it ends up
    // checked; the other order would leave it unchecked.
    if (checkedMenuPosition_ >= 0) {
        conversionsMenu_->setCheckedAt(checkedMenuPosition_, false);
    }
    conversionsMenu_->setCheckedAt(position + 2, true);
    checkedMenuPosition_ = position + 2;
    dialog_->redrawMenuBar();
}

}  // namespace tallimer::app
