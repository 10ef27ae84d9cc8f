/*
 * Decides which category and which units a parsed query means, or explains why that cannot be
 * settled. The phrases become a flat list of segments, source parts first and then targets, and
 * each category in scope that can take them is turned into an outcome whose units follow that same
 * order. The lowest score among the viable outcomes wins, and its units are cut back into source
 * parts and target groups by walking the query in the same order. A tie or the lack of a viable
 * outcome goes to the describing methods, which write the refusal into the shared result. That
 * result is built up in place, so one Chooser serves one run.
 */
#include "query/unit_choice.h"

#include <algorithm>
#include <string>

#include "query/alias_index.h"
#include "query/display_text.h"
#include "query/name_match.h"
#include "query/paired_units.h"
#include "query/unit_suggestions.h"

namespace tallimer {
namespace {

constexpr std::size_t kMaxSuggestedNames = 3;

// One phrase with its readings, where an empty list means the reader knows no such name. The
// phrase is pointed to, not copied, so the query shape must outlive the segment.
struct Segment {
    const QueryPhrase* phrase = nullptr;
    std::vector<CategoryReading> readings;

    const CategoryReading* in(CategoryId category) const {
        for (const CategoryReading& reading : readings) {
            if (reading.category == category) {
                return &reading;
            }
        }
        return nullptr;
    }
};

// How the query reads in one category.
struct Outcome {
    CategoryId category = kNoCategory;
    bool complete = false;  // every phrase names something there
    // Lower is better; the parts of all phrases are added up, and in Custom an exact match adds 0.
    int score = 0;
    std::vector<int> units;              // per segment; -1 where it stays ambiguous
    std::vector<std::size_t> ambiguous;  // the segments that do
    PairedMatch failedPair;              // Custom: the first target no conversion fits
    std::string failedTarget;

    // Outcomes that fail this never compete in run, but they are kept because the refusal is
    // worded from them.
    bool viable() const { return complete && ambiguous.empty(); }
};

// The order of the two does not matter. Three units that include a US and a British one are not a
// pair, so evaluate falls back to the default index for them.
bool isUsBritishPair(const std::vector<UnitChoice>& units) {
    return units.size() == 2 && units[0].variant != units[1].variant &&
           units[0].variant != UnitVariant::neutral && units[1].variant != UnitVariant::neutral;
}

class Chooser {
  public:
    Chooser(const QueryShape& shape, const UnitReader& reader, bool british, bool suggestNames)
        : shape_(shape),
          reader_(reader),
          directory_(reader.directory()),
          british_(british),
          suggestNames_(suggestNames) {
        // This order is relied on later: evaluateCustom takes segment 0 as the source, and chosen
        // hands the units out again in the same sequence. Two source parts and groups of one and
        // two targets give segments 0-1, 2 and 3-4.
        for (const SourcePart& part : shape.source) {
            addSegment(part.unit);
        }
        for (const TargetGroup& group : shape.targets) {
            for (const QueryPhrase& phrase : group.units) {
                addSegment(phrase);
            }
        }
    }

    UnitsChosen run() {
        std::vector<Outcome> outcomes;
        outcomes.reserve(directory_.categories.size());
        for (const DirectoryCategory& category : directory_.categories) {
            if (!reader_.inScope(category.id)) {
                continue;
            }
            // Pushed even when nothing matched, because describeFailure reads the first outcome
            // when the query is limited to such a category. The segments are not consulted here,
            // since evaluateCustom matches the conversion names itself.
            if (pairsUnits(category)) {
                outcomes.push_back(evaluateCustom(category));
            } else if (std::all_of(segments_.begin(), segments_.end(), [&](const Segment& s) {
                           return s.in(category.id) != nullptr;
                       })) {
                outcomes.push_back(evaluate(category.id));
            }
        }
        // These point into outcomes, so they are collected only after that vector has stopped
        // growing.
        std::vector<const Outcome*> best;
        for (const Outcome& outcome : outcomes) {
            if (!outcome.viable()) {
                continue;
            }
            // With scores 2, 1, 1 the first is kept, the second clears it and takes its place, and
            // the third joins as a tie. A higher score than the current best passes both tests
            // untouched.
            if (!best.empty() && outcome.score < best.front()->score) {
                best.clear();
            }
            if (best.empty() || outcome.score == best.front()->score) {
                best.push_back(&outcome);
            }
        }
        if (best.size() == 1) {
            return chosen(*best.front());
        }
        if (best.size() > 1) {
            describeTie(best);
        } else {
            describeFailure(outcomes);
        }
        return result_;
    }

