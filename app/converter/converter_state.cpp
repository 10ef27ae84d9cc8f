/*
 * Holds the conversion in hand without touching a window: the category, two unit indexes, the
 * value text, the VAT rate, the data tables and the picks remembered for each category. At start,
 * restore copies the stored picks and startConversion checks them against the loaded tables, so
 * the data has to be read before it; after that the user's picks change the state and convert
 * turns it into texts. Unit indexes are measured against listedUnits_, and one outside the list
 * becomes -1, while a remembered pick falls back to 0. When a data file is replaced, the old picks
 * are looked up by name in the new table before the old one is dropped.
 */
#include "app/converter/converter_state.h"

#include <algorithm>
#include <utility>

#include "core/conversion_engine.h"
#include "core/kept_pick.h"
#include "core/number_formatter.h"
#include "core/number_text.h"
#include "core/unit_catalogue.h"
#include "currency/currency_rates_view.h"

namespace tallimer::app {

namespace {

// Notes are shown with at most their first 254 characters.
constexpr std::size_t kMaxNoteChars = 254;

// A remembered unit index that no longer names a row (data files change, stored settings can
// be edited by hand) falls back to the first row rather than to an empty list.
int validIndex(int index, int count) {
    // With 9 rows, index 12 gives 0. With no rows the answer is also 0, which names nothing, so
    // callers still pass it through listed() to get -1.
    return index >= 0 && index < count ? index : 0;
}

bool isCategory(CategoryId id) {
    return id >= 0 && id < kCategoryCount;
}

std::size_t slotOf(CategoryId category) {
    // The cast would turn a negative id into a huge index, so kNoCategory has to be ruled out
    // before calling.
    return static_cast<std::size_t>(category);
}

}  // namespace

ConverterState::ConverterState(Settings preferences) : settings_{std::move(preferences)} {}

void ConverterState::releaseData() {
    currencyTable_.clear();
    customTable_.clear();
    vatList_.clear();
}

// Hides Currency while it has no data by moving it to the end of the tab order and offering one
// category fewer. The others keep their relative order and close the gap: with Currency at
// position 1, the category at 2 moves to 1. The order in the settings itself changes, so
// savedState reports it that way.
void ConverterState::offerCategories() {
    offeredCount_ = kCategoryCount;
    if (!currencyLoaded_) {
        CategoryList& order = settings_.tabOrder;
        const auto currency = std::find(order.begin(), order.end(), category::kCurrency);
        if (currency != order.end()) {
            std::rotate(currency, currency + 1, order.end());
        }
        offeredCount_ = kCategoryCount - 1;
    }
}

CategoryId ConverterState::categoryAt(int position) const {
    // The bound is the offered count and not the length of the order, so a Currency parked at the
    // end is not reachable. A picker with no selection (-1) gets kNoCategory too.
    if (position < 0 || position >= offeredCount_) {
        return kNoCategory;
    }
    return settings_.tabOrder[static_cast<std::size_t>(position)];
}

int ConverterState::positionOf(CategoryId category) const {
    // Searches only the offered positions, so a hidden Currency gives -1 and setConversion refuses
    // it.
    for (int position = 0; position < offeredCount_; ++position) {
        if (settings_.tabOrder[static_cast<std::size_t>(position)] == category) {
            return position;
        }
    }
    return -1;
}

int ConverterState::unitCount(CategoryId category) const {
    if (category == category::kCustom) {
        return customTable_.count();
    }
    if (category == category::kCurrency) {
        return currencyLoaded_ ? currencyTable_.rowCount() : 0;
    }
    return UnitCatalogue::unitCount(category);
}

// Names come in table order, so a row in a picker is the same index as source_ or target_. Custom
// lists the two sides of its entries, and one index names both; elsewhere the two pickers list the
// same names.
std::vector<std::wstring> ConverterState::listedUnitNames(bool source) const {
    const auto shown = [](std::wstring_view name) {
        return std::wstring(name.substr(0, std::min(name.size(), kMaxUnitNameChars)));
    };
    std::vector<std::wstring> names;
    if (category_ == category::kCustom) {
        for (int entry = 0; entry < customTable_.count(); ++entry) {
            names.push_back(source ? customTable_.sourceUnitOf(entry).str(kMaxUnitNameChars)
                                   : customTable_.destinationUnitOf(entry).str(kMaxUnitNameChars));
        }
    } else if (category_ == category::kCurrency) {
        if (currencyLoaded_) {
            for (const CurrencyRow& row : currencyTable_.rows()) {
                names.push_back(shown(row.name));
            }
        }
    } else {
        for (const UnitEntry& unit : UnitCatalogue::units(category_)) {
            names.push_back(shown(unit.name));
        }
    }
    return names;
}

std::wstring_view ConverterState::categoryLabel(int position) const {
    const CategoryId category = categoryAt(position);
    return settings_.preferences.shortLabels ? UnitCatalogue::categoryShortLabel(category)
                                             : UnitCatalogue::categoryName(category);
}

int ConverterState::listed(int index) const {
    return index >= 0 && index < listedUnits_ ? index : -1;
}

void ConverterState::chooseUnits(int source, int target) {
    // The count has to be renewed before the two indexes are checked. If it were still 40 from the
    // last category and the new one has 8 units, index 20 would pass.
    listedUnits_ = unitCount(category_);
    source_ = listed(source);
    target_ = listed(target);
}

bool ConverterState::setConversion(const ConversionChoice& choice) {
    const int position = positionOf(choice.category);
    if (position < 0) {
        return false;
    }
    const int count = unitCount(choice.category);
    const bool custom = choice.category == category::kCustom;
    // Everything is checked before the first change, so a refused choice leaves the state as it
    // was. A Custom choice must carry the same index twice, since one entry fixes both units.
    const auto isUnit = [count](int index) { return index >= 0 && index < count; };
    if (!isUnit(choice.sourceIndex) ||
        (custom ? choice.targetIndex != choice.sourceIndex : !isUnit(choice.targetIndex))) {
        return false;
    }
    // This comes first because it brings back the category's remembered units and resets the value
    // to "0"; done later, it would overwrite the picks and the text below.
    changeCategory(position);
    pickSource(choice.sourceIndex);
    if (!custom) {
        pickTarget(choice.targetIndex);
    }
    setValueText(choice.valueText);
    return true;
}

std::optional<ConversionTexts> ConverterState::convert() const {
    if (category_ == kNoCategory) {
        return std::nullopt;
    }
    const Settings& preferences = settings_.preferences;
    // The same limit cuts the text in savedState, so digits beyond it neither convert nor get
    // stored.
    const std::wstring_view value =
        std::wstring_view(valueText_).substr(0, std::min(valueText_.size(), kMaxLastConvChars));
    const CurrencyRatesSource rates(currencyTable_);
    ConversionData data;
    data.custom = &customTable_;
    data.currency = rates.view(currencyLoaded_);
    const ConversionOutput output = ConversionEngine::convertValue(
        category_, source_, target_, ConversionEngine::parseValue(value, preferences.useCommas),
        data);
    if (!output.hasOutput) {
        return std::nullopt;
    }
    ConversionTexts texts;
    texts.result = NumberFormatter::formatResult(output.value, category_, preferences.precision,
                                                 preferences.useCommas);
    if (category_ == category::kCurrency) {
        // VAT is added to the unrounded output, so the figure is rounded once and not built on the
        // rounded result above.
        texts.vatResult =
            NumberFormatter::formatResult(ConversionEngine::addVat(output.value, vatRate_),
                                          category_, preferences.precision, preferences.useCommas);
    }
    if (category_ == category::kCurrency && currencyLoaded_) {
        texts.note = ConversionEngine::currencyNote(currencyTable_.updatedText());
    } else {
        texts.note = output.note.substr(0, std::min(output.note.size(), kMaxNoteChars));
    }
    return texts;
}

bool ConverterState::changeCategory(int position) {
    const CategoryId category = categoryAt(position);
    if (category == kNoCategory) {
        return false;
    }
    category_ = category;
    const std::size_t slot = slotOf(category_);
    // Sets the unit count of the new category, which the checks below depend on, and clears the
    // units of the old one.
    chooseUnits(-1, -1);
    // The repaired pick is written back: a remembered 14 in a list of 10 becomes 0. If the list is
    // empty, listed() then makes the unit -1 while the slot keeps 0.
    sourcePicks_[slot] = validIndex(sourcePicks_[slot], listedUnits_);
    source_ = listed(sourcePicks_[slot]);
    if (category_ == category::kCustom) {
        pickSource(source_);  // the target follows the source entry
    } else {
        targetPicks_[slot] = validIndex(targetPicks_[slot], listedUnits_);
        target_ = listed(targetPicks_[slot]);
    }
    valueText_ = L"0";
    return true;
}

// Returns false only when Custom is showing with an empty table. An index outside the list leaves
// source_ at -1 but is remembered as 0, so the slot stays usable as an array row.
bool ConverterState::pickSource(int index) {
    source_ = listed(index);
    const int source = std::max(source_, 0);
    if (category_ == category::kCustom) {
        if (customTable_.count() == 0) {
            return false;
        }
        // A custom entry is a source and target pair, so the target takes the same index.
        target_ = listed(source);
        sourcePicks_[slotOf(category::kCustom)] = source;
    } else if (category_ != kNoCategory) {
        sourcePicks_[slotOf(category_)] = source;
    }
    return true;
}

bool ConverterState::pickTarget(int index) {
    target_ = listed(index);
    // Custom has no target pick of its own to remember, as it follows the source.
    if (category_ == category::kCustom || category_ == kNoCategory) {
        return false;
    }
    targetPicks_[slotOf(category_)] = std::max(target_, 0);
    return true;
}

// Item 0 is "No VAT", so item n stands for list entry n - 1: choice 3 reads entry 2. The rate is
// cleared first, which leaves no VAT when the entry has no value. The choice is written straight
// into the preferences and goes out with the next save.
void ConverterState::pickVat(int index) {
    int& choice = settings_.preferences.lastVat;
    choice = std::max(index, 0);
    vatRate_ = ConversionEngine::kNoVatRate;
    if (choice > 0) {
        if (const auto value = vatList_.valueAt(choice - 1)) {
            vatRate_ = readNumber(*value);
        }
    }
}

void ConverterState::setValueText(std::wstring_view text) {
    valueText_ = std::wstring(text);
}

bool ConverterState::swapUnits() {
    if (category_ == kNoCategory) {
        return false;
    }
    if (category_ == category::kCustom) {
        if (customTable_.count() != 0) {
            // Exchanging the indexes would do nothing here, since both are the same entry; the
            // reverse conversion is a separate entry, the partner.
            pickSource(CustomTable::partnerOf(std::max(source_, 0)));
        }
        return true;
    }
    // Both old values are needed after source_ is overwritten. With source 4 and no target (-1),
    // the swap gives source -1 and target 4, and remembers 0 and 4.
    const int source = source_;
    const int target = target_;
    source_ = listed(target);
    target_ = listed(source);
    sourcePicks_[slotOf(category_)] = std::max(target, 0);
    targetPicks_[slotOf(category_)] = std::max(source, 0);
    return true;
}

// Only copies: the indexes stay unchecked until startConversion or changeCategory measures them
// against the loaded data.
void ConverterState::restore(const StartupState& stored) {
    settings_.tabOrder = stored.tabOrder;
    sourcePicks_ = stored.sourcePicks;
    targetPicks_ = stored.targetPicks;
    lastConversion_ = stored.last;
    lastValueText_ = stored.lastConv;
}

void ConverterState::startConversion() {
    const int startupTab = settings_.preferences.startupTab;
    CategoryId category = 0;
    int source = 0;
    int target = 0;
    // The last conversion's units are used when the setting is -1 and also when it names the last
    // category. With startup tab 2, a last category of 2 brings back that conversion, while a last
    // category of 5 uses the picks remembered for 2.
    if (startupTab == -1 || startupTab == lastConversion_.category) {
        category = lastConversion_.category;
        source = lastConversion_.sourceIndex;
        target = lastConversion_.targetIndex;
    } else if (isCategory(startupTab)) {
        category = startupTab;
        source = sourcePicks_[slotOf(category)];
        target = targetPicks_[slotOf(category)];
    } else {
        category = startupTab;  // refused just below
    }
    // Catches a bad startup setting, a bad stored category and Currency without data alike; each
    // starts at the first unit of category 0.
    if (!isCategory(category) || (category == category::kCurrency && !currencyLoaded_)) {
        category = 0;
        source = 0;
        target = 0;
    }
    category_ = category;
    listedUnits_ = unitCount(category_);
    source = validIndex(source, listedUnits_);
    target = validIndex(target, listedUnits_);
    chooseUnits(source, category_ == category::kCustom ? source : target);
    sourcePicks_[slotOf(category_)] = source;
    targetPicks_[slotOf(category_)] = target;
    // The last value is kept whichever category was chosen. Going through changeCategory would
    // have reset it to "0".
    valueText_ = lastValueText_;
}

// Leaves the remembered picks alone; callers that want them changed set them themselves.
void ConverterState::listUnitsAgain(int source, int target) {
    chooseUnits(source, target);
}

int ConverterState::rememberedPick(CategoryId category, bool source) const {
    // For the category showing, the units in hand count; for another one, its slot does.
    if (category_ == category) {
        return std::max(source ? source_ : target_, 0);
    }
    return (source ? sourcePicks_ : targetPicks_)[slotOf(category)];
}

bool ConverterState::takeCurrencyTable(CurrencyTable fresh) {
    // A row is the same currency when it has the same name.
    const auto kept = [&](int pick) {
        const CurrencyRow* chosen = currencyTable_.rowAt(pick);
        return chosen == nullptr ? 0 : keptPick(pick, fresh.rowCount(), [&](int row) {
            return fresh.rows()[static_cast<std::size_t>(row)].name == chosen->name;
        });
    };
    // Both picks must be found before the move below, because the comparison reads the old table
    // and the fresh one side by side. A pick that names no row of the old table becomes row 0.
    const std::size_t slot = slotOf(category::kCurrency);
    sourcePicks_[slot] = kept(rememberedPick(category::kCurrency, true));
    targetPicks_[slot] = kept(rememberedPick(category::kCurrency, false));
    currencyTable_ = std::move(fresh);
    if (category_ != category::kCurrency || !currencyLoaded_) {
        return false;
    }
    listUnitsAgain(sourcePicks_[slot], targetPicks_[slot]);
    return true;
}

bool ConverterState::takeCustomTable(CustomTable fresh) {
    // An entry is the same conversion when it has the same units, in the same direction.
    const int pick = rememberedPick(category::kCustom, true);
    // The entry is held by value, so it does not depend on the table that is replaced below.
    const std::optional<CustomEntry> chosen = customTable_.entryAt(pick);
    const int kept = !chosen ? 0 : keptPick(pick, fresh.count(), [&](int entry) {
        return fresh.sourceUnitOf(entry).str() == chosen->sourceUnit &&
               fresh.destinationUnitOf(entry).str() == chosen->destinationUnit;
    });
    customTable_ = std::move(fresh);
    sourcePicks_[slotOf(category::kCustom)] = kept;
    // Unlike takeCurrencyTable, this does not list the units again. When it returns true the
    // caller has to do so, or listedUnits_ keeps the count of the old table.
    return category_ == category::kCustom;
}

void ConverterState::offerVatChoices() {
    vatChoices_.clear();
    for (int i = 0; i < vatList_.count(); ++i) {
        // These names are kept so that the choice can still be found by name after the list is
        // replaced.
        vatChoices_.emplace_back(*vatList_.nameAt(i));
    }
    int& choice = settings_.preferences.lastVat;
    // A choice equal to the count is valid because item 0 is "No VAT": with 3 entries, 0 to 3
    // stand and 4 falls back to 0.
    if (choice < 0 || choice > vatList_.count()) {
        choice = 0;
    }
    vatRate_ = ConversionEngine::kNoVatRate;
    if (choice > 0) {
        // The first entry of that name: the one a later edit of the list keeps.
        const auto name = vatList_.nameAt(choice - 1);
        const auto value = name ? vatList_.valueOf(*name) : std::nullopt;
        if (value) {
            vatRate_ = readNumber(*value);
        }
    }
}

void ConverterState::offerVatChoicesAfresh() {
    settings_.preferences.lastVat = 0;
    offerVatChoices();
}

// Call this after the list has been replaced and before offerVatChoices, which overwrites the old
// names this looks the choice up by.
void ConverterState::offerVatChoicesKeepingChoice() {
    // The choice was made among the names offered then, which the list may no longer hold.
    const int chosen = settings_.preferences.lastVat;
    const std::wstring name = chosen > 0 && chosen <= static_cast<int>(vatChoices_.size())
                                  ? vatChoices_[static_cast<std::size_t>(chosen - 1)]
                                  : std::wstring();
    // The search runs over picker items, one more than the entries, and its test rejects item 0,
    // so "No VAT" cannot be taken for a match by name.
    settings_.preferences.lastVat =
        chosen <= 0 ? 0 : keptPick(chosen, vatList_.count() + 1, [&](int item) {
            return item > 0 && vatList_.nameAt(item - 1) == name;
        });
    offerVatChoices();
}

ConversionState ConverterState::savedState() const {
    ConversionState state;
    state.tabOrder = settings_.tabOrder;
    state.sourcePicks = sourcePicks_;
    state.targetPicks = targetPicks_;
    state.category = category_;
    // Either unit may be -1 here; startConversion turns that into 0 when it is read back.
    state.sourceIndex = source_;
    state.targetIndex = target_;
    state.valueText = valueText_.substr(0, std::min(valueText_.size(), kMaxLastConvChars));
    return state;
}

}  // namespace tallimer::app
