#pragma once

#include <filesystem>

#include "app/common/full_screen_dialog.h"
#include "custom/custom_table.h"
#include "platform/dialog_handler.h"
#include "platform/platform.h"

namespace tallimer::app {

// The custom conversion editor (dialog 163): lists the conversions by source unit and adds,
// changes and deletes them; on Done after changes it writes tlm_cust.txt sorted by source unit,
// or removes it when no conversion is left. It edits the converter screen's table in place; the
// screen reads the file again afterwards.
class CustomEditor : public platform::DialogHandler {
  public:
    CustomEditor(platform::Platform& platform, CustomTable& table, int precision,
                 std::filesystem::path installFolder);

    // Runs the editor modally over `parent`: kResultOk when the file was written (or writing
    // it failed), kResultCancel otherwise.
    int run(platform::Dialog* parent);
    // A conversion was applied or deleted, saved or not.
    bool changed() const { return changed_; }

    void onInit(platform::Dialog& dialog) override;
    void onCommand(platform::Dialog& dialog, int id, int code) override;
    // Enter and Escape: Done and Cancel while browsing, Apply and Discard while entering.
    bool onKey(platform::Dialog& dialog, const platform::KeyPress& key) override;
    void onDestroy(platform::Dialog& dialog) override;

  private:
    enum class Mode { Browsing, Editing, Adding };

    void enterMode(platform::Dialog& dialog, Mode mode);
    void fillPicker(platform::Dialog& dialog);
    void showSelectedConversion(platform::Dialog& dialog);
    // The forward entry of the selected item (the first item when none), or -1.
    int selectedEntry(const platform::Dialog& dialog) const;
    // Back to browsing after a change: first item selected and shown.
    void browseFromTheTop(platform::Dialog& dialog);

    void startAdding(platform::Dialog& dialog);
    void startEditing(platform::Dialog& dialog);
    void deleteSelected(platform::Dialog& dialog);
    void apply(platform::Dialog& dialog);
    void done(platform::Dialog& dialog);
    void cancel(platform::Dialog& dialog);
    void save(platform::Dialog& dialog);
    void close(platform::Dialog& dialog, int result);

    platform::Platform& platform_;
    CustomTable& table_;
    int precision_;
    std::filesystem::path installFolder_;
    FullScreenDialog fullScreen_;
    Mode mode_ = Mode::Browsing;
    bool changed_ = false;
};

}  // namespace tallimer::app
