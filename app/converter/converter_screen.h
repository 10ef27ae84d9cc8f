#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/common/settings_save_notice.h"
#include "app/converter/command_table.h"
#include "app/converter/converter_state.h"
#include "app/converter/layout_colours.h"
#include "app/converter/orientation.h"
#include "app/converter/screen_layout.h"
#include "app/dialogs/tabs_shown.h"
#include "app/tools/tool_table.h"
#include "calculator/calculator_engine.h"
#include "currency/update/connection_request.h"
#include "currency/update/phonebook.h"
#include "platform/dialog_handler.h"
#include "platform/platform.h"
#include "settings/settings_store.h"
#include "storage/file_result.h"
#include "storage/file_stamp.h"

namespace tallimer::app {

// The main screen (dialog 154): category tabs, the two unit pickers with the value box and the
// result, the note, the Currency VAT line, and the calculator beside them. What it converts is
// its ConverterState: every user action is copied into it and the screen shows what it says.
// The dialogs and editors its commands open receive the settings record or a table of the
// state by reference; the screen applies the follow-ups after they close.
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
    // A later start's query (`tallimer "10 km to mi"`): opened as at start-up.
    void onQueryHandedOver(platform::Dialog& dialog, std::string_view query) override;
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

    // Before the screen runs: the query it opens at once it shows (`tallimer "10 km to mi"`),
    // its conversion as if the user had picked it; a query that reads as no conversion leaves
    // the starting conversion and says why in the note. Empty: none.
    void startAtQuery(std::string query) { startQuery_ = std::move(query); }

    // The converter the screen shows: its category, units, value and data.
    const ConverterState& state() const { return state_; }
    // The category, units and value of `choice` at once, shown as if the user had picked them
    // (ConverterState::setConversion); false, with nothing changed, for a choice the user could
    // not make or before the screen shows.
    [[nodiscard]] bool setConversion(const ConversionChoice& choice);

    // The command table (command_table.cpp): one row for every command of the menus, the
    // toolbar and the screen's buttons but the calculator keys, the Conversions menu items and
    // the tools (tool_table.h).
    static std::span<const CommandRow> commandRows();

  private:
    // --- Start-up ---
    void createScreenMenuBar();
    void chooseStartingConversion();
    // The conversion a typed query reads as, shown as if picked; or why not, in the note.
    void openAtQuery(std::string_view query);

    // --- The user's actions, copied into the converter; the screen shown from it ---
    void selectTabPosition(int position);
    void onSourcePicked(int index);
    void onTargetPicked(int index);
    void onVatPicked(int index);
    void onValueTyped();
    // The value box shows `text`; the box reports the change, which converts it.
    void showValueText(std::wstring_view text);

    // --- Showing the converter ---
    // Fills the tabs and the category drop-down with the categories offered. With selectFirst
    // the first one becomes current.
    void buildTabs(bool selectFirst);
    // The category at tab position `position` becomes current, its units are listed and the
    // value box is reset to "0".
    void changeCategory(int position);
    // Shows the result, the VAT line and the note of the conversion in hand.
    void refreshConversion();
    void fillUnitPickers();
    // The unit pickers' choices as the converter has them, and Custom's target name.
    void showChosenUnits();
    void showCategoryControls();
    void fillVatPicker();
    // The Currency pickers filled again from the table, the given rows chosen (Currency
    // showing, with its data loaded).
    void refillCurrencyPickers(int source, int target);
    // The Custom pickers filled again from the table, entry `source` chosen and its target
    // shown (Custom showing).
    void refillCustomPickers(int source);
    // The VAT picker filled again from the list, keeping the chosen entry where its name is
    // still there ("No VAT" otherwise), and the conversion shown with its rate.
    void refillVatPickerKeepingChoice();
    int noteControl() const;
    bool customTableEmpty() const { return state_.customTable().count() == 0; }

