#include <vector>

#include "app/common/messages.h"
#include "app/converter/converter_screen.h"
#include "app/converter/screen_keyboard_access.h"
#include "resources/ids.h"
#include "resources/menu_bars.h"

namespace tallimer::app {

namespace res = resources;

void ConverterScreen::createScreenMenuBar() {
    // Systems before Windows Mobile 5, or users who asked for it, get the old bar with its
    // toolbar and Conversions menu; the others choose the category from the category drop-down.
    const bool oldBar = osMajorVersion_ < 5 || state_.settings().preferences.wm5OldToolbar;
    menuBar_ = nullptr;
    conversionsMenu_ = nullptr;
    if (!platform_.createMenuBar(*dialog_, oldBar ? res::kMenuBarOld : res::kMenuBarWm5)) {
        platform_.messageBox(dialog_, kMenuBarFailedText, kErrorCaption,
                             platform::MessageButtons::Ok, platform::MessageIcon::None);
        return;  // the screen runs without a menu bar
    }
    menuBar_ = dialog_->menuBar();
    if (menuBar_ != nullptr) {
        menuBar_->setShortcuts({kScreenShortcuts.begin(), kScreenShortcuts.end()});
    }
    if (!oldBar || menuBar_ == nullptr) {
        return;
    }

    std::vector<platform::ToolbarButton> buttons;
    for (const res::ToolbarButtonTemplate& button : res::oldMenuBarToolbar()) {
        buttons.push_back(platform::ToolbarButton{button.separator, button.image, button.command,
                                                  std::wstring()});
    }
    std::vector<std::wstring> tips;
    for (std::wstring_view tip : res::oldMenuBarToolTips()) {
        tips.emplace_back(tip);
    }
    // The buttons' own tips: the tool tips in button order after the three menu buttons.
    std::size_t tip = menuBar_->buttons().size();
    for (platform::ToolbarButton& button : buttons) {
        if (!button.separator && tip < tips.size()) {
            button.toolTip = tips[tip++];
        }
    }
    menuBar_->setToolbar(colourDisplay_ ? res::kBmpToolbarColour : res::kBmpToolbarMono,
                         std::move(buttons));
    menuBar_->setToolTips(std::move(tips));

    conversionsMenu_ = menuBar_->popupOf(res::kCmdConversionsMenu);
    if (conversionsMenu_ == nullptr) {
        platform_.messageBox(dialog_, kConversionsMenuFailedText, kErrorCaption,
                             platform::MessageButtons::Ok, platform::MessageIcon::None);
    }
    dialog_->redrawMenuBar();
}

}  // namespace tallimer::app
