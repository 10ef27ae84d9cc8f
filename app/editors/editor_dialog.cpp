#include "app/editors/editor_dialog.h"

#include "app/editors/editor_messages.h"

namespace tallimer::app {

EditorDialog::EditorDialog(platform::Platform& platform, const EditorKeyCommands& keys)
    : platform_(platform), keys_(keys) {}

bool EditorDialog::onKey(platform::Dialog& dialog, const platform::KeyPress& key) {
    const std::optional<int> command = editorKeyCommand(dialog, key, browsing(), keys_);
    if (!command) {
        return false;
    }
    onCommand(dialog, *command, platform::notify::kClicked);
    return true;
}

void EditorDialog::onDestroy(platform::Dialog& dialog) {
    fullScreen_.release(platform_, dialog);
}

EditorDialog::SaveOutcome EditorDialog::saveAskingOnOutsideChange(platform::Dialog& dialog) {
    const FileResult saved = save(dialog, IfChangedOutside::Refuse);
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
    changed_ = false;
    fullScreen_.openFullScreenDialog(platform_, dialog, {.inputPanel = inputPanel});
}

void EditorDialog::closeEditor(platform::Dialog& dialog, int result) {
    fullScreen_.closeFullScreenDialog(platform_, dialog, result);
}

void EditorDialog::doneAfterAsking(platform::Dialog& dialog, std::wstring_view overwriteQuestion) {
    if (!browsing()) {
        return;
    }
    if (!changed_) {
        closeEditor(dialog, platform::kResultCancel);
        return;
    }
    if (!confirm(platform_, dialog, overwriteQuestion)) {
        return;
    }
    const bool saved = saveAskingOnOutsideChange(dialog) == SaveOutcome::Saved;
    closeEditor(dialog, saved ? platform::kResultOk : platform::kResultCancel);
}

void EditorDialog::cancelAfterAsking(platform::Dialog& dialog, std::wstring_view discardQuestion) {
    if (!browsing()) {
        return;
    }
    if (changed_ && !confirm(platform_, dialog, discardQuestion)) {
        return;
    }
    closeEditor(dialog, platform::kResultCancel);
}

std::vector<int> itemDataInOrder(const platform::Dialog& dialog, int listId) {
    std::vector<int> data;
    const int items = dialog.itemCount(listId);
    data.reserve(static_cast<std::size_t>(items > 0 ? items : 0));
    for (int item = 0; item < items; ++item) {
        data.push_back(static_cast<int>(dialog.itemData(listId, item)));
    }
    return data;
}

}  // namespace tallimer::app
