/*
 * Edits exchange rates in a CurrencyTable shared with the caller, moving between the modes
 * Browsing, Editing and Adding. The two pickers hold the same names, and each item carries its row
 * number in the table, which is how a selection leads to a rate. startEditing and startAdding open
 * a mode, a successful apply or a discard ends it, and enterMode sets the controls to match.
 * Changes go into the table at Apply or Delete, while the file is written only by save, which
 * takes its row order from the source picker.
 */
#include "app/editors/currency_editor.h"

#include <utility>
#include <vector>

#include "app/editors/editor_messages.h"
#include "app/editors/picker_search.h"
#include "currency/currency_editor_save.h"
#include "currency/currency_name_check.h"
#include "resources/dialogs.h"
#include "resources/ids.h"

namespace tallimer::app {

namespace res = resources;

namespace {

// A picker shows at most this much of a name; the baseline's name is kept at this length too.
constexpr std::size_t kNameChars = 49;
// The value box is read into a buffer of this many characters.
constexpr std::size_t kValueChars = 48;

// setDirection swaps these two captions between the pickers, so the picker captioned Source Unit
// is the one whose rate applyRate changes.
constexpr std::wstring_view kSourceUnitText = L"Source Unit:";
constexpr std::wstring_view kBaseUnitText = L"Base Unit:";
constexpr std::wstring_view kEnterNameText = L"Please enter a unit name.";
constexpr std::wstring_view kUnitExistsText = L"Unit already exists.  Please use a different name.";
constexpr std::wstring_view kIdenticalText = L"Source and destination units can't be identical.";
constexpr std::wstring_view kBaselineSourceText =
    L"Your source unit selection is the TLM currency conversion baseline.  Please select a "
    L"different source unit.";
constexpr std::wstring_view kDeleteBaselineText =
    L"You are trying to delete the TLM currency conversion baseline.  Please select a different "
    L"source unit to delete.";
constexpr std::wstring_view kOverwriteText =
    L"Continuing will overwrite your currency file with your changes.  Are you sure you want to "
    L"continue?";
constexpr std::wstring_view kDiscardText =
    L"You have made changes to the currency settings.  Are you sure you want to discard them?";
constexpr std::wstring_view kCannotOpenText = L"Unable to open currency file for writing.";
constexpr std::wstring_view kRateOutOfRangeText =
    L"The rate this number gives is too large or too small to be stored.  Please enter a "
    L"different number.";

CalendarDate dateOf(const platform::DateTime& now) {
    return CalendarDate{now.year, now.month, now.day};
}

}  // namespace

// The table is held by reference, so it must outlive the editor, and applied changes reach the
// caller's rows at once.
CurrencyEditor::CurrencyEditor(platform::Platform& platform, CurrencyTable& table, int precision,
                               std::filesystem::path installFolder)
    : EditorDialog(platform, res::currencyEditorDialog(), kFileEditorButtons, kOverwriteText,
                   kDiscardText),
      table_(table),
      precision_(precision),
      installFolder_(std::move(installFolder)) {}

void CurrencyEditor::onInit(platform::Dialog& dialog) {
    setDirection(dialog, RateDirection::SourceToBase);
    enterMode(dialog, Mode::Browsing);
    openEditor(dialog, true);
    // Set before fillPickers, which looks this name up to select the baseline. It is cut like the
    // picker texts, or a long name would not be found: a 60-character name is both kept and listed
    // as its first 49 characters.
    baselineName_ =
        table_.rowCount() > 0 ? table_.rows().front().name.substr(0, kNameChars) : std::wstring();
    fillPickers(dialog);
    // With both pickers on the baseline, the ratio is that of a currency to itself.
    dialog.setText(res::kEditorValueBox, L"1.0");
}

// Sets the controls to suit the mode. It also reads the table's row count, so a caller that adds
// or removes a row calls it after the table has changed; otherwise Edit and Delete would stay grey
// after the first row of an empty table was added.
void CurrencyEditor::enterMode(platform::Dialog& dialog, Mode mode) {
    setMode(mode);
    const bool browsing = mode == Mode::Browsing;
    const bool adding = mode == Mode::Adding;
    dialog.show(res::kEditorNameBox, adding);
    dialog.show(res::kEditorSourcePicker, !adding);
    // While editing, the picker stays visible but locked, so the rate goes to the currency that
    // was chosen when Edit was pressed.
    dialog.enable(res::kEditorSourcePicker, browsing);
    dialog.enable(res::kEditorValueBox, !browsing);
    dialog.enable(res::kEditorApply, !browsing);
    dialog.enable(res::kEditorDiscard, !browsing);
    dialog.enable(res::kEditorNew, browsing);
    const bool hasRows = table_.rowCount() > 0;
    dialog.enable(res::kEditorEdit, browsing && hasRows);
    dialog.enable(res::kEditorDelete, browsing && hasRows);
    // While adding, the bottom picker chooses what the new currency is measured against.
    dialog.enable(res::kCurrencyBasePicker, mode != Mode::Editing);
    // Locked outside browsing, so the user cannot change direction_ between the start of an edit
    // and applyRate, which reads it.
    dialog.enable(res::kCurrencySourceToBase, browsing);
    dialog.enable(res::kCurrencyBaseToSource, browsing);
}

// Stores the direction for applyRate and makes the buttons and captions agree with it. The rates
// and the value box are left alone.
void CurrencyEditor::setDirection(platform::Dialog& dialog, RateDirection direction) {
    direction_ = direction;
    const bool sourceToBase = direction == RateDirection::SourceToBase;
    dialog.setChecked(res::kCurrencySourceToBase, sourceToBase);
    dialog.setChecked(res::kCurrencyBaseToSource, !sourceToBase);
    dialog.setText(res::kEditorSourceLabel, sourceToBase ? kSourceUnitText : kBaseUnitText);
    dialog.setText(res::kEditorBaseLabel, sourceToBase ? kBaseUnitText : kSourceUnitText);
}

// Rebuilds both pickers from the table. The row number goes in as item data because an item's
// place in the alphabetical picker need not be its row: the rows Yen (0) and Dollar (1) are listed
// as Dollar with data 1, then Yen with data 0.
void CurrencyEditor::fillPickers(platform::Dialog& dialog) {
    dialog.resetContent(res::kEditorSourcePicker);
    dialog.resetContent(res::kCurrencyBasePicker);
    const std::vector<CurrencyRow>& rows = table_.rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::wstring shown = rows[i].name.substr(0, kNameChars);
        dialog.addItem(res::kEditorSourcePicker, shown, static_cast<std::intptr_t>(i));
        dialog.addItem(res::kCurrencyBasePicker, shown, static_cast<std::intptr_t>(i));
    }
    // Emptying the pickers dropped their selections, so both go back to the baseline. If its name
    // is not found, nothing is selected here and selectedRowIndex falls back to the first item.
    for (const int picker : {res::kEditorSourcePicker, res::kCurrencyBasePicker}) {
        const int baseline = findExactItem(dialog, picker, baselineName_);
        if (baseline >= 0) {
            dialog.select(picker, baseline);
        }
    }
}