  private:
    void addSegment(const QueryPhrase& phrase) {
        segments_.push_back({&phrase, reader_.read(phrase.text)});
    }

    // Neither the category nor the index is checked: the category must be in the directory and the
    // index settled, as -1 would turn into a huge position.
    std::string unitName(CategoryId category, int index) const {
        return directory_.category(category)->unitNames[static_cast<std::size_t>(index)];
    }

    // Custom with conversions loaded: a target follows from its source.
    static bool pairsUnits(const DirectoryCategory& category) {
        return !category.targetNames.empty();
    }

    // Works in two passes, because a British unit in a late phrase changes how a shared name in an
    // earlier one is read. The first pass collects readings and score, the second settles one unit
    // per phrase.
    Outcome evaluate(CategoryId category) const {
        Outcome outcome;
        outcome.category = category;
        std::vector<const CategoryReading*> readings;
        for (const Segment& segment : segments_) {
            const CategoryReading* reading = segment.in(category);
            if (reading == nullptr) {
                return outcome;
            }
            readings.push_back(reading);
            outcome.score += reading->score;
        }
        outcome.complete = true;
        // A unit that is British by itself makes the shared names British too.
        bool britishContext = british_;
        // Only a reading with a single unit counts here. If one phrase reads as US unit 3 or
        // British unit 7 and another names just a British unit, the first becomes 7; otherwise it
        // is 3.
        for (const CategoryReading* reading : readings) {
            britishContext = britishContext || (reading->units.size() == 1 &&
                                                reading->units[0].variant == UnitVariant::british);
        }
        for (std::size_t i = 0; i < readings.size(); ++i) {
            const std::vector<UnitChoice>& units = readings[i]->units;
            int unit = -1;
            if (units.size() == 1) {
                unit = units[0].index;
            } else if (isUsBritishPair(units)) {
                const UnitVariant wanted = britishContext ? UnitVariant::british : UnitVariant::us;
                unit = units[0].variant == wanted ? units[0].index : units[1].index;
            } else if (readings[i]->defaultIndex >= 0) {
                unit = readings[i]->defaultIndex;
            } else {
                // The unit stays -1 and is still pushed below, which keeps units in step with the
                // segments.
                outcome.ambiguous.push_back(i);
            }
            outcome.units.push_back(unit);
        }
        return outcome;
    }

    // Custom: the source names the source unit and each target the destination unit of one
    // conversion, matched by the names alone (exactly, or by their start).
    Outcome evaluateCustom(const DirectoryCategory& category) const {
        Outcome outcome;
        outcome.category = category.id;
        // A mixed source has no single name to match against a conversion, so the outcome stays
        // incomplete.
        if (shape_.source.size() != 1) {
            return outcome;
        }
        const std::string& from = shape_.source.front().unit.text;
        if (shape_.targets.empty()) {
            const NameMatch match = matchUnitName(category.unitNames, from);
            if (match.kind == NameMatch::Kind::none) {
                return outcome;
            }
            outcome.complete = true;
            if (!match.isUnique()) {
                // Units is left empty here, unlike in evaluate. Nothing reads it, since an outcome
                // with an ambiguous segment is not viable.
                outcome.ambiguous.push_back(0);
                return outcome;
            }
            outcome.score = match.kind == NameMatch::Kind::exact ? 0 : kPrefixScore;
            outcome.units.push_back(match.indices.front());
            return outcome;
        }
        for (std::size_t i = 1; i < segments_.size(); ++i) {
            const std::string& to = segments_[i].phrase->text;
            const PairedMatch pair = matchPairedUnits(category, from, to);
            // The first target that fails ends the evaluation. The failed match is kept so that
            // describeCustomFailure can tell a known source without a fitting target from an
            // unknown source.
            if (!pair.isUnique()) {
                outcome.failedPair = pair;
                outcome.failedTarget = to;
                return outcome;
            }
            // The source is matched again for each target, so its part counts once per target: a
            // source matched by its start with two exact targets costs twice kPrefixScore.
            outcome.score +=
                (pair.fromExact ? 0 : kPrefixScore) + (pair.toExact ? 0 : kPrefixScore);
            outcome.units.push_back(pair.entries.front());
        }
        // Each target has added the entry of its conversion, and the source slot is still missing.
        // Entries 4 and 9 become 4, 4, 9, so the source is taken from the first target's
        // conversion and units lines up with the segments again.
        outcome.units.insert(outcome.units.begin(), outcome.units.front());
        outcome.complete = true;
        return outcome;
    }

