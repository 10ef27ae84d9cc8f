#include <algorithm>

#include "app/converter/converter_screen.h"
#include "core/number_formatter.h"
#include "resources/ids.h"

namespace tallimer::app {

namespace res = resources;

namespace {
// The value box is re-read as into a buffer of 254 characters.
constexpr std::size_t kMaxRegroupChars = 253;
}  // namespace

void ConverterScreen::applyGeneralSettings() {
    setLayoutColours();
    // A failure is said; the save at exit tries again.
    reportSettingsSave(saveSettings());
    buildTabs(true);
    refreshCalculatorDisplay();
    if (!state_.pinned()) {
        // The value box shows its figure in the grouping now chosen.
        const std::wstring& typed = state_.valueText();
        std::wstring value = NumberFormatter::removeGrouping(
            std::wstring_view(typed).substr(0, std::min(typed.size(), kMaxRegroupChars)));
        if (state_.settings().preferences.useCommas) {
            NumberFormatter::insertGrouping(value);
        }
        showValueText(value);
    }
    refreshConversion();
    layoutScreen();
}

}  // namespace tallimer::app
