#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/common/settings_save_notice.h"
#include "app/converter/layout_colours.h"
#include "app/converter/orientation.h"
#include "app/converter/screen_layout.h"
#include "app/dialogs/tabs_shown.h"
#include "calculator/calculator_engine.h"
#include "core/category_id.h"
#include "core/conversion_data.h"
#include "currency/currency_rates_view.h"
#include "currency/currency_table.h"
#include "currency/update/connection_request.h"
#include "currency/update/phonebook.h"
#include "custom/custom_table.h"
#include "lists/name_value_list.h"
#include "platform/dialog_handler.h"
#include "platform/platform.h"
#include "settings/settings_lists.h"
#include "settings/settings_store.h"
#include "storage/file_result.h"
#include "storage/file_stamp.h"

namespace tallimer::app {

// The settings-backed state of the converter screen, which the settings dialogs edit by
// reference: the stored preferences and the tab order in force. The screen applies the
// follow-ups (see the operations below) after a dialog ends with OK.
struct ScreenSettings {
    Settings preferences;
    CategoryList tabOrder = builtInTabOrder();
};

// The main screen (dialog 154): category tabs, the two unit pickers with the value box and the
// result, the note, the Currency VAT line, and the calculator beside them. It owns every table
// for the whole run and the settings record. Other screens (editors, settings dialogs) receive
// the record or a table by reference, change it in place, and then run the follow-up
// operations the change needs; the screen's own derived state stays private.
class ConverterScreen : public platform::DialogHandler {
  public:
    ConverterScreen(platform::Platform& platform, SettingsStore& store, Settings settings);

    // --- DialogHandler ---
    void onInit(platform::Dialog& dialog) override;
    void onCommand(platform::Dialog& dialog, int id, int code) override;
    void onNotify(platform::Dialog& dialog, int id, platform::Notification what) override;
    void onScreenChange(platform::Dialog& dialog) override;
    // Another program may have changed a data file: each one that changed is read again.
    void onFilesChanged(platform::Dialog& dialog) override;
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

    // The currency update's stand-ins for the Connection Manager and the dial-up phonebook,
    // given before the screen runs (the system's answers when not given).
    void useUpdateServices(std::shared_ptr<ConnectivityProbe> probe,
                           std::shared_ptr<Phonebook> phonebook);

    // The save when the screen closed: a failure when the settings were not stored (success
    // until the screen has closed).
    const FileResult& finalSave() const { return finalSave_; }

    // --- What the dialogs and editors edit in place ---
    ScreenSettings& settings() { return settings_; }
    const ScreenSettings& settings() const { return settings_; }
    CustomTable& customTable() { return customTable_; }
    CurrencyTable& currencyTable() { return currencyTable_; }
    const CurrencyTable& currencyTable() const { return currencyTable_; }
    NameValueList& vatList() { return vatList_; }
    const NameValueList& vatList() const { return vatList_; }

