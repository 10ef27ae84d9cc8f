#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/category_id.h"
#include "currency/currency_table.h"
#include "custom/custom_table.h"
#include "lists/name_value_list.h"
#include "settings/settings.h"
#include "settings/settings_lists.h"
#include "settings/settings_store.h"

namespace tallimer::app {

// Unit names are shown with at most their first 49 characters.
inline constexpr std::size_t kMaxUnitNameChars = 49;

// The settings-backed state of the converter, which the settings dialogs edit by reference:
// the stored preferences and the tab order in force. The screen applies the follow-ups after a
// dialog ends with OK.
struct ScreenSettings {
    Settings preferences;
    CategoryList tabOrder = builtInTabOrder();
};

// A whole conversion as the user would pick it: the category, the source and target units by
// their index in the category's rows, and the value text as typed. For Custom both indices name
// the same entry: its target unit follows the source.
struct ConversionChoice {
    CategoryId category = 0;
    int sourceIndex = 0;
    int targetIndex = 0;
    std::wstring valueText = L"0";
};

// The texts of a conversion exactly as the converter screen shows them.
struct ConversionTexts {
    std::wstring result;
    std::wstring vatResult;  // Currency only: the result with the chosen VAT
    std::wstring note;       // the target unit's note, the custom comment or the rates' date
};

// The converter without its screen: the categories offered, the category in hand with the units
// chosen in its two lists, the units last chosen in every category, the value text, the VAT
// choice and the pin, and the user's data it converts with (the custom conversions, the
// exchange rates, the VAT rates). The screen copies each user action into it and shows what it
// says; anything else (a typed query, a test) can set a conversion and read the result without
// a screen.
//
// A unit choice mirrors a drop-down list: -1 is "none", an index past the units listed is none.
class ConverterState {
  public:
    ConverterState() = default;
    explicit ConverterState(Settings preferences);

    // --- The data it reads, edited in place by the editors and read again from the files ---
    ScreenSettings& settings() { return settings_; }
    const ScreenSettings& settings() const { return settings_; }
    CustomTable& customTable() { return customTable_; }
    const CustomTable& customTable() const { return customTable_; }
    CurrencyTable& currencyTable() { return currencyTable_; }
    const CurrencyTable& currencyTable() const { return currencyTable_; }
    NameValueList& vatList() { return vatList_; }
    const NameValueList& vatList() const { return vatList_; }
    // Currency is offered only while its file is loaded.
    bool currencyLoaded() const { return currencyLoaded_; }
    void setCurrencyLoaded(bool loaded) { currencyLoaded_ = loaded; }
    // Frees every table (the screen is closing).
    void releaseData();

    // --- The categories offered, in tab order ---
    // Currency is left out while no currency data is loaded: it moves to the end of the order,
    // where it stays (and is saved) until the data comes back.
    void offerCategories();
    int offeredCount() const { return offeredCount_; }
    // The category at tab position `position`; kNoCategory outside the offered ones.
    CategoryId categoryAt(int position) const;
    // The tab's and the category list's label at `position`: the short label or the name, as
    // the settings choose.
    std::wstring_view categoryLabel(int position) const;
    // The tab position of `category`; -1 when it is not offered.
    int positionOf(CategoryId category) const;
    // The rows of a category: its catalogue units, custom entries or loaded currencies.
    int unitCount(CategoryId category) const;
    // The names the source or the target list shows for the category in hand, each at most
    // kMaxUnitNameChars long (a custom entry's source and destination units differ).
    std::vector<std::wstring> listedUnitNames(bool source) const;

