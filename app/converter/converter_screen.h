#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/converter/layout_colours.h"
#include "app/converter/screen_layout.h"
#include "calculator/calculator_engine.h"
#include "core/category_id.h"
#include "core/conversion_data.h"
#include "currency/currency_rates_view.h"
#include "currency/currency_table.h"
#include "currency/update/connection_request.h"
#include "currency/update/phonebook.h"
#include "custom/custom_conversion_views.h"
#include "custom/custom_table.h"
#include "lists/name_value_list.h"
#include "platform/dialog_handler.h"
#include "platform/platform.h"
#include "settings/settings_lists.h"
#include "settings/settings_store.h"

namespace tallimer::app {

// Orientation of the screen: wider than high, square, higher than wide.
inline constexpr int kLandscape = -1;
inline constexpr int kSquare = 0;
inline constexpr int kPortrait = 1;
inline constexpr int kNoOrientation = 2;  // not laid out yet

// The main screen (dialog 154): category tabs, the two unit pickers with the value box and the
// result, the note, the Currency VAT line, and the calculator beside them. It owns every table
// for the whole run and the settings copied from the store; other screens (editors, settings
// dialogs) work on its members directly, so they are public and named as those screens know
// them.
class ConverterScreen : public platform::DialogHandler {
  public:
    ConverterScreen(platform::Platform& platform, SettingsStore& store, const Settings& settings);

    // --- DialogHandler ---
    void onInit(platform::Dialog& dialog) override;
    void onCommand(platform::Dialog& dialog, int id, int code) override;
    void onNotify(platform::Dialog& dialog, int id, platform::Notification what) override;
    void onScreenChange(platform::Dialog& dialog) override;
    // Outside the value box the keyboard works the calculator: digits, ". + - * / = %",
    // Enter (=), Backspace, Escape (C), Delete (CE); Ctrl+C copies the display and Ctrl+V
    // pastes into the calculator.
    bool onKey(platform::Dialog& dialog, const platform::KeyPress& key) override;
    void onDestroy(platform::Dialog& dialog) override;
    std::optional<platform::ControlColours> controlColours(const platform::Dialog& dialog,
                                                           int id) const override;
    std::optional<platform::Colour> dialogBackground(const platform::Dialog& dialog) const override;
    std::optional<platform::TabColours> tabColours(const platform::Dialog& dialog,
                                                   int id) const override;

    // --- Operations other screens use ---
    // Fills the tabs and the category drop-down in tab order (Currency last and left out while
    // no currency data is loaded). With selectFirst the first tab becomes current.
    void buildTabs(bool selectFirst);
    // The category at the selected tab becomes current, its units are listed and the value
    // box is reset to "0".
    void changeCategory();
    // Converts the value box text and shows the result, the VAT line and the note.
    void refreshConversion();
    void fillUnitPickers();
    void showCategoryControls();
    // Places and shows the controls for the screen's orientation and the chosen look: the one
    // place the screen is laid out.
    void layoutScreen();
    // Square screens: shows the keypad over its panel or folds it away, by calculatorHidden.
    void layoutKeypadPanel();
    // Outside landscape: the result and the target picker below the value box and the source
    // picker, closer for Currency.
    void placeTargetRow();
    void setLayoutColours();
    int screenOrientation() const;

    // --- The calculator keypad ---
    // Carries out calculator key `id` (1002 to 1033 but 1027 to 1029, and the pin 1144) with
    // its focus, memory indicator and display work; false when `id` is no key.
    bool pressCalculatorKey(int id);
    // The keyboard focus goes back to the display, so no key keeps the default-button frame.
    void returnFocusToDisplay(int keyId);
    // Shows the calculator's value on the display 1041 (and, while pinned, in the value box).
    void refreshCalculatorDisplay();
    // The number a text begins with, rounded to `precision` decimals, into the calculator.
    void loadNumberIntoCalculator(std::wstring_view text);
    // Writes the settings and the screen's state to the store; false when nothing was saved.
    bool saveSettings();
    // Reads the custom and currency files again (with the wait cursor and the currency
    // message), as at start-up.
    void loadCustomTable();
    bool loadCurrencyTable();
    // Command 32795: fetches the currency file the way connectionName says, installs it and
    // shows the outcome in the note (and a message box on failure).
    void updateCurrencyFile();

