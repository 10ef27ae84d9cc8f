/*
 * Turns parsed value parts and target requests into a finished answer, or into one that carries a
 * refusal. build settles the source value first, then either lists every unit or passes each
 * request to addTarget, which chooses between separate results and one mixed result. Texts are
 * formatted here with the settings, and noteOf picks the note for each target. A refusal is stored
 * in the answer itself, so the functions that add targets report failure by returning false.
 */
#include "query/answer_builder.h"

#include <algorithm>
#include <cmath>

#include "core/conversion_engine.h"
#include "query/all_units.h"
#include "query/display_text.h"
#include "query/mixed_units.h"

namespace tallimer {
namespace {

// The index is not checked; callers must pass one that lies within names.
const std::string& nameAt(const std::vector<std::string>& names, int index) {
    return names[static_cast<std::size_t>(index)];
}

// Only records the refusal; the caller has to return afterwards. Fields filled in earlier stay in
// the answer.
void refuse(QueryAnswer& answer, RefusalKind kind, std::string message) {
    answer.refusal.kind = kind;
    answer.refusal.say(std::move(message));
}

}  // namespace

AnswerBuilder::AnswerBuilder(const UnitDirectory& directory, const ConversionData& data,
                             const QuerySettings& settings)
    : directory_(directory), data_(data), settings_(settings) {}

// The category must be in the directory and parts must hold at least one element, because the
// lookup result and units.front() are used unchecked.
QueryAnswer AnswerBuilder::build(CategoryId category, std::span<const ValuePart> parts,
                                 std::span<const TargetRequest> targets) const {
    QueryAnswer answer;
    const DirectoryCategory& entry = *directory_.category(category);
    answer.category = category;
    answer.categoryName = entry.name;
    if (settings_.vatRate && category != category::kCurrency) {
        refuse(answer, RefusalKind::vatNotCurrency, "--vat applies to Currency conversions only");
        return answer;
    }
    if (parts.size() > 1 && !isMixableCategory(category)) {
        refuse(answer, RefusalKind::notMixable,
               "mixed units work in Length, Weight, Fluids and Volume only");
        return answer;
    }
    std::vector<int> units;
    std::vector<double> values;
    for (const ValuePart& part : parts) {
        units.push_back(part.unit);
        values.push_back(part.value);
        answer.sourceParts.push_back({part.value, nameAt(entry.unitNames, part.unit)});
    }
    answer.mixedSource = parts.size() > 1;
    answer.sourceIndex = units.front();
    answer.sourceName = nameAt(entry.unitNames, answer.sourceIndex);
    // A mixed source becomes a single number that is converted from units.front() from here on, so
    // the first part's unit is the source unit of the whole answer.
    answer.value = parts.size() == 1 ? values.front() : mixedSourceValue(category, units, values);
    // Tested after the parts are combined, so a total that overflows is refused as well as a
    // single value that is not finite.
    if (!std::isfinite(answer.value)) {
        refuse(answer, RefusalKind::notFinite,
               quotedName(shortestText(answer.value)) + " is not a finite number");
        return answer;
    }
    if (targets.empty()) {
        answer.everyUnit = true;
        for (AllUnitsRow& row : convertToAllUnits(entry, answer.sourceIndex, answer.value, data_)) {
            QueryTarget& target = answer.targets.emplace_back();
            // For Custom this index is the conversion's entry and the name is its destination
            // unit, since the rows come from convertToAllUnits.
            target.units = {row.index};
            target.unitName = std::move(row.unit);
            target.hasResult = row.result.hasOutput;
            target.value = row.result.value;
            if (target.hasResult) {
                target.resultText = formatResultDigits(target.value, category, settings_.precision,
                                                       settings_.useCommas, settings_.digits);
                if (settings_.vatRate) {
                    target.withVatText = formatResultDigits(
                        ConversionEngine::addVat(target.value, *settings_.vatRate), category,
                        settings_.precision, settings_.useCommas, settings_.digits);
                }
            }
            target.wideNote = noteOf(answer, row.result.note);
        }
        return answer;
    }
    for (const TargetRequest& target : targets) {
        if (!addTarget(answer, target)) {
            // One failed request empties the whole list: if the second of three fails, the first
            // result is dropped and the third is never tried, so a refused answer holds no partial
            // results.
            answer.targets.clear();
            return answer;
        }
    }
    return answer;
}

bool AnswerBuilder::addTarget(QueryAnswer& answer, const TargetRequest& target) const {
    const DirectoryCategory& entry = *directory_.category(answer.category);
    // Requested indices refer to the destination names where the category has them, otherwise to
    // the shared unit names.
    const std::vector<std::string>& names =
        entry.targetNames.empty() ? entry.unitNames : entry.targetNames;
    std::vector<int> units = target.units;
    // A joined request always asks for one mixed result, and ifTheyGoTogether does so only when
    // goTogether agrees. Otherwise two units give two separate targets.
    const bool mixes =
        target.mix == TargetRequest::Mix::joined ||
        (target.mix == TargetRequest::Mix::ifTheyGoTogether && goTogether(answer.category, units));
    // A single unit has nothing to mix with, so even a joined request for it takes the plain path.
    // An empty unit list adds no target and still succeeds.
    if (!mixes || units.size() == 1) {
        for (const int unit : units) {
            addSingle(answer, unit, nameAt(names, unit));
        }
        return true;
    }
    // Needed for joined requests, which get here without goTogether having been asked.
    if (!isMixableCategory(answer.category)) {
        refuse(answer, RefusalKind::notMixable,
               "mixed units work in Length, Weight, Fluids and Volume only");
        return false;
    }
    return addMixed(answer, std::move(units));
}

void AnswerBuilder::addSingle(QueryAnswer& answer, int unit, std::string name) const {
    // Custom converts by the conversion's entry alone.
    const int source = answer.category == category::kCustom ? unit : answer.sourceIndex;
    // The result is stored even when hasOutput is false, but the texts then stay empty, so readers
    // must check hasResult before using the value.
    const ConversionOutput output =
        ConversionEngine::convertValue(answer.category, source, unit, answer.value, data_);
    QueryTarget& target = answer.targets.emplace_back();
    target.units = {unit};
    target.unitName = std::move(name);
    target.hasResult = output.hasOutput;
    target.value = output.value;
    if (output.hasOutput) {
        target.resultText = formatResultDigits(output.value, answer.category, settings_.precision,
                                               settings_.useCommas, settings_.digits);
        if (settings_.vatRate) {
            target.withVatText = formatResultDigits(
                ConversionEngine::addVat(output.value, *settings_.vatRate), answer.category,
                settings_.precision, settings_.useCommas, settings_.digits);
        }
    }
    target.wideNote = noteOf(answer, output.note);
}

bool AnswerBuilder::addMixed(QueryAnswer& answer, std::vector<int> units) const {
    sortLargestFirst(answer.category, units);
    // adjacent_find compares neighbours only, so it relies on the sort above to bring repeated
    // units together.
    if (std::adjacent_find(units.begin(), units.end()) != units.end()) {
        refuse(answer, RefusalKind::notMixable, "a mixed result names a unit twice");
        return false;
    }
    const DirectoryCategory& entry = *directory_.category(answer.category);
    const std::string text =
        formatMixedUnits(answer.category, answer.sourceIndex, answer.value, units,
                         settings_.precision, settings_.useCommas, data_);
    // Empty text is how a failed split shows; it is tested before a target is added, so the
    // refusal leaves no half-filled entry.
    if (text.empty()) {
        refuse(answer, RefusalKind::notFinite, "the value is too large to split into units");
        return false;
    }
    // The numeric value is the whole amount in the last unit after sorting, not just the final
    // part: 5.5 feet split into feet and inches reads as 5 feet 6 inches, while value is 66.
    const ConversionOutput inLast = ConversionEngine::convertValue(
        answer.category, answer.sourceIndex, units.back(), answer.value, data_);
    QueryTarget& target = answer.targets.emplace_back();
    for (const int unit : units) {
        target.unitName += (target.unitName.empty() ? "" : ";") + nameAt(entry.unitNames, unit);
    }
    // Moved only after the loop and units.back() have read the list.
    target.units = std::move(units);
    target.hasResult = true;
    target.value = inLast.value;
    target.resultText = text;
    target.wideNote = noteOf(answer, inLast.note);
    return true;
}

// For Currency the note is built from the rates' update text and replaces the one the conversion
// returned; other categories keep theirs.
std::wstring AnswerBuilder::noteOf(const QueryAnswer& answer, const std::wstring& note) const {
    if (answer.category == category::kCurrency) {
        return ConversionEngine::currencyNote(data_.currency.updatedText);
    }
    return note;
}

}  // namespace tallimer