    // --- The screen's state, read-only ---
    bool currencyLoaded() const { return currencyLoaded_; }
    CategoryId currentCategory() const { return currentCategory_; }
    int tabCount() const { return tabCount_; }
    const CategoryList& sourcePicks() const { return sourcePicks_; }
    const CategoryList& targetPicks() const { return targetPicks_; }
    Orientation layoutOrientation() const { return layoutOrientation_; }
    bool calculatorHidden() const { return calculatorHidden_; }
    bool memoryIndicatorShown() const { return memoryIndicatorShown_; }
    const platform::Menu* conversionsMenu() const { return conversionsMenu_; }
    int checkedMenuPosition() const { return checkedMenuPosition_; }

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
    Orientation screenOrientation() const;
    // Empties the VAT picker and fills it again from the VAT list: "No VAT" selected, rate 1.
    void refillVatPicker();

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
    // Writes the settings and the screen's state to the store; a failure when nothing was saved.
    FileResult saveSettings();
    // Tells the user of a save during the session that failed (once for each new failure).
    void reportSettingsSave(const FileResult& saved);
    // After General Settings ends with OK: the look's colours, the settings saved, the tabs
    // rebuilt (the first one current), the calculator display and an unpinned value box in the
    // new grouping, the conversion, and the screen laid out in the chosen look.
    void applyGeneralSettings();
    // After Tab Order ends with OK: the tabs rebuilt in the new order, the first one current.
    void applyTabOrder();
    // What the settings dialogs are told of the tabs: how many show, and whether Currency does.
    TabsShown tabsShown() const { return TabsShown{tabCount_, currencyLoaded_}; }
    // Reads the custom and currency files again (with the wait cursor and the currency
    // message), as at start-up.
    void loadCustomTable();
    bool loadCurrencyTable();
    // The Currency pickers filled again from the table, the given rows selected (Currency
    // showing, with its data loaded).
    void refillCurrencyPickers(int source, int target);
    // The Custom pickers filled again from the table, entry `source` selected and its target
    // shown (Custom showing).
    void refillCustomPickers(int source);
    // The VAT picker filled again from the list, keeping the chosen entry where its name is
    // still there ("No VAT" otherwise), and the conversion shown with its rate.
    void refillVatPickerKeepingChoice();
    // Command 32795: fetches the currency file the way the connection setting says, installs it and
    // shows the outcome in the note (and a message box on failure).
    void updateCurrencyFile();

  private:
    // The command table's actions run the screen's own operations.
    friend struct ScreenCommands;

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
    // The three editors with the screen's follow-ups: the tables read again after changes
    // (saved or discarded), the pickers refilled.
    void editCustomConversions();
    void editCurrencyConversions();
    void editVatValues();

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
    bool customTableEmpty() const { return customTable_.count() == 0; }
    int noteControl() const;
    ConversionData conversionData() const;
    void refreshDataViews();

    // Data files changed by other programs: read again while the screen is on top, keeping the
    // user's units where they are still there. A file that cannot be read (half written, gone)
    // leaves the data in hand as it is.
    void watchDataFiles();
    void takeNewCurrencyFile();
    void takeNewCustomFile();
    void takeNewVatFile();
    // The picker's selection while `category` shows, else the category's remembered pick.
    int currentPick(CategoryId category, int pickerId, const CategoryList& picks) const;

    platform::Platform& platform_;
    SettingsStore& store_;
    ScreenSettings settings_;
    SettingsSaveNotice saveNotice_;
    FileResult finalSave_ = FileResult::success();
    platform::Dialog* dialog_ = nullptr;

    // --- Set up at start ---
    LastConversion lastConversion_;  // where the screen starts, from the stored lists
    std::wstring lastValueText_ = L"0";
    int osMajorVersion_ = 0;
    int osMinorVersion_ = 0;
    bool colourDisplay_ = true;
    platform::FontSpec calculatorFont_;
    NameValueList vatList_;
    CustomTable customTable_;
    CurrencyTable currencyTable_;
    bool currencyLoaded_ = false;
    std::shared_ptr<ConnectivityProbe> connectivityProbe_;
    std::shared_ptr<Phonebook> phonebook_;
    std::unique_ptr<ConnectionRequest> connectionRequest_;  // made at the first update
    platform::MenuBar* menuBar_ = nullptr;                  // owned by the dialog
    platform::Menu* conversionsMenu_ = nullptr;             // only with menu bar 169
    CategoryId currentCategory_ = kNoCategory;
    double vatRate_ = 1.0;

    // --- Categories and picks ---
    int tabCount_ = 0;
    CategoryList sourcePicks_{};
    CategoryList targetPicks_{};
    int checkedMenuPosition_ = -1;
    Orientation layoutOrientation_ = Orientation::NotLaidOut;

    // --- Calculator and drawing ---
    CalculatorEngine calculator_;
    bool calculatorHidden_ = true;
    bool memoryIndicatorShown_ = false;
    layout::LayoutColours layoutColours_ = layout::layoutColoursFor(true);
    CurrencyRatesSource currencySource_;

    // --- Versions of the data files seen changing ---
    FileChangeWatch currencyFileWatch_;
    FileChangeWatch customFileWatch_;
    FileChangeWatch vatFileWatch_;
};

}  // namespace tallimer::app