    // Needs a viable outcome with one unit per segment. A single running position goes through the
    // source parts and then the groups, so it must follow the order in which the constructor added
    // them.
    UnitsChosen chosen(const Outcome& outcome) {
        result_.ok = true;
        ChosenUnits& units = result_.units;
        units.category = outcome.category;
        std::size_t next = 0;
        for (std::size_t i = 0; i < shape_.source.size(); ++i) {
            units.source.push_back(outcome.units[next++]);
        }
        for (const TargetGroup& group : shape_.targets) {
            std::vector<int>& target = units.targets.emplace_back();
            for (std::size_t i = 0; i < group.units.size(); ++i) {
                target.push_back(outcome.units[next++]);
            }
        }
        return result_;
    }

    std::string quotedPhrases() const {
        std::string names;
        for (std::size_t i = 0; i < segments_.size(); ++i) {
            // The first position is tested before the last, so a lone phrase gets no separator.
            // Three phrases read as one, two and three joined by a comma and then "and".
            names += i == 0 ? "" : i + 1 == segments_.size() ? " and " : ", ";
            names += quotedName(segments_[i].phrase->text);
        }
        return names;
    }

    // Starts with a space so that it can be appended straight to a name, and is empty when the
    // query is not limited to one category.
    std::string scope() const {
        const DirectoryCategory* only = directory_.category(reader_.onlyCategory());
        return only != nullptr ? " in " + only->name : std::string();
    }

    // Adds the unit twice: as a line of text with control characters escaped, and as a candidate
    // that keeps the name as it is in the directory.
    void listUnit(CategoryId category, int index, std::string_view indent = "  ") {
        const DirectoryCategory& entry = *directory_.category(category);
        result_.refusal.list(std::string(indent) + escapeControls(unitName(category, index)) +
                             " (" + entry.name + ")");
        result_.refusal.candidates.push_back({unitName(category, index), entry.name, {}});
    }

    // The tied outcomes are viable, so each has a settled unit for every phrase. With one phrase
    // the choice is between units; with more it is between whole readings of the query, one line
    // per category.
    void describeTie(const std::vector<const Outcome*>& best) {
        QueryRefusal& refusal = result_.refusal;
        if (segments_.size() == 1) {
            refusal.kind = RefusalKind::ambiguousUnit;
            refusal.say("ambiguous unit " + quotedName(segments_.front().phrase->text) + scope() +
                        "; it could be:");
            for (const Outcome* outcome : best) {
                listUnit(outcome->category, outcome->units.front());
            }
            return;
        }
        refusal.kind = RefusalKind::ambiguousCategory;
        refusal.say(quotedPhrases() + " fit more than one category; choose one with -c:");
        for (const Outcome* outcome : best) {
            const std::string& category = directory_.category(outcome->category)->name;
            std::string line = "  ";
            for (std::size_t i = 0; i < outcome->units.size(); ++i) {
                const bool firstTarget = i == shape_.source.size();
                // The first target has to be tested before the comparison with the source size, or
                // it would get a comma. Two source parts and two targets print as "A B -> C, D".
                // The candidate added below carries just the first source unit.
                line += i == 0 ? "" : firstTarget ? " -> " : i < shape_.source.size() ? " " : ", ";
                line += escapeControls(unitName(outcome->category, outcome->units[i]));
            }
            refusal.list(line + " (" + category + ")");
            refusal.candidates.push_back(
                {unitName(outcome->category, outcome->units.front()), category, {}});
        }
    }

