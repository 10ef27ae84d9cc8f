#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "app/common/full_screen_dialog.h"
#include "app/editors/editor_keys.h"
#include "platform/dialog_handler.h"
#include "platform/platform.h"
#include "resources/ids.h"
#include "resources/resource_types.h"
#include "storage/edited_file_save.h"
#include "storage/file_result.h"
#include "storage/file_stamp.h"

namespace tallimer::app {

// The buttons of an editor: New, Edit and Delete while browsing, Apply Changes and Discard
// Changes while a name or value is entered.
struct EditorButtons {
    int add;
    int edit;
    int remove;
    int apply;
    int discard;
};

// The currency and custom editors' buttons.
inline constexpr EditorButtons kFileEditorButtons{resources::kEditorNew, resources::kEditorEdit,
                                                  resources::kEditorDelete, resources::kEditorApply,
                                                  resources::kEditorDiscard};

// What the three editors share: the full-screen set-up over the converter screen, the mode
// (browsing, or entering a changed or a new entry), the buttons and Enter and Escape, Done and
// Cancel waiting while a name or value is entered, whether anything was changed, and the save
// asking first when another program changed the file. Each editor supplies its fields, its
// checks and what each button does.
class EditorDialog : public platform::DialogHandler {
  public:
    // Runs the editor modally over `parent`: kResultOk or kResultCancel, as it closed (the file
    // editors close with OK when they wrote the file or writing it failed).
    int run(platform::Dialog* parent);
    // Something was applied or deleted, saved or not.
    bool changed() const { return changed_; }

    // The buttons' clicks go to the editor's steps below; a list's choice to onListChoice.
    void onCommand(platform::Dialog& dialog, int id, int code) final;
    // Enter and Escape: Done and Cancel while browsing, Apply and Discard while entering.
    bool onKey(platform::Dialog& dialog, const platform::KeyPress& key) override;
    // Also when the quit message ended the loop without Done or Cancel.
    void onDestroy(platform::Dialog& dialog) override;

  protected:
    enum class Mode { Browsing, Editing, Adding };

    // `overwriteQuestion` and `discardQuestion` are what Done and Cancel ask after changes.
    EditorDialog(platform::Platform& platform, const resources::DialogTemplate& dialogTemplate,
                 const EditorButtons& buttons, std::wstring_view overwriteQuestion,
                 std::wstring_view discardQuestion);

    Mode mode() const { return mode_; }
    // Only the mode; the editor shows and enables its controls for it.
    void setMode(Mode mode) { mode_ = mode; }
    bool browsing() const { return mode_ == Mode::Browsing; }

    // --- The editor's steps ---
    virtual void startAdding(platform::Dialog& dialog) = 0;
    virtual void startEditing(platform::Dialog& dialog) = 0;
    virtual void deleteSelected(platform::Dialog& dialog) = 0;
    // Apply Changes, only while entering: checks what was typed and takes it, or refuses it.
    virtual void apply(platform::Dialog& dialog) = 0;
    virtual void discard(platform::Dialog& dialog) = 0;
    // Done: without changes it closes as Cancel; with changes it asks the overwrite question,
    // and on Yes saves and closes as OK. When the user chooses to reload a file another
    // program changed, it closes as Cancel with the changes dropped, so the converter screen
    // reads the file again. Nothing while entering.
    virtual void done(platform::Dialog& dialog);
    // Cancel: after changes only when the discard question is answered Yes. Nothing while
    // entering.
    virtual void cancel(platform::Dialog& dialog);
    // A list's choice changed.
    virtual void onListChoice(platform::Dialog& dialog, int listId);
    // A click on any other button.
    virtual void onOtherButton(platform::Dialog& dialog, int id);

    // Writes the edited file and reports a failure to the user. With IfChangedOutside::Refuse
    // nothing is written when another program changed the file since it was read: the result
    // is then kResultChangedOutside, naming the file, and nothing is reported.
    virtual FileResult save(platform::Dialog& dialog, IfChangedOutside ifChanged) = 0;
    // What a file editor's save tells the user where it stopped: `cannotOpenText` when the
    // file could not be created, "unable to write" or "unable to delete" it. Returns its result.
    FileResult reportSave(platform::Dialog& dialog, const EditedFileSave& saved,
                          std::wstring_view cannotOpenText);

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

    platform::Platform& platform_;

  private:
    const resources::DialogTemplate& template_;
    EditorButtons buttons_;
    std::wstring_view overwriteQuestion_;
    std::wstring_view discardQuestion_;
    FullScreenDialog fullScreen_;
    Mode mode_ = Mode::Browsing;
    bool changed_ = false;
};

// The data of every item of a list, in the list's order: the file editors save in the order
// their sorted picker shows.
std::vector<int> itemDataInOrder(const platform::Dialog& dialog, int listId);

}  // namespace tallimer::app