    // --- The conversion in hand ---
    CategoryId category() const { return category_; }
    int source() const { return source_; }
    int target() const { return target_; }
    // Per category, the units last chosen (kept for the whole run and saved).
    const CategoryList& sourcePicks() const { return sourcePicks_; }
    const CategoryList& targetPicks() const { return targetPicks_; }
    // The source or target the category shows when chosen: the units in hand for the
    // category in hand, else the one remembered for it.
    int rememberedPick(CategoryId category, bool source) const;
    const std::wstring& valueText() const { return valueText_; }
    int vatChoice() const { return settings_.preferences.lastVat; }
    double vatRate() const { return vatRate_; }
    // The VAT picker's entries after "No VAT": the list's names when they were last offered.
    const std::vector<std::wstring>& vatChoices() const { return vatChoices_; }
    bool pinned() const { return settings_.preferences.isPinned; }
    void togglePin() { settings_.preferences.isPinned = !settings_.preferences.isPinned; }

    // The category, units and value of `choice` at once, with the same effects as the user's
    // picks: its tab chosen (the category's units listed), the units chosen and remembered, the
    // value typed. False, with nothing changed, when the category is not offered or an index
    // names no unit of it.
    [[nodiscard]] bool setConversion(const ConversionChoice& choice);

    // The result, VAT result and note of the conversion in hand; none when there is nothing to
    // convert (no category yet, a unit choice past the rows), and then the screen keeps the
    // texts it shows.
    std::optional<ConversionTexts> convert() const;

    // --- The user's picks, one a call, as the screen receives them ---
    // The category at tab position `position` becomes current: its units are listed, its
    // remembered units (the first row when they name none) chosen, and the value is "0".
    // False when `position` is no offered tab.
    bool changeCategory(int position);
    // The source list's choice; for Custom the target follows the same entry. False when there
    // is nothing to choose (an empty custom table): then nothing is converted.
    bool pickSource(int index);
    // The target list's choice; false for Custom (its target follows the source) and before a
    // category is chosen.
    bool pickTarget(int index);
    // The VAT picker's choice: 0 "No VAT", n the n-th VAT entry.
    void pickVat(int index);
    void setValueText(std::wstring_view text);
    // Swap Units: the two units exchange places; for Custom the entry's reverse is chosen.
    // False before a category is chosen.
    bool swapUnits();

    // --- Start-up ---
    // The stored tab order and picks, and where the last run ended.
    void restore(const StartupState& stored);
    // Chooses the starting conversion: the last one (or the start-up category's remembered
    // units), category 0 when that is no category or Currency without its data; the value is
    // the last value text.
    void startConversion();

    // --- The user's data read again ---
    // The units listed again (a table was read anew) with `source` and `target` chosen; the
    // remembered picks stay.
    void listUnitsAgain(int source, int target);
    // A changed currency file read in: the chosen currencies stay chosen by name (the first row
    // when gone). True when Currency is showing with its data, so the lists need filling again.
    bool takeCurrencyTable(CurrencyTable fresh);
    // A changed custom file read in: the chosen entry stays chosen by its units. True when
    // Custom is showing.
    bool takeCustomTable(CustomTable fresh);
    // The VAT entries offered again from the list: "No VAT" chosen.
    void offerVatChoicesAfresh();
    // The VAT entries offered again from the list as it is now, keeping the chosen name where
    // it is still there ("No VAT" otherwise).
    void offerVatChoicesKeepingChoice();
    // The VAT entries offered from the list, the stored choice kept when it names one.
    void offerVatChoices();

    // What the settings store keeps of the converter for the next start.
    ConversionState savedState() const;

  private:
    void chooseUnits(int source, int target);
    int listed(int index) const;

    ScreenSettings settings_;
    CustomTable customTable_;
    CurrencyTable currencyTable_;
    bool currencyLoaded_ = false;
    NameValueList vatList_;

    int offeredCount_ = 0;
    CategoryId category_ = kNoCategory;
    int listedUnits_ = 0;  // the rows listed for the category in hand
    int source_ = -1;
    int target_ = -1;
    CategoryList sourcePicks_{};
    CategoryList targetPicks_{};
    std::wstring valueText_ = L"0";
    std::vector<std::wstring> vatChoices_;
    double vatRate_ = 1.0;
    LastConversion lastConversion_;
    std::wstring lastValueText_ = L"0";
};

}  // namespace tallimer::app
