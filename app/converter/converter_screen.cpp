#include "app/converter/converter_screen.h"
#include "app/converter/screen_keyboard_access.h"
#include "app/converter/screen_list_filters.h"

#include <utility>

#include "app/common/messages.h"
#include "resources/ids.h"

namespace tallimer::app {

namespace res = resources;
using platform::Dialog;
using platform::Notification;

ConverterScreen::ConverterScreen(platform::Platform& platform, SettingsStore& store,
                                 Settings settings)
    : platform_(platform),
      store_(store),
      state_(std::move(settings)),
      saveNotice_(state_.settings().preferences.loadResult) {}

void ConverterScreen::useUpdateServices(std::shared_ptr<ConnectivityProbe> probe,
                                        std::shared_ptr<Phonebook> phonebook) {
    connectivityProbe_ = std::move(probe);
    phonebook_ = std::move(phonebook);
}

void ConverterScreen::onInit(Dialog& dialog) {
    dialog_ = &dialog;

    // 1. The system and the display.
    const platform::OsVersion os = platform_.osVersion();
    osMajorVersion_ = os.major;
    platform_.bringToFront(dialog);
    colourDisplay_ = platform_.screen().bitsPerPixel >= 8;

    // 2. Keypad folded away (square screens), no memory indicator, the look's colours.
    calculatorHidden_ = true;
    memoryIndicatorShown_ = false;
    setLayoutColours();

    // 3. VAT rates; a missing file leaves only "No VAT".
    (void)state_.vatList().load(state_.settings().preferences.installFolder / "vat.txt");

    // 4. The calculator display's font.
    calculatorFont_ = platform::FontSpec{L"Arial", 16, 700};
    dialog.setFont(res::kDisplay, calculatorFont_);

    // 5. Full screen, titled. The main screen goes on whatever the shell says.
    platform_.makeFullScreen(dialog);
    dialog.setCaption(kWindowTitle);

    // 6. Menu bar (and with the old one its toolbar and Conversions menu).
    createScreenMenuBar();

    // 7. The pin key shows the pinned image while pinned.
    layout::showPinState(dialog, state_.pinned());

    // 8. The user's conversions and the exchange rates; from now on a change another program
    // makes to a data file is read in.
    loadCustomTable();
    loadCurrencyTable();
    watchDataFiles();

    // 9. Tabs, the starting conversion and the VAT picker.
    state_.restore(startupStateFrom(state_.settings().preferences));
    buildTabs(false);
    chooseStartingConversion();

    // 10. The last value, converted; a fresh calculator.
    showValueText(state_.valueText());
    refreshConversion();
    dialog.setText(res::kDisplay, L"0");

    // 11. Laid out, welcomed, the memory indicator and the focus.
    layoutScreen();
    dialog.setText(noteControl(), kWelcomeText);
    memoryIndicatorShown_ = calculator_.memory() != 0.0;
    dialog.show(res::kMemoryIndicator, memoryIndicatorShown_ && !keypadFolded());
    dialog.setFocus(res::kDisplay);
    describeScreenControls(dialog);
    setScreenListFilters(dialog, state_);

    // 12. The conversion the program was started at (tallimer QUERY).
    if (!startQuery_.empty()) {
        openAtQuery(startQuery_);
    }
}

void ConverterScreen::onDestroy(Dialog&) {
    // The screen is going away: a failed save can only be reported, not retried, and with
    // no window left the report goes to standard error.
    finalSave_ = saveSettings();
    saveNotice_.afterFinalSave(finalSave_);
    state_.releaseData();
    menuBar_ = nullptr;
    conversionsMenu_ = nullptr;
    dialog_ = nullptr;
}

void ConverterScreen::reportSettingsSave(const FileResult& saved) {
    saveNotice_.afterSave(platform_, dialog_, saved);
}

FileResult ConverterScreen::saveSettings() {
    if (dialog_ == nullptr) {
        return FileResult::failure(kResultRefused, store_.registryFile());
    }
    return store_.saveSettings(state_.settings().preferences, state_.savedState());
}

void ConverterScreen::onCommand(Dialog&, int id, int code) {
    if (code == platform::notify::kSelectionChange) {
        switch (id) {
            case res::kCategoryPicker:
                selectTabPosition(dialog_->selection(res::kCategoryPicker));
                return;
            case res::kSourcePicker:
                onSourcePicked(dialog_->selection(res::kSourcePicker));
                return;
            case res::kTargetPicker:
                onTargetPicked(dialog_->selection(res::kTargetPicker));
                return;
            case res::kVatPicker:
                onVatPicked(dialog_->selection(res::kVatPicker));
                return;
            default:
                return;
        }
    }
    if (code == platform::notify::kEditChange) {
        if (id == res::kValueBox) {
            onValueTyped();
        }
        return;
    }
    if (code != 0) {
        return;  // any other notification is no command of this screen
    }
    runCommand(id);
}

void ConverterScreen::onNotify(Dialog&, int id, Notification what) {
    if (id == res::kTabs && what == Notification::TabSelectionChange) {
        selectTabPosition(dialog_->selection(res::kTabs));
    }
}

void ConverterScreen::onScreenChange(Dialog&) {
    if (screenOrientation() != layoutOrientation_) {
        layoutScreen();
    }
    // The note's box depends on the shape (the new look's portrait has its own), so the
    // texts are shown again in the boxes the new layout shows.
    refreshConversion();
}

Orientation ConverterScreen::screenOrientation() const {
    const platform::ScreenMetrics screen = platform_.screen();
    return orientationOf(screen.width, screen.height);
}

int ConverterScreen::noteControl() const {
    return state_.settings().preferences.newLayout && screenOrientation() == Orientation::Portrait
               ? res::kPortraitNote
               : res::kNote;
}

}  // namespace tallimer::app
