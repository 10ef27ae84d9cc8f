/*
 * Picks one of the caller's four command ids for Enter or Escape according to the mode. It only
 * reads the dialog, so the caller must carry the command out.
 */
#include "app/editors/editor_keys.h"

#include "resources/resource_types.h"

namespace tallimer::app {

std::optional<int> editorKeyCommand(const platform::Dialog& dialog, const platform::KeyPress& key,
                                    bool browsing, const EditorKeyCommands& commands) {
    if (key.control) {
        return std::nullopt;
    }
    if (key.key == platform::NamedKey::Escape) {
        return browsing ? commands.cancel : commands.discard;
    }
    if (key.key != platform::NamedKey::Enter) {
        return std::nullopt;
    }
    // When no control has the focus id, Enter still gives the editor's command; in a single-line
    // box it does too, as kMultiLine is not set there.
    if (const platform::Control* focused = dialog.find(key.focus)) {
        const bool button = focused->kind == platform::ControlKind::PushButton;
        const bool multiLine = focused->kind == platform::ControlKind::Edit &&
                               (focused->styles & resources::style::kMultiLine) != 0;
        if (button || multiLine) {
            return std::nullopt;
        }
    }
    return browsing ? commands.done : commands.apply;
}

}  // namespace tallimer::app
