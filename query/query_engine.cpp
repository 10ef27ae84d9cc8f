/*
 * Answers a query by turning its words into values and unit indexes and handing them to
 * AnswerBuilder. Command-line words first get the classic reading, which returns at once when the
 * names fit it; everything else goes through answerQuery(). There the words are tokenized, parsed
 * into a shape, checked for finite values and matched to units, in that order, and the first step
 * that fails returns its refusal. The unit reader works on currencyIndex_, which is shared by all
 * calls on one engine.
 */
#include "query/query_engine.h"

#include <cmath>
#include <functional>
#include <optional>

#include "core/conversion_engine.h"
#include "query/answer_builder.h"
#include "query/classic_units.h"
#include "query/display_text.h"
#include "query/query_shape.h"
#include "query/query_tokens.h"
#include "query/unit_choice.h"
#include "query/unit_readings.h"

namespace tallimer {
namespace {

// Far more than any conversion needs; a longer text (a pasted page) is no query, and reading
// it word by word against large rate or custom files would take long.
constexpr std::size_t kMaxQueryTokens = 64;

QueryAnswer refused(RefusalKind kind, std::string message) {
    QueryAnswer answer;
    answer.refusal.kind = kind;
    answer.refusal.say(std::move(message));
    return answer;
}

QueryAnswer notFinite(std::string_view valueText) {
    return refused(RefusalKind::notFinite, quotedName(valueText) + " is not a finite number");
}

// The value of a command-line VALUE, read like the value box.
double valueOf(std::string_view text, const QuerySettings& settings) {
    return ConversionEngine::parseValue(text, settings.useCommas);
}

// A blank between units is only a hint, so the builder mixes them if they go together; ";" asks
// for the mix outright.
TargetRequest::Mix mixOf(TargetGroup::Mix mix) {
    switch (mix) {
        case TargetGroup::Mix::joined:
            return TargetRequest::Mix::joined;
        case TargetGroup::Mix::blank:
            return TargetRequest::Mix::ifTheyGoTogether;
        case TargetGroup::Mix::none:
            break;
    }
    return TargetRequest::Mix::none;
}

}  // namespace

QueryEngine::QueryEngine(const UnitDirectory& directory, const ConversionData& data)
    : directory_(directory), data_(data) {}

QueryAnswer QueryEngine::answerText(std::string_view text, const QuerySettings& settings) const {
    // The text is passed as one word with arguments false, so its first word gets no value-box
    // reading: a text without a number is refused.
    const std::string_view words[] = {text};
    return answerQuery(words, false, false, settings);
}

QueryAnswer QueryEngine::answerArguments(std::span<const std::string_view> words,
                                         const QuerySettings& settings) const {
    const DirectoryCategory* only = directory_.category(settings.onlyCategory);
    // Only three words can be VALUE FROM TO. When the two names do not resolve, the same words go
    // on to answerQuery(), which also words the refusal.
    if (words.size() == 3) {
        const ClassicUnits classic = resolveClassicUnits(directory_, only, words[1], words[2]);
        if (classic.ok) {
            const double value = valueOf(words[0], settings);
            // This path skips the finite check in answerQuery(), so it needs its own.
            if (!std::isfinite(value)) {
                return notFinite(words[0]);
            }
            const ValuePart part{value, classic.sourceIndex};
            const TargetRequest target{{classic.targetIndex}, TargetRequest::Mix::none};
            return AnswerBuilder(directory_, data_, settings)
                .build(classic.category, {&part, 1}, {&target, 1});
        }
    }
    return answerQuery(words, true, false, settings);
}

QueryAnswer QueryEngine::answerEveryUnit(std::string_view value, std::string_view from,
                                         const QuerySettings& settings) const {
    const DirectoryCategory* only = directory_.category(settings.onlyCategory);
    const ClassicSource classic = resolveClassicSource(directory_, only, from);
    if (classic.ok) {
        const double number = valueOf(value, settings);
        if (!std::isfinite(number)) {
            return notFinite(value);
        }
        // The empty target list below asks the builder for every unit of the category.
        const ValuePart part{number, classic.index};
        return AnswerBuilder(directory_, data_, settings)
            .build(classic.category->id, {&part, 1}, {});
    }
    const std::string_view words[] = {value, from};
    return answerQuery(words, true, true, settings);
}

QueryAnswer QueryEngine::answerQuery(std::span<const std::string_view> words, bool arguments,
                                     bool everyUnit, const QuerySettings& settings) const {
    const UnitReader reader(directory_, settings.onlyCategory, currencyIndex_);
    // Used by both the tokenizer and the parser, so they agree on what counts as a name. It refers
    // to reader and must not outlive this call.
    auto isKnown = [&reader](std::string_view phrase) { return reader.isKnown(phrase); };
    // Only separate command-line words can hold a name with blanks that must stay whole.
    QueryTokens tokens = tokenizeQuery(words, settings.useCommas,
                                       arguments ? std::function<bool(std::string_view)>(isKnown)
                                                 : std::function<bool(std::string_view)>());
    if (!tokens.error.empty()) {
        return refused(RefusalKind::noQuery, tokens.error);
    }
    // Checked before parsing, because the parser looks up several phrases for a single name.
    if (tokens.tokens.size() > kMaxQueryTokens) {
        return refused(RefusalKind::noQuery, "the query is too long: at most " +
                                                 std::to_string(kMaxQueryTokens) +
                                                 " numbers, names and separators");
    }
    // A first command-line word that is no number counts as the value box reads it.
    std::optional<LeadingValue> leading;
    // The word number is compared too, since a front token from a later word says nothing about
    // the first one.
    const bool firstIsNumber = !tokens.tokens.empty() && tokens.tokens.front().word == 0 &&
                               tokens.tokens.front().kind == QueryTokenKind::number;
    if (arguments && !words.empty() && !firstIsNumber) {
        leading = LeadingValue{valueOf(words[0], settings), std::string(words[0])};
        // The whole first word is now the value, so its tokens must go, or the parser would read
        // them again as a unit: "abc" counts as 0 and is no name.
        std::erase_if(tokens.tokens, [](const QueryToken& token) { return token.word == 0; });
    }
    const ShapeParse parse = parseQueryShape(tokens.tokens, leading, isKnown);
    if (!parse.ok) {
        return refused(RefusalKind::noQuery, parse.error);
    }
    const QueryShape& shape = parse.shape;
    // Done before the units are chosen, so 1e400 is refused as not finite even when its unit is
    // unknown as well.
    for (const SourcePart& part : shape.source) {
        if (!std::isfinite(part.value)) {
            return notFinite(part.valueText);
        }
    }
    // A shape that parsed has at least one source part, so back() is valid in the message.
    if (everyUnit && !shape.targets.empty()) {
        return refused(RefusalKind::noQuery, "--all shows every unit: no target after " +
                                                 quotedName(shape.source.back().unit.text));
    }
    const UnitsChosen chosen = chooseUnits(shape, reader, settings.british, settings.suggestNames);
    if (!chosen.ok) {
        QueryAnswer answer;
        answer.refusal = chosen.refusal;
        return answer;
    }
    std::vector<ValuePart> parts;
    // Chosen units keep the order of the shape, so the index pairs each value with its own unit: 5
    // ft 3 in gives 5 with ft and 3 with in.
    for (std::size_t i = 0; i < shape.source.size(); ++i) {
        parts.push_back({shape.source[i].value, chosen.units.source[i]});
    }
    std::vector<TargetRequest> targets;
    for (std::size_t i = 0; i < shape.targets.size(); ++i) {
        targets.push_back({chosen.units.targets[i], mixOf(shape.targets[i].mix)});
    }
    return AnswerBuilder(directory_, data_, settings).build(chosen.units.category, parts, targets);
}

}  // namespace tallimer