    // --- Commands: each a row of the command table ---
    // Carries out command `id`: a calculator key, a Conversions menu item (501 + tab position,
    // only for shown tabs), a tool or the table's row. A command with none of these does nothing.
    void runCommand(int id);
    void openTool(const ToolRow& tool, int id);
    void showNote();
    void hideKeypad();
    void showKeypad();
    void exitProgram();
    void swapUnits();
    void showAbout();
    void launchHelp();
    void decimalToFraction();
    void editGeneralSettings();
    void editTabOrder();
    void editUpdateSettings();
    // Update Currency Conversions: fetches the currency file the way the connection setting
    // says, installs it and shows the outcome in the note (and a message box on failure).
    void updateCurrencyFile();
    // The three editors with the screen's follow-ups: the tables read again after changes
    // (saved or discarded), the pickers refilled.
    void editCustomConversions();
    void editCurrencyConversions();
    void editVatValues();
    // Clipboard: every command that opens it closes it again on every path.
    void copyCalculatorDisplay();
    void copyResult();
    void copyConversionSummary();
    // The result's own menu: the result as shown (without VAT in Currency), and followed by
    // the unit it is in ("6.21371 Miles").
    void copyResultAlone();
    void copyResultWithUnit();
    void pasteIntoCalculator();
    void pasteIntoValueBox();

    // --- Clipboard ---
    bool openClipboardWithRetry();
    void copyToClipboard(const std::optional<std::wstring>& text);
    std::optional<std::wstring> conversionSummary() const;

    // --- The calculator keypad ---
    // Carries out calculator key `id` (a digit, operator, memory or clear key, an image key or
    // the pin) with its focus, memory indicator and display work; false when `id` is no key.
    bool pressCalculatorKey(int id);
    // The keyboard focus goes back to the display, so no key keeps the default-button frame.
    void returnFocusToDisplay();
    // Shows the calculator's value on the display (and, while pinned, in the value box).
    void refreshCalculatorDisplay();
    // The number a text begins with, rounded to `precision` decimals, into the calculator.
    void loadNumberIntoCalculator(std::wstring_view text);
    void showMemoryIndicator(bool shown);
    void transferOutputToCalculator();

    // --- Settings ---
    // Writes the settings and the converter's state to the store; a failure when nothing was
    // saved.
    FileResult saveSettings();
    // Tells the user of a save during the session that failed (once for each new failure).
    void reportSettingsSave(const FileResult& saved);
    // After General Settings ends with OK: the look's colours, the settings saved, the tabs
    // rebuilt (the first one current), the calculator display and an unpinned value box in the
    // new grouping, the conversion, and the screen laid out in the chosen look.
    void applyGeneralSettings();
    // What the settings dialogs are told of the tabs: how many show, and whether Currency does.
    TabsShown tabsShown() const;

    // --- The data files ---
    // Reads the custom and currency files again (with the wait cursor and the currency
    // message), as at start-up.
    void loadCustomTable();
    bool loadCurrencyTable();
    // Data files changed by other programs: read again while the screen is on top, keeping the
    // user's units where they are still there. A file that cannot be read (half written, gone)
    // leaves the data in hand as it is.
    void watchDataFiles();
    void takeNewCurrencyFile();
    void takeNewCustomFile();
    void takeNewVatFile();

    // --- Layout and drawing ---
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
    layout::ScreenLayoutState layoutState() const;
    // The keypad is folded away: only ever on a square screen.
    bool keypadFolded() const;

    // --- Conversions menu (the old menu bar only) ---
    void rebuildConversionsMenu();
    void checkCurrentCategoryInMenu();

    platform::Platform& platform_;
    SettingsStore& store_;
    ConverterState state_;
    std::string startQuery_;
    SettingsSaveNotice saveNotice_;
    FileResult finalSave_ = FileResult::success();
    platform::Dialog* dialog_ = nullptr;

    // --- Set up at start ---
    int osMajorVersion_ = 0;
    bool colourDisplay_ = true;
    platform::FontSpec calculatorFont_;
    std::shared_ptr<ConnectivityProbe> connectivityProbe_;
    std::shared_ptr<Phonebook> phonebook_;
    std::unique_ptr<ConnectionRequest> connectionRequest_;  // made at the first update
    platform::MenuBar* menuBar_ = nullptr;                  // owned by the dialog
    platform::Menu* conversionsMenu_ = nullptr;             // only with the old menu bar
    int checkedMenuPosition_ = -1;
    Orientation layoutOrientation_ = Orientation::NotLaidOut;

    // --- Calculator and drawing ---
    CalculatorEngine calculator_;
    bool calculatorHidden_ = true;
    bool memoryIndicatorShown_ = false;
    layout::LayoutColours layoutColours_ = layout::layoutColoursFor(true);

    // --- Versions of the data files seen changing ---
    FileChangeWatch currencyFileWatch_;
    FileChangeWatch customFileWatch_;
    FileChangeWatch vatFileWatch_;
};

}  // namespace tallimer::app
