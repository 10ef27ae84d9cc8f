#pragma once

#include <filesystem>

#include "app/editors/editor_dialog.h"
#include "custom/custom_table.h"
#include "platform/platform.h"

namespace tallimer::app {

// The custom conversion editor (dialog 163): lists the conversions by source unit and adds,
// changes and deletes them; on Done after changes it writes tlm_cust.txt sorted by source unit,
// or removes it when no conversion is left. It edits the converter screen's table in place; the
// screen reads the file again afterwards.
class CustomEditor : public EditorDialog {
  public:
    CustomEditor(platform::Platform& platform, CustomTable& table, int precision,
                 std::filesystem::path installFolder);

    void onInit(platform::Dialog& dialog) override;

  private:
    // --- EditorDialog ---
    void startAdding(platform::Dialog& dialog) override;
    void startEditing(platform::Dialog& dialog) override;
    void deleteSelected(platform::Dialog& dialog) override;
    void apply(platform::Dialog& dialog) override;
    void discard(platform::Dialog& dialog) override;
    void onListChoice(platform::Dialog& dialog, int listId) override;
    FileResult save(platform::Dialog& dialog, IfChangedOutside ifChanged) override;

    void enterMode(platform::Dialog& dialog, Mode mode);
    void fillPicker(platform::Dialog& dialog);
    void showSelectedConversion(platform::Dialog& dialog);
    // The forward entry of the selected item (the first item when none), or -1.
    int selectedEntry(const platform::Dialog& dialog) const;
    // Back to browsing after a change: first item selected and shown.
    void browseFromTheTop(platform::Dialog& dialog);

    CustomTable& table_;
    int precision_;
    std::filesystem::path installFolder_;
};

}  // namespace tallimer::app
