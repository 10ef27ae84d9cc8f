#include "app/tools/tool_dialog.h"

#include <algorithm>

#include "app/common/full_screen_dialog.h"
#include "platform/notifications.h"
#include "resources/ids.h"

namespace tallimer::app {
namespace {

constexpr platform::Colour kWhite{255, 255, 255};
constexpr platform::Colour kBlue{0, 0, 255};

}  // namespace

ToolDialog::ToolDialog(platform::Platform& platform,
                       const resources::DialogTemplate& dialogTemplate, int firstField,
                       std::initializer_list<int> blueLabels)
    : platform_(platform),
      template_(dialogTemplate),
      firstField_(firstField),
      blueLabels_(blueLabels) {}

int ToolDialog::run(platform::Dialog* parent) {
    return platform_.runModal(template_, *this, parent);
}

std::optional<platform::Colour> ToolDialog::dialogBackground(const platform::Dialog&) const {
    return kWhite;
}

std::optional<platform::ControlColours> ToolDialog::controlColours(const platform::Dialog&,
                                                                   int id) const {
    if (std::find(blueLabels_.begin(), blueLabels_.end(), id) != blueLabels_.end()) {
        return platform::ControlColours{kBlue, kWhite};
    }
    return std::nullopt;
}

void ToolDialog::setUpDialog(platform::Dialog& dialog, std::initializer_list<int> boldLabels) {
    // A shell that keeps the dialog at its own size leaves it usable: nothing to report.
    platform_.makeFullScreen(dialog);
    const platform::FontSpec font = createTitleFont(platform_.screen().dpiY);
    for (int id : boldLabels) {
        dialog.setFont(id, font);
    }
    platform_.createMenuBar(dialog, resources::kMenuBarDone);
    // Typing starts at once; with nothing focused, Enter would close the tool.
    dialog.setFocus(firstField_);
}

bool ToolDialog::endOnDone(platform::Dialog& dialog, int id, int code) {
    if ((id != resources::kCmdOk && id != resources::kCmdCancel) ||
        code != platform::notify::kClicked) {
        return false;
    }
    // Cancel (Escape, closing the window) leaves as Done does: a tool keeps nothing to undo.
    dialog.end(id == resources::kCmdOk ? platform::kResultOk : platform::kResultCancel);
    return true;
}

}  // namespace tallimer::app
