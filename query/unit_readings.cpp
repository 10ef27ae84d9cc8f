/*
 * Works out which units a typed phrase can mean, category by category. A fresh reading collects
 * candidates from the alias table, the built-in names and the currency rows, and passes each
 * through offer, which keeps only the best-scoring units of a category. read stores the outcome
 * per phrase, and isKnown builds on it, adding the custom names that readings leave out. The
 * reader holds references to the directory and the currency index, so both must outlive it.
 */
#include "query/unit_readings.h"

#include <algorithm>

#include "query/alias_index.h"
#include "query/builtin_names.h"
#include "query/name_match.h"

namespace tallimer {
namespace {

// The result points into readings, so it must not be used after an offer that adds a category,
// which may move the elements.
CategoryReading* readingIn(std::vector<CategoryReading>& readings, CategoryId category) {
    for (CategoryReading& reading : readings) {
        if (reading.category == category) {
            return &reading;
        }
    }
    return nullptr;
}

// Keeps the better of what a category already has and one more unit at score.
void offer(std::vector<CategoryReading>& readings, CategoryId category, int score,
           UnitChoice unit) {
    CategoryReading* reading = readingIn(readings, category);
    if (reading == nullptr) {
        readings.push_back({category, score, {unit}, -1});
        return;
    }
    // A better score discards the units collected so far: after unit 4 at score 1, unit 7 at score
    // 0 leaves just unit 7, and a later offer at score 3 changes nothing.
    if (score < reading->score) {
        *reading = {category, score, {unit}, -1};
        return;
    }
    // One unit can arrive twice at the same score, through two aliases for instance. It must count
    // once, or the phrase would seem to have several meanings. The variant offered first stays.
    const bool known = std::any_of(reading->units.begin(), reading->units.end(),
                                   [&](const UnitChoice& u) { return u.index == unit.index; });
    if (score == reading->score && !known) {
        reading->units.push_back(unit);
    }
}

void offerNames(std::vector<CategoryReading>& readings, const DirectoryCategory& category,
                std::string_view phrase) {
    const NameMatch match = matchUnitName(category.unitNames, phrase);
    if (match.kind == NameMatch::Kind::none) {
        return;
    }
    const int score = match.kind == NameMatch::Kind::exact ? kExactNameScore : kPrefixScore;
    for (const int index : match.indices) {
        offer(readings, category.id, score, {index, unitVariant(category.id, index)});
    }
}

}  // namespace

UnitReader::UnitReader(const UnitDirectory& directory, CategoryId onlyCategory,
                       std::optional<CurrencyRowIndex>& currencyIndex)
    : directory_(directory), onlyCategory_(onlyCategory), currencyIndex_(currencyIndex) {}

const std::vector<CategoryReading>& UnitReader::read(std::string_view phrase) const {
    for (const ReadPhrase& known : read_) {
        if (known.phrase == phrase) {
            return known.readings;
        }
    }
    // References returned earlier must survive this. Adding at the end of a deque leaves its
    // existing elements in place, where a vector could move them.
    read_.push_back({std::string(phrase), readAfresh(phrase)});
    return read_.back().readings;
}

std::vector<CategoryReading> UnitReader::readAfresh(std::string_view phrase) const {
    std::vector<CategoryReading> readings;
    const std::string folded = foldCase(phrase);
    std::vector<AliasReading> aliases;
    findAliases(phrase, folded, aliases);
    for (const AliasReading& alias : aliases) {
        if (inScope(alias.category)) {
            offer(readings, alias.category, alias.secondary ? kSecondaryScore : kAliasScore,
                  {alias.index, alias.variant});
        }
    }
    std::vector<BuiltInMatch> names;
    matchBuiltInNames(folded, names);
    for (const BuiltInMatch& name : names) {
        if (inScope(name.category)) {
            offer(readings, name.category, name.exact ? kExactNameScore : kPrefixScore,
                  {name.index, unitVariant(name.category, name.index)});
        }
    }
    if (inScope(category::kCurrency)) {
        readCurrency(phrase, readings);
    }
    // A name the alias table gives several units of one category on purpose.
    for (CategoryReading& reading : readings) {
        // Units that merely share a beginning are left without a default, as the phrase was not
        // listed for them.
        if (reading.units.size() > 1 && reading.score != kPrefixScore) {
            // The lower bound turns any negative answer into -1, the one value that stands for no
            // default.
            reading.defaultIndex = std::max(-1, listedDefault(folded, reading.category));
        }
    }
    return readings;
}

// Tries full names first, then codes, symbols and reduced names. A hit of the second kind scores 1
// and so replaces names that were only begun, at 3.
void UnitReader::readCurrency(std::string_view phrase, std::vector<CategoryReading>& out) const {
    const DirectoryCategory* currency = directory_.category(category::kCurrency);
    if (currency == nullptr || currency->unitNames.empty()) {
        return;
    }
    offerNames(out, *currency, phrase);
    const CategoryReading* byName = readingIn(out, category::kCurrency);
    // Nothing found below could beat an exact name, so the code lookup is spared.
    if (byName != nullptr && byName->score == kExactNameScore) {
        return;
    }
    // A code, a symbol or the name a currency goes by.
    const std::string reduced = normalizeCurrencyName(phrase);
    const TypedCurrency typed = typedCurrencyCodes(phrase, reduced);
    std::vector<int> rows = currencyIndex().rowsWithCodes(typed.codes);
    const int named = currencyIndex().rowWithReducedName(reduced);
    if (named >= 0 && std::find(rows.begin(), rows.end(), named) == rows.end()) {
        // A row found only by its reduced name goes to the front, where the cut to one row below
        // keeps it.
        rows.insert(rows.begin(), named);
    }
    if (rows.empty()) {
        return;
    }
    // One row is enough when the first code is the default or a reduced name matched: rows 3 and 9
    // shrink to 3. Otherwise all stay, for the query to tell apart.
    if (typed.defaultFirst || named >= 0) {
        rows.resize(1);
    }
    for (const int row : rows) {
        offer(out, category::kCurrency, kAliasScore, {row, UnitVariant::neutral});
    }
}

const CurrencyRowIndex& UnitReader::currencyIndex() const {
    // An index already in the caller's optional is used as it is, so the caller must reset it when
    // the currency names change. Filling it needs a Currency category in the directory, which
    // readCurrency has checked by then.
    if (!currencyIndex_) {
        currencyIndex_.emplace(directory_.category(category::kCurrency)->unitNames);
    }
    return *currencyIndex_;
}

bool UnitReader::isKnown(std::string_view phrase) const {
    if (!read(phrase).empty()) {
        return true;
    }
    const DirectoryCategory* custom = directory_.category(category::kCustom);
    if (custom == nullptr || !inScope(category::kCustom)) {
        return false;
    }
    // Either side of a conversion will do, and the beginning of a name counts as well.
    return matchUnitName(custom->unitNames, phrase).kind != NameMatch::Kind::none ||
           matchUnitName(custom->targetNames, phrase).kind != NameMatch::Kind::none;
}

}  // namespace tallimer
