#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/dialog_handler.h"
#include "platform/platform.h"
#include "resources/resource_types.h"

namespace tallimer::app {

// What the tool dialogs share: each runs modally from its template, fills the screen as
// dialogs do on the handheld (so it follows the screen's turns), has a bold 10-point "Tahoma"
// title, the Done menu bar with its single command (OK), the handheld's white dialog ground,
// labels drawn in pure blue, and opens with the keyboard focus in its first field.
class ToolDialog : public platform::DialogHandler {
  public:
    // Runs the dialog over `parent` until "Done" (kResultOk) or Cancel (kResultCancel).
    int run(platform::Dialog* parent);

    std::optional<platform::Colour> dialogBackground(const platform::Dialog& dialog) const override;
    std::optional<platform::ControlColours> controlColours(const platform::Dialog& dialog,
                                                           int id) const override;

  protected:
    ToolDialog(platform::Platform& platform, const resources::DialogTemplate& dialogTemplate,
               int firstField, std::initializer_list<int> blueLabels);

    // Call first in onInit: full screen, the title font on `boldLabels`, the menu bar, the
    // focus in the first field.
    void setUpDialog(platform::Dialog& dialog, std::initializer_list<int> boldLabels);
    // True for command 1 ("Done") or 2 (Cancel) as a plain command; the dialog has then ended.
    bool endOnDone(platform::Dialog& dialog, int id, int code);

    platform::Platform& platform_;

  private:
    const resources::DialogTemplate& template_;
    int firstField_;
    std::vector<int> blueLabels_;
};

}  // namespace tallimer::app
