#pragma once

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/converter/screen_layout.h"
#include "platform/dialog.h"
#include "resources/dialogs.h"
#include "resources/ids.h"

namespace tallimer::app {

inline std::string nameOf(Orientation orientation) {
    switch (orientation) {
        case Orientation::Landscape:
            return "landscape";
        case Orientation::Square:
            return "square";
        case Orientation::Portrait:
            return "portrait";
        case Orientation::NotLaidOut:
            break;
    }
    return "not laid out";
}

// Failure messages name the shape.
inline std::ostream& operator<<(std::ostream& out, Orientation orientation) {
    return out << nameOf(orientation);
}

}  // namespace tallimer::app

namespace tallimer::app::layout::testing {

// The converter screen's controls as the template makes them, with the keypad's panel added
// when the template lacks it, so the folding can be tested either way.
inline std::vector<resources::ControlTemplate> converterControls() {
    const resources::DialogTemplate& tmpl = resources::converterDialog();
    std::vector<resources::ControlTemplate> controls(tmpl.controls.begin(), tmpl.controls.end());
    const bool hasPanel = std::any_of(controls.begin(), controls.end(), [](const auto& control) {
        return control.id == resources::kKeypadPanel;
    });
    if (!hasPanel) {
        controls.push_back({resources::kKeypadPanel,
                            resources::ControlKind::Static,
                            L"",
                            {85, 64, 200, 200},
                            resources::style::kHidden | resources::style::kBorder});
    }
    return controls;
}

// A fresh converter dialog, as at start-up before the first layout.
class ConverterDialog {
  public:
    ConverterDialog()
        : controls_(converterControls()),
          template_{resources::kDlgConverter, L"Tallimer", {0, 0, 240, 320}, controls_},
          dialog_(std::make_unique<platform::Dialog>(template_, nullptr, nullptr)) {}

    platform::Dialog& operator*() { return *dialog_; }
    platform::Dialog* operator->() { return dialog_.get(); }

    // The size a control has in the template.
    resources::Rect templateRect(int id) const {
        for (const auto& control : controls_) {
            if (control.id == id) {
                return control.rect;
            }
        }
        return {};
    }

  private:
    std::vector<resources::ControlTemplate> controls_;
    resources::DialogTemplate template_;
    std::unique_ptr<platform::Dialog> dialog_;
};

inline ScreenLayoutState stateFor(Orientation orientation, bool newLayout,
                                  CategoryId category = category::kLength) {
    ScreenLayoutState state;
    state.orientation = orientation;
    state.newLayout = newLayout;
    state.currentCategory = category;
    return state;
}

}  // namespace tallimer::app::layout::testing