int CurrencyEditor::selectedRowIndex(const platform::Dialog& dialog, int pickerId) const {
    const int item = selectedOrFirst(dialog, pickerId);
    if (item < 0) {
        return -1;
    }
    const auto index = dialog.itemData(pickerId, item);
    // The range is tested before the cast to int, so a wider value cannot be cut down to a number
    // that looks like a row.
    return index >= 0 && index < table_.rowCount() ? static_cast<int>(index) : -1;
}

const CurrencyRow* CurrencyEditor::selectedRow(const platform::Dialog& dialog, int pickerId) const {
    return table_.rowAt(selectedRowIndex(dialog, pickerId));
}

// Shows the top picker's rate against the bottom picker's, whatever direction_ says. If either
// picker yields no row, the box keeps its text.
void CurrencyEditor::showRatio(platform::Dialog& dialog) {
    const CurrencyRow* top = selectedRow(dialog, res::kEditorSourcePicker);
    const CurrencyRow* bottom = selectedRow(dialog, res::kCurrencyBasePicker);
    if (top != nullptr && bottom != nullptr) {
        dialog.setText(res::kEditorValueBox, formatRatio(top->rate, bottom->rate, precision_));
    }
}

void CurrencyEditor::onListChoice(platform::Dialog& dialog, int listId) {
    // While adding, the bottom picker is live and the value box holds the user's input, which a
    // ratio would overwrite.
    if ((listId == res::kEditorSourcePicker || listId == res::kCurrencyBasePicker) &&
        mode() != Mode::Adding) {
        showRatio(dialog);
    }
}

