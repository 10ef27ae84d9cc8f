#include "app/converter/converter_screen.h"

#include "app/common/messages.h"
#include "resources/ids.h"

namespace tallimer::app {

namespace res = resources;
using platform::Dialog;
using platform::Notification;

ConverterScreen::ConverterScreen(platform::Platform& platform, SettingsStore& store,
                                 const Settings& settings)
    : platform_(platform), store_(store), settings_(settings) {
    precision = settings.precision;
    useCommas = settings.useCommas;
    shortLabels = settings.shortLabels;
    newLayout = settings.newLayout;
    useOldToolbar = settings.wm5OldToolbar;
    startupCategory = settings.startupTab;
    lastConversion = unpackLastTab(settings.lastTab);
    lastValueText = settings.lastConv;
    tabOrderText = settings.tabOrder;
    sourcePicksText = settings.sPickOrder;
    targetPicksText = settings.dPickOrder;
    isPinned = settings.isPinned;
    vatSelection = settings.lastVat;
    lastTipPercent = settings.lastTipPercent;
    updateUrl = settings.url;
    connectionName = settings.rasConn;
    hangUp = settings.hangUp;
    installFolder = settings.installFolder;
}

void ConverterScreen::onInit(Dialog& dialog) {
    dialog_ = &dialog;

    // 1. The system and the display.
    const platform::OsVersion os = platform_.osVersion();
    osMajorVersion = os.major;
    osMinorVersion = os.minor;
    platform_.bringToFront(dialog);
    colourDisplay = platform_.screen().bitsPerPixel >= 8;

    // 2. Keypad folded away (square screens), no memory indicator, the look's colours.
    calculatorHidden = true;
    memoryIndicatorShown = false;
    setLayoutColours();

    // 3. VAT rates; a missing file leaves only "No VAT".
    vatList.load(installFolder / "vat.txt");

    // 5. The calculator display's font.
    calculatorFont = platform::FontSpec{L"Arial", 16, 700};
    dialog.setFont(res::kDisplay, calculatorFont);

    // 6. Full screen, titled. The main screen goes on whatever the shell says.
    platform_.makeFullScreen(dialog);
    dialog.setCaption(kWindowTitle);

    // 7. Menu bar (and with 169 its toolbar and Conversions menu).
    createScreenMenuBar();

    // 8. The pin key shows the pinned image while pinned.
    layout::showPinState(dialog, isPinned);

    // 9. The user's conversions and the exchange rates.
    loadCustomTable();
    loadCurrencyTable();

    // 10.-14. Tabs, the starting conversion and the VAT picker.
    applyStoredLists();
    buildTabs(false);
    chooseStartingConversion();

    // 15. The last value, converted; a fresh calculator.
    dialog.setText(res::kValueBox, lastValueText);
    refreshConversion();
    dialog.setText(res::kDisplay, L"0");

    // 16.-19.
    layoutScreen();
    dialog.setText(noteControl(), kWelcomeText);
    memoryIndicatorShown = calculator.memory() != 0.0;
    dialog.show(res::kMemoryIndicator, memoryIndicatorShown && !keypadFolded());
    dialog.setFocus(res::kDisplay);
}

void ConverterScreen::onDestroy(Dialog&) {
    saveSettings();
    currencyTable.clear();
    customTable.clear();
    refreshDataViews();
    vatList.clear();
    menuBar = nullptr;
    conversionsMenu = nullptr;
    dialog_ = nullptr;
}

bool ConverterScreen::saveSettings() {
    if (dialog_ == nullptr) {
        return false;
    }
    Settings preferences = settings_;
    preferences.precision = precision;
    preferences.useCommas = useCommas;
    preferences.shortLabels = shortLabels;
    preferences.newLayout = newLayout;
    preferences.startupTab = startupCategory;
    preferences.isPinned = isPinned;
    preferences.lastVat = vatSelection;
    preferences.lastTipPercent = lastTipPercent;
    preferences.url = updateUrl;
    preferences.rasConn = connectionName;
    preferences.hangUp = hangUp;

    ConversionState state;
    state.tabOrder = tabOrder;
    state.sourcePicks = sourcePicks;
    state.targetPicks = targetPicks;
    state.category = currentCategory;
    state.sourceIndex = dialog_->selection(res::kSourcePicker);
    state.targetIndex = dialog_->selection(res::kTargetPicker);
    state.valueText = dialog_->text(res::kValueBox, kMaxLastConvChars);
    return store_.saveSettings(preferences, state) == SettingsSaveResult::Saved;
}

void ConverterScreen::onCommand(Dialog&, int id, int code) {
    if (code == platform::notify::kSelectionChange) {
        switch (id) {
            case res::kCategoryPicker:
                selectTabPosition(dialog_->selection(res::kCategoryPicker));
                return;
            case res::kSourcePicker:
                onSourceChanged();
                return;
            case res::kTargetPicker:
                onTargetChanged();
                return;
            case res::kVatPicker:
                onVatChanged();
                return;
            default:
                return;
        }
    }
    if (code == platform::notify::kEditChange) {
        if (id == res::kValueBox) {
            onValueChanged();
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
    if (screenOrientation() != layoutOrientation) {
        layoutScreen();
    }
    // The note's box depends on the shape (the new look's portrait has its own), so the
    // texts are shown again in the boxes the new layout shows.
    refreshConversion();
}

int ConverterScreen::screenOrientation() const {
    const platform::ScreenMetrics screen = platform_.screen();
    if (screen.width > screen.height) {
        return kLandscape;
    }
    return screen.width < screen.height ? kPortrait : kSquare;
}

int ConverterScreen::noteControl() const {
    return newLayout && screenOrientation() == kPortrait ? res::kPortraitNote : res::kNote;
}

}  // namespace tallimer::app
