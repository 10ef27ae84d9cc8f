/*
 * Edits custom conversions in a CustomTable shared with the caller, using one sorted picker whose
 * items carry the number of their conversion's forward entry. Browsing shows the selected
 * conversion in labels; Editing and Adding swap these for input boxes, and enterMode makes the
 * switch. A deletion or an Apply that passes its checks changes the table, brings the picker into
 * line and returns to browsing through browseFromTheTop. The file is written only by save, in
 * picker order.
 */
#include "app/editors/custom_editor.h"

#include <utility>
#include <vector>

#include "app/common/messages.h"
#include "app/editors/editor_messages.h"
#include "app/editors/picker_search.h"
#include "custom/custom_editor_save.h"
#include "custom/custom_factor.h"
#include "custom/custom_pairs.h"
#include "custom/custom_text_check.h"
#include "resources/dialogs.h"
#include "resources/ids.h"

namespace tallimer::app {

namespace res = resources;

namespace {

// The factor and the base unit boxes are read into buffers of this many characters.
constexpr std::size_t kBoxChars = 48;
// Limits the notes as shown; showing them leaves the table's own text alone.
constexpr std::size_t kCommentChars = 255;

constexpr std::wstring_view kEnterBothText = L"Please enter both a source and base unit name.";
constexpr std::wstring_view kMemoryText = L"Memory allocation failed!";
constexpr std::wstring_view kOverwriteCustomText =
    L"Continuing will overwrite your custom file with your changes.  Are you sure you want to "
    L"continue?";
constexpr std::wstring_view kDiscardCustomText =
    L"You have made changes to your custom settings.  Are you sure you want to discard them?";
constexpr std::wstring_view kCannotOpenCustomText = L"Unable to open custom file for writing.";

}  // namespace

// The table is held by reference, so it must outlive the editor.
CustomEditor::CustomEditor(platform::Platform& platform, CustomTable& table, int precision,
                           std::filesystem::path installFolder)
    : EditorDialog(platform, res::customEditorDialog(), kFileEditorButtons, kOverwriteCustomText,
                   kDiscardCustomText),
      table_(table),
      precision_(precision),
      installFolder_(std::move(installFolder)) {}

void CustomEditor::onInit(platform::Dialog& dialog) {
    openEditor(dialog, true);
    enterMode(dialog, Mode::Browsing);
    fillPicker(dialog);
    // The picker must be filled before this, and an item selected before the next call, which
    // shows whatever the picker points to.
    dialog.select(res::kEditorSourcePicker, 0);
    showSelectedConversion(dialog);
}

// Swaps two sets of controls: the input boxes for typing, and the picker with its labels for
// browsing. The notes field serves both, so it stays visible and is only locked while browsing.
void CustomEditor::enterMode(platform::Dialog& dialog, Mode mode) {
    setMode(mode);
    const bool browsing = mode == Mode::Browsing;
    for (const int box : {res::kEditorNameBox, res::kCustomBaseUnitBox, res::kEditorValueBox}) {
        dialog.show(box, !browsing);
        dialog.enable(box, !browsing);
    }
    for (const int shown :
         {res::kEditorSourcePicker, res::kCustomBaseUnitLabel, res::kCustomFactorLabel}) {
        dialog.show(shown, browsing);
    }
    dialog.enable(res::kCustomNotes, !browsing);
    dialog.enable(res::kEditorApply, !browsing);
    dialog.enable(res::kEditorDiscard, !browsing);
    dialog.enable(res::kEditorNew, browsing);
    // Counted afresh on each call, so deleting the last conversion greys Edit and Delete once
    // browseFromTheTop gets here.
    const bool hasConversions = table_.count() > 0;
    dialog.enable(res::kEditorEdit, browsing && hasConversions);
    dialog.enable(res::kEditorDelete, browsing && hasConversions);
}

void CustomEditor::fillPicker(platform::Dialog& dialog) {
    dialog.resetContent(res::kEditorSourcePicker);
    // With the entry number as item data, an item still leads to its own conversion after sorting
    // has moved it, or when two cut names read alike.
    for (const ConversionItem& item : conversionItems(table_)) {
        dialog.addItem(res::kEditorSourcePicker, item.text, item.forwardIndex);
    }
}

int CustomEditor::selectedEntry(const platform::Dialog& dialog) const {
    const int item = selectedOrFirst(dialog, res::kEditorSourcePicker);
    if (item < 0) {
        return -1;
    }
    const auto entry = dialog.itemData(res::kEditorSourcePicker, item);
    // pairOfEntry doubles as the validity test: a negative result means the number belongs to no
    // conversion in the table.
    return pairOfEntry(table_, static_cast<int>(entry)) >= 0 ? static_cast<int>(entry) : -1;
}

void CustomEditor::showSelectedConversion(platform::Dialog& dialog) {
    const std::optional<CustomEntry> entry = table_.entryAt(selectedEntry(dialog));
    // Reached with an empty picker, for example after the last conversion was deleted; without the
    // reset, the old texts would stay on screen.
    if (!entry) {
        dialog.setText(res::kEditorValueBox, L"0.0");
        dialog.setText(res::kCustomFactorLabel, L"0.0");
        dialog.setText(res::kCustomBaseUnitLabel, L"");
        dialog.setText(res::kCustomNotes, L"");
        return;
    }
    const std::wstring factor = formatFactor(entry->factor, precision_);
    // The value box is hidden while browsing but filled all the same, because startEditing opens
    // it without setting a factor itself.
    dialog.setText(res::kEditorValueBox, factor);
    dialog.setText(res::kCustomFactorLabel, factor);
    dialog.setText(res::kCustomBaseUnitLabel, entry->destinationUnit.substr(0, kPickerNameChars));
    dialog.setText(res::kCustomNotes, entry->comment.substr(0, kCommentChars));
}

// Called once the table and picker have been updated. The picker was refilled or had items added
// or replaced, so the earlier selection may no longer stand, and the first item is chosen instead.
void CustomEditor::browseFromTheTop(platform::Dialog& dialog) {
    dialog.select(res::kEditorSourcePicker, 0);
    showSelectedConversion(dialog);
    markChanged();
    enterMode(dialog, Mode::Browsing);
}

void CustomEditor::onListChoice(platform::Dialog& dialog, int listId) {
    if (listId == res::kEditorSourcePicker && mode() != Mode::Adding) {
        showSelectedConversion(dialog);
    }
}

// Typing does not touch the table, so showing the selected conversion again is enough to drop the
// input. That includes the notes, whose field is shared by both views.
void CustomEditor::discard(platform::Dialog& dialog) {
    enterMode(dialog, Mode::Browsing);
    showSelectedConversion(dialog);
}

void CustomEditor::startAdding(platform::Dialog& dialog) {
    enterMode(dialog, Mode::Adding);
    // The value box and notes still hold the conversion last shown, so they are reset along with
    // the two name boxes.
    dialog.setText(res::kEditorValueBox, L"0.0");
    dialog.setText(res::kEditorNameBox, L"");
    dialog.setText(res::kCustomBaseUnitBox, L"");
    dialog.setText(res::kCustomNotes, L"");
    dialog.setFocus(res::kEditorNameBox);
}

void CustomEditor::startEditing(platform::Dialog& dialog) {
    const int item = selectedOrFirst(dialog, res::kEditorSourcePicker);
    // Tested before the mode changes, so an empty picker leaves the dialog browsing.
    if (item < 0) {
        return;
    }
    enterMode(dialog, Mode::Editing);
    // The texts as shown: a name cut for the picker stays cut.
    dialog.setText(res::kEditorNameBox, dialog.itemText(res::kEditorSourcePicker, item));
    // enterMode has hidden the label by now, but its text can still be read.
    dialog.setText(res::kCustomBaseUnitBox, dialog.text(res::kCustomBaseUnitLabel, kBoxChars));
    dialog.setFocus(res::kEditorValueBox);
}

void CustomEditor::deleteSelected(platform::Dialog& dialog) {
    const int item = selectedOrFirst(dialog, res::kEditorSourcePicker);
    const int entry = selectedEntry(dialog);
    if (item < 0 || entry < 0) {
        return;
    }
    const std::wstring name = dialog.itemText(res::kEditorSourcePicker, item);
    if (!confirm(platform_, dialog, removeConversionQuestion(name))) {
        return;
    }
    // The picker yields an entry number, while removeConversion takes the number of the pair,
    // hence the conversion between the two.
    table_.removeConversion(pairOfEntry(table_, entry));
    // The later conversions moved down: every item's entry number changes.
    fillPicker(dialog);
    browseFromTheTop(dialog);
}

// Editing and Adding share the checks and part only at the storing step. A return from a failed
// check leaves the mode and the typed texts in place, so the user can correct them.
void CustomEditor::apply(platform::Dialog& dialog) {
    const std::wstring source = dialog.text(res::kEditorNameBox);
    const std::wstring destination = dialog.text(res::kCustomBaseUnitBox);
    if (source.empty() || destination.empty()) {
        refuse(platform_, dialog, kEnterBothText);
        return;
    }
    // A factor the file cannot hold would vanish at the next load: refused while it can be
    // retyped.
    const std::optional<double> value =
        storableValueOrRefuse(platform_, dialog, dialog.text(res::kEditorValueBox, kBoxChars));
    if (!value) {
        return;
    }
    const double factor = *value;
    const std::wstring comment = dialog.text(res::kCustomNotes);
    // The file must read the conversion back as typed: refused before anything changes.
    if (const CustomTextProblem problem =
            checkCustomConversion(source, factor, destination, comment);
        problem != CustomTextProblem::None) {
        refuse(platform_, dialog, customTextProblemText(problem));
        return;
    }
    bool stored = false;
    if (mode() == Mode::Editing) {
        const int item = selectedOrFirst(dialog, res::kEditorSourcePicker);
        const int entry = selectedEntry(dialog);
        // The entry is tested first, so without a valid selection the table is not asked to
        // replace anything.
        stored = entry >= 0 && table_.replaceConversion(pairOfEntry(table_, entry), source, factor,
                                                        destination, comment);
        if (stored) {
            // An edit may change the source unit, so the item is taken out and added again, which
            // lets the picker sort it by its new name. The conversion keeps its place in the
            // table, so the new item carries the same entry number: one with data 0 renamed from
            // acre to rod moves down the list but still carries 0.
            dialog.deleteItem(res::kEditorSourcePicker, item);
            dialog.addItem(res::kEditorSourcePicker, source.substr(0, kPickerNameChars), entry);
        }
    } else {
        // Read before the append, the count is the number the new forward entry gets: 0 in an
        // empty table.
        const int entry = table_.count();
        stored = table_.appendConversion(source, factor, destination, comment);
        if (stored) {
            dialog.addItem(res::kEditorSourcePicker, source.substr(0, kPickerNameChars), entry);
        }
    }
    if (!stored) {
        refuse(platform_, dialog, kMemoryText);
    }
    browseFromTheTop(dialog);
}

// Works from the entry numbers in the item data, so these must match the table by now. That is why
// deleteSelected refills the whole picker and apply numbers each item it adds.
FileResult CustomEditor::save(platform::Dialog& dialog, IfChangedOutside ifChanged) {
    // One record per picker item, so the file is sorted by source unit.
    const std::vector<int> order = itemDataInOrder(dialog, res::kEditorSourcePicker);
    const std::filesystem::path path = installFolder_ / kCustomFileName;
    return reportSave(dialog, saveEditedConversions(path, table_, order, ifChanged),
                      kCannotOpenCustomText);
}

}  // namespace tallimer::app