void CurrencyEditor::onOtherButton(platform::Dialog& dialog, int id) {
    if (id == res::kCurrencySourceToBase) {
        setDirection(dialog, RateDirection::SourceToBase);
    } else if (id == res::kCurrencyBaseToSource) {
        setDirection(dialog, RateDirection::BaseToSource);
    }
}

void CurrencyEditor::startEditing(platform::Dialog& dialog) {
    enterMode(dialog, Mode::Editing);
    dialog.setFocus(res::kEditorValueBox);
}

void CurrencyEditor::apply(platform::Dialog& dialog) {
    // Apply is enabled only while editing or adding, so the other branch means Adding.
    if (mode() == Mode::Editing) {
        applyRate(dialog);
    } else {
        applyNewCurrency(dialog);
    }
}

// Typed values reach the table only through apply, so there is nothing to undo there; showing the
// ratio again replaces the typed text.
void CurrencyEditor::discard(platform::Dialog& dialog) {
    enterMode(dialog, Mode::Browsing);
    showRatio(dialog);
}

void CurrencyEditor::startAdding(platform::Dialog& dialog) {
    enterMode(dialog, Mode::Adding);
    // applyNewCurrency calculates with SourceToBase whatever direction_ holds, so the buttons and
    // captions are brought into line with that before the user types.
    setDirection(dialog, RateDirection::SourceToBase);
    dialog.setText(res::kEditorValueBox, L"0.0");
    dialog.setText(res::kEditorNameBox, L"");
    dialog.setFocus(res::kEditorNameBox);
}

void CurrencyEditor::deleteSelected(platform::Dialog& dialog) {
    const int item = selectedOrFirst(dialog, res::kEditorSourcePicker);
    const int row = selectedRowIndex(dialog, res::kEditorSourcePicker);
    if (item < 0 || row < 0) {
        return;
    }
    const std::wstring name = dialog.itemText(res::kEditorSourcePicker, item);
    // Both texts are cut to the same length, so a plain comparison finds the baseline. onInit
    // takes the first row as the baseline, so deleting it would hand that part to the next row
    // when the editor is opened again.
    if (name == baselineName_) {
        refuse(platform_, dialog, kDeleteBaselineText);
        return;
    }
    if (!confirm(platform_, dialog, removeConversionQuestion(name))) {
        return;
    }
    table_.removeRow(row);
    // The later rows moved down one place: every item's row number changes.
    fillPickers(dialog);
    dialog.setText(res::kEditorValueBox, L"1.0");
    markChanged();
    enterMode(dialog, Mode::Browsing);
}

