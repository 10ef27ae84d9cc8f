/*
 * Edits a VAT list in memory and writes it to its file only on OK. Choosing a name in the picker
 * shows its percentage; New or Edit opens the boxes, and apply checks them, changes the list and
 * refills the picker. The edits go straight into the list object the caller passed in, so Cancel
 * undoes them by reading the file again. nameText_ and vatPercent_ carry the values between the
 * list and the boxes.
 */
#include "app/editors/vat_editor.h"

#include "app/common/messages.h"
#include "app/editors/editor_messages.h"
#include "core/number_text.h"
#include "lists/vat_entry_check.h"
#include "resources/dialogs.h"
#include "resources/ids.h"

namespace tallimer::app {

namespace res = resources;

namespace {

// The percentage box is stored with at most this many characters.
constexpr std::size_t kPercentChars = 62;

constexpr std::wstring_view kNotANumberText = L"Please enter a number.";
constexpr std::wstring_view kDiscardEditsText = L"Are you sure you want to discard your changes?";
constexpr std::wstring_view kCancelEditCaption = L"Cancel Edit";

}  // namespace

// Both questions are left empty because done and cancel are overridden here and do not use them.
VatEditor::VatEditor(platform::Platform& platform, NameValueList& vatList)
    : EditorDialog(platform, res::vatEditorDialog(),
                   {res::kVatNew, res::kVatEdit, res::kVatDelete, res::kVatApply, res::kVatDiscard},
                   {}, {}),
      vatList_(vatList) {}

void VatEditor::onInit(platform::Dialog& dialog) {
    // Full screen over the converter screen like the other editors, with OK and Cancel.
    openEditor(dialog, false);
    platform_.createMenuBar(dialog, res::kMenuBarOkCancel);
    for (int i = 0; i < vatList_.count(); ++i) {
        dialog.addItem(res::kVatNamePicker, *vatList_.nameAt(i), i);
    }
    if (vatList_.count() > 0) {
        dialog.select(res::kVatNamePicker, 0);
        showEntry(dialog, selectedIndex(dialog));
    }
    showMembers(dialog);
    enterBrowsing(dialog);
    // enterBrowsing enables Edit and Delete whatever the list holds, so this has to follow it to
    // turn them off for an empty list.
    const bool any = vatList_.count() > 0;
    dialog.enable(res::kVatEdit, any);
    dialog.enable(res::kVatDelete, any);
    setMode(Mode::Browsing);
}

void VatEditor::enterBrowsing(platform::Dialog& dialog) {
    dialog.show(res::kVatNamePicker, true);
    dialog.show(res::kVatNameBox, false);
    dialog.enable(res::kVatPercentBox, false);
    dialog.enable(res::kVatApply, false);
    dialog.enable(res::kVatDiscard, false);
    dialog.enable(res::kVatNew, true);
    dialog.enable(res::kVatEdit, true);
    dialog.enable(res::kVatDelete, true);
}

void VatEditor::enterEntering(platform::Dialog& dialog) {
    dialog.show(res::kVatNameBox, true);
    dialog.show(res::kVatNamePicker, false);
    dialog.enable(res::kVatPercentBox, true);
    dialog.enable(res::kVatApply, true);
    dialog.enable(res::kVatDiscard, true);
    dialog.enable(res::kVatNew, false);
    dialog.enable(res::kVatEdit, false);
    dialog.enable(res::kVatDelete, false);
    // Focus moves last, once the name box is visible.
    dialog.setFocus(res::kVatNameBox);
}

void VatEditor::showMembers(platform::Dialog& dialog) {
    dialog.setText(res::kVatNameBox, nameText_);
    dialog.setText(res::kVatPercentBox, percentText(vatPercent_));
}

// Loads only the percentage; nameText_ is left as it was, and startEditing fills it when the name
// box is needed. When the index has no value, the previous percentage stays.
void VatEditor::showEntry(platform::Dialog& dialog, int index) {
    if (const auto value = vatList_.valueAt(index)) {
        vatPercent_ = readNumber(*value);
    }
    showMembers(dialog);
}

// Goes from picker to list by name rather than by position, so the two may be in different orders.
int VatEditor::selectedIndex(const platform::Dialog& dialog) const {
    const int item = dialog.selection(res::kVatNamePicker);
    if (item < 0) {
        return -1;
    }
    return vatList_.indexOfName(dialog.itemText(res::kVatNamePicker, item));
}

// Selects the first item afterwards, so the entry just edited or added does not stay selected.
void VatEditor::refillPicker(platform::Dialog& dialog) {
    dialog.resetContent(res::kVatNamePicker);
    if (vatList_.count() == 0) {
        return;
    }
    for (int i = 0; i < vatList_.count(); ++i) {
        dialog.addItem(res::kVatNamePicker, *vatList_.nameAt(i), i);
    }
    dialog.select(res::kVatNamePicker, 0);
    showEntry(dialog, selectedIndex(dialog));
}

void VatEditor::onListChoice(platform::Dialog& dialog, int listId) {
    if (listId != res::kVatNamePicker) {
        return;
    }
    const int index = selectedIndex(dialog);
    if (index >= 0) {
        showEntry(dialog, index);
    }
    // A choice that matches no list entry turns Edit and Delete off, since both need an index.
    dialog.enable(res::kVatEdit, index >= 0);
    dialog.enable(res::kVatDelete, index >= 0);
}

void VatEditor::startAdding(platform::Dialog& dialog) {
    setMode(Mode::Adding);
    nameText_.clear();
    vatPercent_ = 0.0;
    showMembers(dialog);
    enterEntering(dialog);
}

void VatEditor::startEditing(platform::Dialog& dialog) {
    const int index = selectedIndex(dialog);
    if (index < 0) {
        return;
    }
    nameText_ = std::wstring(*vatList_.nameAt(index));
    // Kept until apply, which replaces the entry at this index. New, Edit and Delete are disabled
    // meanwhile, so the list does not shift under it.
    editIndex_ = index;
    setMode(Mode::Editing);
    showMembers(dialog);
    enterEntering(dialog);
}

// The list is touched only after every check has passed. Each refusal returns with the mode
// unchanged, so the boxes stay open for a correction.
void VatEditor::apply(platform::Dialog& dialog) {
    nameText_ = dialog.text(res::kVatNameBox);
    // Trailing text after the number is kept, but a percentage that is no number at all is
    // refused rather than stored.
    const std::optional<double> percent = scanPercent(dialog.text(res::kVatPercentBox));
    if (!percent) {
        refuse(platform_, dialog, kNotANumberText);
        return;
    }
    vatPercent_ = *percent;
    // The typed text is what gets stored, not the number read from it: "17.50" goes into the list
    // as "17.50", though the box later shows 17.5.
    const std::wstring typed = dialog.text(res::kVatPercentBox, kPercentChars);
    // The last field tells the check whether this is a new entry or a change to an existing one.
    const VatEntryProblem problem =
        checkVatEntry(vatList_, {nameText_, vatPercent_, typed, mode() == Mode::Adding});
    if (problem == VatEntryProblem::NotStorable) {
        refuse(platform_, dialog, vatEntryProblemText(problem));
        return;
    }
    if (problem != VatEntryProblem::None) {
        platform_.messageBox(&dialog, vatEntryProblemText(problem), kErrorCaption,
                             platform::MessageButtons::Ok, platform::MessageIcon::None);
        return;
    }
    // The mode is read here, before setMode below returns it to Browsing and the difference
    // between replacing and appending is lost.
    if (mode() == Mode::Editing) {
        vatList_.replaceAt(editIndex_, nameText_, typed);
    } else {
        vatList_.append(nameText_, typed);
    }
    setMode(Mode::Browsing);
    markChanged();
    enterBrowsing(dialog);
    refillPicker(dialog);
}

// Nothing typed has reached the list yet, so refilling the picker from it is enough to drop the
// entry.
void VatEditor::discard(platform::Dialog& dialog) {
    setMode(Mode::Browsing);
    enterBrowsing(dialog);
    refillPicker(dialog);
}

// Removes the entry from the list at once, without a question; until OK saves, the file still
// holds it.
void VatEditor::deleteSelected(platform::Dialog& dialog) {
    const int index = selectedIndex(dialog);
    if (index < 0) {
        return;
    }
    markChanged();
    vatList_.removeAt(index);
    refillPicker(dialog);
}

void VatEditor::done(platform::Dialog& dialog) {
    if (!browsing()) {
        return;  // OK waits for Apply Changes or Discard Changes
    }
    if (changed()) {
        // Sorted before saving so that the file gets the name order too; without changes the list
        // is neither sorted nor written.
        vatList_.sortByName(true);
        if (saveAskingOnOutsideChange(dialog) == SaveOutcome::Reload) {
            // The other program's list replaces the edits; the screen shows it as after OK.
            (void)vatList_.reload();
        }
    }
    // Closes with OK on every path, even without changes or after a reload, where the base class
    // would close with Cancel.
    closeEditor(dialog, platform::kResultOk);
}

FileResult VatEditor::save(platform::Dialog& dialog, IfChangedOutside ifChanged) {
    // The old file stays whole if the new one cannot be written; the user hears of it.
    const FileResult saved = vatList_.save(ifChanged);
    // A file changed by another program is not reported here, because saveAskingOnOutsideChange
    // asks about it.
    if (!saved && saved.code != kResultChangedOutside) {
        platform_.messageBox(&dialog, unableToWriteMessage(vatList_.path()), kErrorCaption,
                             platform::MessageButtons::Ok, platform::MessageIcon::None);
    }
    return saved;
}

void VatEditor::cancel(platform::Dialog& dialog) {
    if (!browsing()) {
        return;
    }
    // Without changes the list still matches what the editor opened with, so it closes with no
    // question and no reload.
    if (changed()) {
        const platform::MessageAnswer answer = platform_.messageBox(
            &dialog, kDiscardEditsText, kCancelEditCaption, platform::MessageButtons::YesNo,
            platform::MessageIcon::Information);
        if (answer != platform::MessageAnswer::Yes) {
            return;
        }
        // The discarded edits go; a file that cannot be read back leaves the list as at start-up.
        (void)vatList_.reload();
    }
    closeEditor(dialog, platform::kResultCancel);
}

}  // namespace tallimer::app