    // --- Settings, copied from the store at start ---
    int precision = 5;
    bool useCommas = false;
    bool shortLabels = false;
    bool newLayout = true;
    bool useOldToolbar = false;
    int startupCategory = -1;
    LastConversion lastConversion;
    std::wstring lastValueText = L"0";
    std::wstring tabOrderText;
    std::wstring sourcePicksText;
    std::wstring targetPicksText;
    bool isPinned = true;
    int vatSelection = 0;
    std::wstring lastTipPercent = L"15.0";
    std::wstring updateUrl;
    std::wstring connectionName;
    bool hangUp = false;
    std::filesystem::path installFolder;

    // --- Set up at start ---
    int osMajorVersion = 0;
    int osMinorVersion = 0;
    bool colourDisplay = true;
    platform::FontSpec calculatorFont;
    NameValueList vatList;
    CustomTable customTable;
    CurrencyTable currencyTable;
    bool currencyLoaded = false;
    // The currency update's stand-ins for the Connection Manager and the dial-up phonebook;
    // set before the screen runs (the system's answers by default).
    std::shared_ptr<ConnectivityProbe> connectivityProbe;
    std::shared_ptr<Phonebook> phonebook;
    std::unique_ptr<ConnectionRequest> connectionRequest;  // made at the first update
    platform::MenuBar* menuBar = nullptr;                  // owned by the dialog
    platform::Menu* conversionsMenu = nullptr;             // only with menu bar 169
    CategoryId currentCategory = kNoCategory;
    double vatRate = 1.0;

    // --- Categories and picks ---
    CategoryList tabOrder = builtInTabOrder();
    int tabCount = 0;
    CategoryList sourcePicks{};
    CategoryList targetPicks{};
    int checkedMenuPosition = -1;
    int layoutOrientation = kNoOrientation;

    // --- Calculator and drawing ---
    CalculatorEngine calculator;
    bool calculatorHidden = true;
    bool memoryIndicatorShown = false;
    layout::LayoutColours layoutColours = layout::layoutColoursFor(true);

  private:
    // Start-up steps.
    void createScreenMenuBar();
    void applyStoredLists();
    void chooseStartingConversion();
    void fillVatPicker();
    void showStartingConversion(int sourceIndex, int targetIndex);

    // Events.
    void selectTabPosition(int position);
    void onSourceChanged();
    void onTargetChanged();
    void onVatChanged();
    void onValueChanged();
    void swapUnits();

    // Commands (code 0) of the menus, toolbar, buttons and keypad.
    void runCommand(int id);
    void showNote();
    void launchHelp();
    // The other calculations and decimal to fraction; false when `id` opens no tool.
    bool openTool(int id);

    // Clipboard: every command that opens it closes it again on every path.
    enum class CopySource { Calculator, Output, Summary };
    bool openClipboardWithRetry();
    void copyToClipboard(CopySource source);
    std::optional<std::wstring> conversionSummary() const;
    void pasteIntoCalculator();
    void pasteIntoValueBox();

    // Keypad.
    void showMemoryIndicator(bool shown);
    void transferOutputToCalculator();

    // Conversions menu (menu bar 169 only).
    void rebuildConversionsMenu();
    void checkCurrentCategoryInMenu();

    // Helpers.
    layout::ScreenLayoutState layoutState() const;
    // The keypad is folded away: only ever on a square screen.
    bool keypadFolded() const;
    int tabPositionOf(CategoryId category) const;
    int unitCount(CategoryId category) const;
    bool customTableEmpty() const { return customTable.count() == 0; }
    int noteControl() const;
    ConversionData conversionData() const;
    void refreshDataViews();

    platform::Platform& platform_;
    SettingsStore& store_;
    Settings settings_;  // what was loaded; the members above are the truth from then on
    platform::Dialog* dialog_ = nullptr;
    CustomConversionSource customSource_;
    CurrencyRatesSource currencySource_;
};

}  // namespace tallimer::app
