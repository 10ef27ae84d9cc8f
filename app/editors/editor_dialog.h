#pragma once

#include <string_view>
#include <vector>

#include "app/common/full_screen_dialog.h"
#include "app/editors/editor_keys.h"
#include "platform/dialog_handler.h"
#include "platform/platform.h"
#include "resources/ids.h"
#include "storage/file_result.h"
#include "storage/file_stamp.h"

namespace tallimer::app {

// Enter and Escape in the currency and custom editors: Done (1) and Cancel (2) while browsing,
// Apply Changes and Discard Changes while entering.
inline constexpr EditorKeyCommands kFileEditorKeys{
    resources::kCmdOk, resources::kCmdCancel, resources::kEditorApply, resources::kEditorDiscard};

// What the three editors share: the full-screen set-up over the converter screen, whether
// anything was changed, Enter and Escape, and Done and Cancel waiting while a name or value is
// being entered.
class EditorDialog : public platform::DialogHandler {
  public:
    // Something was applied or deleted, saved or not.
    bool changed() const { return changed_; }

    // Enter and Escape: Done and Cancel while browsing, Apply and Discard while entering.
    bool onKey(platform::Dialog& dialog, const platform::KeyPress& key) override;
    // Also when the quit message ended the loop without Done or Cancel.
    void onDestroy(platform::Dialog& dialog) override;

  protected:
    EditorDialog(platform::Platform& platform, const EditorKeyCommands& keys);

    // False while a name or value is being entered.
    virtual bool browsing() const = 0;
    // Writes the edited file and reports a failure to the user. With IfChangedOutside::Refuse
    // nothing is written when another program changed the file since it was read: the result
    // is then kResultChangedOutside, naming the file, and nothing is reported.
    virtual FileResult save(platform::Dialog& dialog, IfChangedOutside ifChanged) = 0;

    // How a save ended: written (or its failure reported), or not written because another
    // program changed the file and the user chose to reload it, dropping the edits.
    enum class SaveOutcome { Saved, Reload };
    // Saves, and when another program changed the file since it was read, first asks whether
    // to keep the edits and write over it or to reload it.
    SaveOutcome saveAskingOnOutsideChange(platform::Dialog& dialog);

    // From onInit: nothing changed yet, the dialog over the whole screen, with the input panel
    // up when the editor types text.
    void openEditor(platform::Dialog& dialog, bool inputPanel);
    void markChanged() { changed_ = true; }
    void closeEditor(platform::Dialog& dialog, int result);

    // Done of a file editor: without changes it closes as Cancel; with changes it asks
    // `overwriteQuestion`, and on Yes saves and closes as OK. When the user chooses to reload a
    // file another program changed, it closes as Cancel with the changes dropped, so the
    // converter screen reads the file again.
    void doneAfterAsking(platform::Dialog& dialog, std::wstring_view overwriteQuestion);
    // Cancel of a file editor: after changes only when `discardQuestion` is answered Yes.
    void cancelAfterAsking(platform::Dialog& dialog, std::wstring_view discardQuestion);

  private:
    platform::Platform& platform_;
    EditorKeyCommands keys_;
    FullScreenDialog fullScreen_;
    bool changed_ = false;
};

// The data of every item of a list, in the list's order: the file editors save in the order
// their sorted picker shows.
std::vector<int> itemDataInOrder(const platform::Dialog& dialog, int listId);

}  // namespace tallimer::app
