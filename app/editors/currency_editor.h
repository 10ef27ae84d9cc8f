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

    // Runs the editor modally over `parent`: kResultOk when the file was written (or writing
    // it failed), kResultCancel otherwise.
    int run(platform::Dialog* parent);

    void onInit(platform::Dialog& dialog) override;
    void onCommand(platform::Dialog& dialog, int id, int code) override;

  private:
    enum class Mode { Browsing, Editing, Adding };

    bool browsing() const override { return mode_ == Mode::Browsing; }
    FileResult save(platform::Dialog& dialog, IfChangedOutside ifChanged) override;

    void enterMode(platform::Dialog& dialog, Mode mode);
    void setDirection(platform::Dialog& dialog, RateDirection direction);
    void fillPickers(platform::Dialog& dialog);
    void showRatio(platform::Dialog& dialog);
    // The row named by the picker's selected item (its first item when none); nullptr if empty.
    const CurrencyRow* selectedRow(const platform::Dialog& dialog, int pickerId) const;
    int selectedRowIndex(const platform::Dialog& dialog, int pickerId) const;

    void startAdding(platform::Dialog& dialog);
    void deleteSelected(platform::Dialog& dialog);
    void applyRate(platform::Dialog& dialog);
    void applyNewCurrency(platform::Dialog& dialog);

    platform::Platform& platform_;
    CurrencyTable& table_;
    int precision_;
    std::filesystem::path installFolder_;
    Mode mode_ = Mode::Browsing;
    RateDirection direction_ = RateDirection::SourceToBase;
    std::wstring baselineName_;
};

}  // namespace tallimer::app