    // Conversion names are matched here directly, so a phrase without readings is not called
    // unknown when it names, or starts, either side of a conversion.
    bool knownAsCustom(const Segment& segment) const {
        const DirectoryCategory* custom = directory_.category(category::kCustom);
        return custom != nullptr && reader_.inScope(category::kCustom) &&
               (matchUnitName(custom->unitNames, segment.phrase->text).kind !=
                    NameMatch::Kind::none ||
                matchUnitName(custom->targetNames, segment.phrase->text).kind !=
                    NameMatch::Kind::none);
    }

    // Goes from the most specific explanation to the most general, and the first that applies ends
    // it. Unknown names come before ambiguous ones, because a phrase that reads nowhere would
    // leave nothing useful to list.
    void describeFailure(const std::vector<Outcome>& outcomes) {
        QueryRefusal& refusal = result_.refusal;
        const DirectoryCategory* only = directory_.category(reader_.onlyCategory());
        if (only != nullptr && pairsUnits(*only) && describeCustomFailure(outcomes.front())) {
            return;
        }
        if (describeUnknown()) {
            return;
        }
        if (describeAmbiguous(outcomes)) {
            return;
        }
        refusal.kind = RefusalKind::notOneCategory;
        refusal.say(quotedPhrases() + " are not units of one category");
        for (const Segment& segment : segments_) {
            refusal.list("candidates for " + quotedName(segment.phrase->text) + ":");
            for (const CategoryReading& reading : segment.readings) {
                for (const UnitChoice& unit : reading.units) {
                    listUnit(reading.category, unit.index);
                }
            }
        }
    }

    // With -c Custom: a mixed source, a source that names conversions none of which goes to a
    // target, or a source name that is the start of several. False when the source names
    // nothing (then it is unknown, as anywhere).
    bool describeCustomFailure(const Outcome& outcome) {
        const DirectoryCategory& custom = *directory_.category(category::kCustom);
        QueryRefusal& refusal = result_.refusal;
        const std::string& from = shape_.source.front().unit.text;
        if (shape_.source.size() > 1) {
            refusal.kind = RefusalKind::notMixable;
            refusal.say("mixed units work in Length, Weight, Fluids and Volume only");
        } else if (!outcome.failedPair.fromEntries.empty()) {
            describePairedFailure(custom, outcome.failedPair, from, outcome.failedTarget, refusal);
        } else if (outcome.complete && !outcome.ambiguous.empty()) {
            refusal.kind = RefusalKind::ambiguousUnit;
            refusal.say("ambiguous unit " + quotedName(from) + scope() + "; it could be:");
            // Matched again because the outcome records which segment is ambiguous, not the units
            // it could mean.
            for (const int index : matchUnitName(custom.unitNames, from).indices) {
                listUnit(category::kCustom, index);
            }
        }
        return refusal.kind != RefusalKind::none;
    }

    // The categories where every phrase but the one at skip reads.
    std::vector<CategoryId> categoriesOfOthers(std::size_t skip) const {
        // Other phrases that read nowhere do not rule a category out, but at least one other
        // phrase must read in it. Without that second condition a query of one unknown word would
        // get all categories instead of none. Segments are compared by address, so a repeated word
        // still counts as another phrase.
        std::vector<CategoryId> categories;
        for (const DirectoryCategory& category : directory_.categories) {
            const bool all = std::all_of(segments_.begin(), segments_.end(), [&](const Segment& s) {
                return &s == &segments_[skip] || s.readings.empty() || s.in(category.id) != nullptr;
            });
            const bool any = std::any_of(segments_.begin(), segments_.end(), [&](const Segment& s) {
                return &s != &segments_[skip] && s.in(category.id) != nullptr;
            });
            if (all && any) {
                categories.push_back(category.id);
            }
        }
        return categories;
    }

