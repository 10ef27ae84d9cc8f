#pragma once

#include <filesystem>
#include <string>

#include "app/editors/editor_dialog.h"
#include "currency/currency_ratio.h"
#include "currency/currency_table.h"
#include "platform/platform.h"

namespace tallimer::app {

// The currency editor (dialog 164): changes the rate of a currency relative to another one,
// adds and deletes currencies, and on Done after changes writes tlm_curr.txt: the baseline
// (the table's first row) first with rate 1.0, the others in alphabetical order. It edits the
// converter screen's table in place; the screen reads the file again afterwards.
class CurrencyEditor : public EditorDialog {
  public:
    CurrencyEditor(platform::Platform& platform, CurrencyTable& table, int precision,
                   std::filesystem::path installFolder);

    void onInit(platform::Dialog& dialog) override;

  private:
    // --- EditorDialog ---
    void startAdding(platform::Dialog& dialog) override;
    // The shown ratio stays to be changed.
    void startEditing(platform::Dialog& dialog) override;
    void deleteSelected(platform::Dialog& dialog) override;
    // A changed rate, or a new currency measured against the bottom picker's.
    void apply(platform::Dialog& dialog) override;
    void discard(platform::Dialog& dialog) override;
    void onListChoice(platform::Dialog& dialog, int listId) override;
    // The Source->Base and Base->Source buttons.
    void onOtherButton(platform::Dialog& dialog, int id) override;
    FileResult save(platform::Dialog& dialog, IfChangedOutside ifChanged) override;

    void enterMode(platform::Dialog& dialog, Mode mode);
    void setDirection(platform::Dialog& dialog, RateDirection direction);
    void fillPickers(platform::Dialog& dialog);
    void showRatio(platform::Dialog& dialog);
    // The row named by the picker's selected item (its first item when none); nullptr if empty.
    const CurrencyRow* selectedRow(const platform::Dialog& dialog, int pickerId) const;
    int selectedRowIndex(const platform::Dialog& dialog, int pickerId) const;

    void applyRate(platform::Dialog& dialog);
    void applyNewCurrency(platform::Dialog& dialog);

    CurrencyTable& table_;
    int precision_;
    std::filesystem::path installFolder_;
    RateDirection direction_ = RateDirection::SourceToBase;
    std::wstring baselineName_;
};

}  // namespace tallimer::app
