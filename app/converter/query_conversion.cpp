/*
 * Turns a typed query into a category, two unit indices and a value text, or into a refusal line.
 * The query engine does the reading, over a unit directory and data put together from the
 * converter's state on each call, so edited custom units and reloaded rates count at once. The
 * state is only read: the conversion is handed back, not applied.
 */
#include "app/converter/query_conversion.h"

#include "currency/currency_rates_view.h"
#include "query/display_text.h"
#include "query/query_engine.h"
#include "query/result_digits.h"
#include "query/user_units.h"
#include "storage/text_codec.h"

namespace tallimer::app {
namespace {

// The category's target as the screen last had it, where the query names none.
int lastTarget(const ConverterState& state, CategoryId category) {
    // The remembered index can be -1 or lie past the rows of a table that has since shrunk; both
    // fall back to row 0.
    const int target = state.rememberedPick(category, false);
    return target >= 0 && target < state.unitCount(category) ? target : 0;
}

QueryConversion refused(std::string_view query, const std::string& why) {
    QueryConversion conversion;
    conversion.refusal = decodeText("Cannot open " + quotedName(query) + ": " + why);
    return conversion;
}

}  // namespace

QueryConversion conversionForQuery(const ConverterState& state, std::string_view query) {
    // The limit counts bytes, not characters: 512 are still read, 513 are refused.
    if (query.size() > kMaxOpenedQueryBytes) {
        QueryConversion conversion;
        conversion.refusal = L"Cannot open the query: it is longer than " +
                             std::to_wstring(kMaxOpenedQueryBytes) + L" bytes.";
        return conversion;
    }
    UnitDirectory directory = builtInUnitDirectory();
    setCustomUnits(directory, state.customTable());
    // Without loaded currency data a null table is passed, and the rates view below is told the
    // same, so units and rates agree.
    setCurrencyUnits(directory, state.currencyLoaded() ? &state.currencyTable() : nullptr);
    const CurrencyRatesSource rates(state.currencyTable());
    ConversionData data;
    data.custom = &state.customTable();
    data.currency = rates.view(state.currencyLoaded());
    QuerySettings settings;
    settings.useCommas = state.settings().preferences.useCommas;

    const QueryAnswer answer = QueryEngine(directory, data).answerText(query, settings);
    if (!answer.ok()) {
        return refused(query, answer.refusal.summary());
    }
    // The engine can answer for a category that has no tab at the moment, and such an answer is
    // refused here.
    if (state.positionOf(answer.category) < 0) {
        return refused(query, answer.categoryName + " is not shown");
    }
    ConversionChoice choice;
    choice.category = answer.category;
    choice.sourceIndex = answer.sourceIndex;
    const bool custom = answer.category == category::kCustom;
    // Custom is kept out of this branch because its target names the entry itself, so a remembered
    // one could pick the wrong conversion.
    if (answer.everyUnit && !custom) {
        choice.targetIndex = lastTarget(state, answer.category);
    } else if (!answer.targets.empty() && !answer.targets.front().units.empty()) {
        // Both lists were tested for emptiness above, which front() requires.
        choice.targetIndex = answer.targets.front().units.front();
    } else {
        return refused(query, "it names no unit to convert to");
    }
    if (custom) {
        // A custom conversion is one entry: the target follows the source.
        choice.sourceIndex = choice.targetIndex;
    }
    choice.valueText = decodeText(shortestText(answer.value));
    return QueryConversion{choice, {}};
}

}  // namespace tallimer::app
