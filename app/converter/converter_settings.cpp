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
    if (!settings_.preferences.isPinned) {
        // The value box shows its figure in the grouping now chosen.
        std::wstring value =
            NumberFormatter::removeGrouping(dialog_->text(res::kValueBox, kMaxRegroupChars));
        if (settings_.preferences.useCommas) {
            NumberFormatter::insertGrouping(value);
        }
        dialog_->setText(res::kValueBox, value);
    }
    refreshConversion();
    layoutScreen();
}

void ConverterScreen::applyTabOrder() {
    buildTabs(true);
}

}  // namespace tallimer::app
