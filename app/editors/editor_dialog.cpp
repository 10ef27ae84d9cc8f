/*
 * Turns the clicks and keys of a modal editor into steps, and decides when it may close and
 * whether it saves first. A key with a command is replayed as a click, so both reach the derived
 * editor's virtual steps through onCommand. The mode gates Apply, Done and Cancel, and the changed
 * flag decides whether Done and Cancel ask a question. A derived editor calls openEditor from
 * onInit before anything is marked changed, since it clears that flag.
 */
#include "app/editors/editor_dialog.h"

#include "app/common/messages.h"
#include "app/editors/editor_messages.h"

namespace tallimer::app {

// The template is held by reference and the questions as views, so their owners must outlive the
// editor; the button ids are copied.
EditorDialog::EditorDialog(platform::Platform& platform,
                           const resources::DialogTemplate& dialogTemplate,
                           const EditorButtons& buttons, std::wstring_view overwriteQuestion,
                           std::wstring_view discardQuestion)
    : platform_(platform),
      template_(dialogTemplate),
      buttons_(buttons),
      overwriteQuestion_(overwriteQuestion),
      discardQuestion_(discardQuestion) {}

int EditorDialog::run(platform::Dialog* parent) {
    return platform_.runModal(template_, *this, parent);
}

void EditorDialog::onCommand(platform::Dialog& dialog, int id, int code) {
    // Tested before the button ids because `id` names a list here, not a button.
    if (code == platform::notify::kSelectionChange) {
        onListChoice(dialog, id);
        return;
    }
    if (code != platform::notify::kClicked) {
        return;
    }
    if (id == buttons_.add) {
        startAdding(dialog);
    } else if (id == buttons_.edit) {
        startEditing(dialog);
    } else if (id == buttons_.remove) {
        deleteSelected(dialog);
    } else if (id == buttons_.apply) {
        // VatEditor::apply appends in any mode but Editing, so an Apply let through while browsing
        // would add an entry.
        if (!browsing()) {
            apply(dialog);
        }
    } else if (id == buttons_.discard) {
        discard(dialog);
    } else if (id == resources::kCmdOk) {
        done(dialog);
    } else if (id == resources::kCmdCancel) {
        cancel(dialog);
    } else {
        onOtherButton(dialog, id);
    }
}

bool EditorDialog::onKey(platform::Dialog& dialog, const platform::KeyPress& key) {
    const EditorKeyCommands keys{resources::kCmdOk, resources::kCmdCancel, buttons_.apply,
                                 buttons_.discard};
    const std::optional<int> command = editorKeyCommand(dialog, key, browsing(), keys);
    if (!command) {
        return false;
    }
    // The key counts as handled even when the step then refuses or does nothing.
    onCommand(dialog, *command, platform::notify::kClicked);
    return true;
}

void EditorDialog::onDestroy(platform::Dialog& dialog) {
    fullScreen_.release(platform_, dialog);
}

void EditorDialog::onListChoice(platform::Dialog&, int) {}

void EditorDialog::onOtherButton(platform::Dialog&, int) {}

FileResult EditorDialog::reportSave(platform::Dialog& dialog, const EditedFileSave& saved,
                                    std::wstring_view cannotOpenText) {
    const std::filesystem::path& path = saved.result.path;
    switch (saved.failedStep) {
        case EditedFileSave::Step::None:
        // Stays silent here so that saveAskingOnOutsideChange can ask its question instead of
        // following a refusal.
        case EditedFileSave::Step::ChangedOutside:  // the caller asks the user
            break;
        case EditedFileSave::Step::Create:
            refuse(platform_, dialog, cannotOpenText);
            break;
        case EditedFileSave::Step::Write:
            refuse(platform_, dialog, unableToWriteText(path));
            break;
        case EditedFileSave::Step::Remove:
            refuse(platform_, dialog, L"Tallimer was unable to delete the file " + pathText(path));
            break;
    }
    return saved.result;
}

EditorDialog::SaveOutcome EditorDialog::saveAskingOnOutsideChange(platform::Dialog& dialog) {
    const FileResult saved = save(dialog, IfChangedOutside::Refuse);
    // Any other code counts as Saved, a failed write included, because save has already told the
    // user; Done then still closes with OK.
    if (saved.code != kResultChangedOutside) {
        return SaveOutcome::Saved;
    }
    if (!keepChangesOverOutsideChange(platform_, dialog, saved.path.filename().wstring())) {
        return SaveOutcome::Reload;
    }
    (void)save(dialog, IfChangedOutside::Overwrite);  // a failure is reported by the save
    return SaveOutcome::Saved;
}

void EditorDialog::openEditor(platform::Dialog& dialog, bool inputPanel) {
    // Cleared on each opening, so an editor object that is run again does not inherit the last
    // run's changes.
    changed_ = false;
    fullScreen_.openFullScreenDialog(platform_, dialog, {.inputPanel = inputPanel});
}

void EditorDialog::closeEditor(platform::Dialog& dialog, int result) {
    fullScreen_.closeFullScreenDialog(platform_, dialog, result);
}

void EditorDialog::done(platform::Dialog& dialog) {
    if (!browsing()) {
        return;
    }
    if (!changed_) {
        closeEditor(dialog, platform::kResultCancel);
        return;
    }
    // On No the editor stays open with its edits and nothing is written.
    if (!confirm(platform_, dialog, overwriteQuestion_)) {
        return;
    }
    const bool saved = saveAskingOnOutsideChange(dialog) == SaveOutcome::Saved;
    closeEditor(dialog, saved ? platform::kResultOk : platform::kResultCancel);
}

void EditorDialog::cancel(platform::Dialog& dialog) {
    if (!browsing()) {
        return;
    }
    // The question comes up only after changes; an untouched editor closes at once.
    if (changed_ && !confirm(platform_, dialog, discardQuestion_)) {
        return;
    }
    closeEditor(dialog, platform::kResultCancel);
}

std::vector<int> itemDataInOrder(const platform::Dialog& dialog, int listId) {
    std::vector<int> data;
    const int items = dialog.itemCount(listId);
    // A negative count must not reach the cast: -1 would become the largest size_t and reserve
    // would throw. The loop below then runs zero times.
    data.reserve(static_cast<std::size_t>(items > 0 ? items : 0));
    for (int item = 0; item < items; ++item) {
        data.push_back(static_cast<int>(dialog.itemData(listId, item)));
    }
    return data;
}

}  // namespace tallimer::app
