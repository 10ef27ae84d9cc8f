#pragma once

namespace tallimer::app {

// How the converter screen's tabs stand when a settings dialog opens: the dialogs list all 18
// categories either way, Currency among them even while it has no tab.
struct TabsShown {
    int tabCount = 18;  // 17 while no currency data is loaded
    bool currencyLoaded = true;
};

}  // namespace tallimer::app