    bool describeUnknown() {
        QueryRefusal& refusal = result_.refusal;
        std::size_t unknown = 0;
        for (std::size_t i = 0; i < segments_.size(); ++i) {
            const Segment& segment = segments_[i];
            if (!segment.readings.empty() || knownAsCustom(segment)) {
                continue;
            }
            // Near names for the first few only: a line of nonsense must not cost a search
            // of every name for each of its words.
            std::vector<UnitCandidate> suggestions;
            // The counter is raised before the comparison, so unknown phrases 1 to 3 get
            // suggestions and the fourth is reported without them.
            if (suggestNames_ && ++unknown <= kMaxSuggestedNames) {
                suggestions = suggestUnits(segment.phrase->text, directory_, reader_.onlyCategory(),
                                           categoriesOfOthers(i));
            }
            refusal.kind = RefusalKind::unknownUnit;
            refusal.say(unknownUnitMessage(segment.phrase->text, scope(), suggestions));
            refusal.candidates.insert(refusal.candidates.end(), suggestions.begin(),
                                      suggestions.end());
        }
        return refusal.kind == RefusalKind::unknownUnit;
    }

    // A name that fits several units where the rest of the query reads: blame it where the
    // others are settled first; only where they are not either, list every unsettled one.
    bool describeAmbiguous(const std::vector<Outcome>& outcomes) {
        QueryRefusal& refusal = result_.refusal;
        // The first pass accepts outcomes with exactly one unsettled phrase. If phrases 0 and 2
        // are unsettled in one category but just phrase 2 in another, only phrase 2 is reported,
        // with its units from the second category. The other pass runs when the first has said
        // nothing.
        for (const bool othersSettled : {true, false}) {
            std::vector<std::string> listed;
            for (std::size_t i = 0; i < segments_.size(); ++i) {
                const std::string& text = segments_[i].phrase->text;
                if (std::find(listed.begin(), listed.end(), foldCase(text)) != listed.end()) {
                    continue;  // the same name, already listed
                }
                bool said = false;
                for (const Outcome& outcome : outcomes) {
                    const bool mine = std::find(outcome.ambiguous.begin(), outcome.ambiguous.end(),
                                                i) != outcome.ambiguous.end();
                    const CategoryReading* reading = segments_[i].in(outcome.category);
                    // A Custom outcome can mark the source as ambiguous although the reader has no
                    // reading for it there; the null check skips that case.
                    if (!outcome.complete || !mine || reading == nullptr ||
                        (othersSettled && outcome.ambiguous.size() > 1)) {
                        continue;
                    }
                    // The heading is written once per phrase, and the units from all categories
                    // where it is unsettled follow under it.
                    if (!said) {
                        refusal.kind = RefusalKind::ambiguousUnit;
                        refusal.say("ambiguous unit " + quotedName(text) + scope() +
                                    "; it could be:");
                        listed.push_back(foldCase(text));
                        said = true;
                    }
                    for (const UnitChoice& unit : reading->units) {
                        listUnit(outcome.category, unit.index);
                    }
                }
            }
            if (refusal.kind == RefusalKind::ambiguousUnit) {
                return true;
            }
        }
        return false;
    }

    // The shape, the reader and its directory are borrowed and must outlive the Chooser; the
    // segments point into the shape as well.
    const QueryShape& shape_;
    const UnitReader& reader_;
    const UnitDirectory& directory_;
    bool british_;
    bool suggestNames_;
    std::vector<Segment> segments_;
    UnitsChosen result_;
};

}  // namespace

UnitsChosen chooseUnits(const QueryShape& shape, const UnitReader& reader, bool british,
                        bool suggestNames) {
    return Chooser(shape, reader, british, suggestNames).run();
}

}  // namespace tallimer