// Works out a new rate for one of the two selected currencies from both rates, the direction and
// the typed value. Each early return leaves the table and the Editing mode as they were, so the
// user can correct the input or discard it.
void CurrencyEditor::applyRate(platform::Dialog& dialog) {
    const int topItem = dialog.selection(res::kEditorSourcePicker);
    const int bottomItem = dialog.selection(res::kCurrencyBasePicker);
    // Both pickers are given the same items, so equal positions mean the same currency.
    if (topItem == bottomItem) {
        refuse(platform_, dialog, kIdenticalText);
        return;
    }
    const int topRow = selectedRowIndex(dialog, res::kEditorSourcePicker);
    const int bottomRow = selectedRowIndex(dialog, res::kCurrencyBasePicker);
    if (topRow < 0 || bottomRow < 0) {
        return;
    }
    const bool sourceToBase = direction_ == RateDirection::SourceToBase;
    // The currency captioned Source Unit is the one that changes: the top one for SourceToBase,
    // the bottom one for BaseToSource. The baseline may be the other side of the ratio, but its
    // own rate may not change.
    const int changedPicker = sourceToBase ? res::kEditorSourcePicker : res::kCurrencyBasePicker;
    const int changedItem = sourceToBase ? topItem : bottomItem;
    if (dialog.itemText(changedPicker, changedItem) == baselineName_) {
        refuse(platform_, dialog, kBaselineSourceText);
        return;
    }
    // A rate the file cannot hold would vanish at the next load: refused while it can be retyped.
    const std::optional<double> value =
        storableValueOrRefuse(platform_, dialog, dialog.text(res::kEditorValueBox, kValueChars));
    if (!value) {
        return;
    }
    // Both row numbers passed the range test in selectedRowIndex, so the rows are used without a
    // null test.
    const std::optional<double> rate =
        appliedRate(direction_, table_.rowAt(topRow)->rate, table_.rowAt(bottomRow)->rate, *value);
    if (!rate) {
        refuse(platform_, dialog, kRateOutOfRangeText);
        return;
    }
    table_.setRate(sourceToBase ? topRow : bottomRow, *rate);
    markChanged();
    enterMode(dialog, Mode::Browsing);  // the box keeps what was typed
}

// Checks the name, the value, the resulting rate and then the name together with that rate. The
// table and pickers are touched only after the last check, so a refusal leaves them unchanged and
// the dialog still in Adding.
void CurrencyEditor::applyNewCurrency(platform::Dialog& dialog) {
    const std::wstring name = dialog.text(res::kEditorNameBox);
    if (name.empty()) {
        refuse(platform_, dialog, kEnterNameText);
        return;
    }
    if (findExactItem(dialog, res::kEditorSourcePicker, name) >= 0) {
        refuse(platform_, dialog, kUnitExistsText);
        return;
    }
    const std::optional<double> value =
        storableValueOrRefuse(platform_, dialog, dialog.text(res::kEditorValueBox, kValueChars));
    if (!value) {
        return;
    }
    // This may point into the table's rows, which an append can move, so the rate is read before
    // the new row goes in. The 0.0 below fills the place of the top rate, as a new currency has
    // none yet; with no row to measure against, 1.0 is used.
    const CurrencyRow* against = selectedRow(dialog, res::kCurrencyBasePicker);
    const std::optional<double> rate = appliedRate(
        RateDirection::SourceToBase, 0.0, against != nullptr ? against->rate : 1.0, *value);
    if (!rate) {
        refuse(platform_, dialog, kRateOutOfRangeText);
        return;
    }
    // The file must read the name back as typed: refused before anything changes.
    if (const CurrencyNameProblem problem = checkCurrencyName(name, *rate);
        problem != CurrencyNameProblem::None) {
        refuse(platform_, dialog, currencyNameProblemText(problem, *rate));
        return;
    }
    // Taken before the append, the count is the new row's number: with rows 0 to 4 it is 5, which
    // both new items carry as their data.
    const auto index = static_cast<std::intptr_t>(table_.rowCount());
    table_.appendRow(name, *rate);
    const std::wstring shown = name.substr(0, kNameChars);
    dialog.addItem(res::kEditorSourcePicker, shown, index);
    dialog.addItem(res::kCurrencyBasePicker, shown, index);
    // The typed value gives way to the ratio of the currencies the pickers select.
    showRatio(dialog);
    markChanged();
    enterMode(dialog, Mode::Browsing);
}

// Relies on the item data matching the table's current row numbers. Refilling after a deletion and
// numbering the items of an added row keep that true.
FileResult CurrencyEditor::save(platform::Dialog& dialog, IfChangedOutside ifChanged) {
    // The rows after the baseline go in the pickers' alphabetical order.
    const std::vector<int> order = itemDataInOrder(dialog, res::kEditorSourcePicker);
    const std::filesystem::path path = installFolder_ / kCurrencyFileName;
    return reportSave(dialog,
                      saveEditedCurrencies(path, table_, baselineName_, order,
                                           dateOf(platform_.localNow()), ifChanged),
                      kCannotOpenText);
}

}  // namespace tallimer::app
