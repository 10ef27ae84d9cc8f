/*
 * Parses tokens into source parts (a value and a unit name) and groups of target names, in one
 * pass from left to right. run() sets the order: a leading value if there is one, number and unit
 * pairs, an optional separator, then targets up to the end. The methods share the cursor at_, and
 * nextPhrase() decides how many tokens make one name. A method that returns false has set error_
 * first, which failure() hands to the caller.
 */
#include "query/query_shape.h"

#include "query/display_text.h"

namespace tallimer {
namespace {

// No unit name is longer than this many tokens; longer phrases are not tried.
constexpr std::size_t kMaxPhraseTokens = 6;

bool isWord(const QueryToken& token) {
    return token.kind == QueryTokenKind::word;
}

// Tests the spelling only. Its place decides the meaning: in "5 km in ft" it separates, in "5 km
// in" it is the target.
bool isIn(const QueryToken& token) {
    return isWord(token) && token.text.size() == 2 &&
           (token.text[0] == 'i' || token.text[0] == 'I') &&
           (token.text[1] == 'n' || token.text[1] == 'N');
}

// Good for one run(): the cursor and the results are not reset, and the tokens and isKnown are
// held by reference.
class ShapeParser {
  public:
    ShapeParser(const std::vector<QueryToken>& tokens,
                const std::function<bool(std::string_view)>& isKnown)
        : tokens_(tokens), isKnown_(isKnown) {}

    ShapeParse run(const std::optional<LeadingValue>& leadingValue) {
        // A leading value has no token of its own, so only its unit is read here; number and unit
        // pairs may still follow.
        if (leadingValue) {
            if (!readSourceUnit(leadingValue->value, leadingValue->text)) {
                return failure();
            }
        }
        while (at_ < tokens_.size() && tokens_[at_].kind == QueryTokenKind::number &&
               (parse_.shape.source.empty() || !leftover_)) {
            if (!readSourcePart()) {
                return failure();
            }
        }
        if (parse_.shape.source.empty()) {
            // Without a source part the cursor has not moved from 0, so tokens_[at_] exists
            // whenever the list is not empty.
            error_ = tokens_.empty()
                         ? "nothing to convert"
                         : "no number to convert before " + quotedName(tokens_[at_].text);
            return failure();
        }
        bool separated = false;
        if (!leftover_ && at_ < tokens_.size()) {
            const QueryToken& next = tokens_[at_];
            const bool inBeforeMore =
                isIn(next) && at_ + 1 < tokens_.size() && isWord(tokens_[at_ + 1]);
            if (next.kind == QueryTokenKind::separator || inBeforeMore) {
                separated = true;
                ++at_;
                // Only a real separator can end up here, as "in" counts as one only with a word
                // behind it.
                if (at_ == tokens_.size()) {
                    error_ = "nothing to convert to after " + quotedName(next.text);
                    return failure();
                }
            }
        }
        if (!readTargets(separated)) {
            return failure();
        }
        parse_.ok = true;
        return parse_;
    }

  private:
    // Expects a number at the cursor. A fraction with a sign of its own is not joined to the whole
    // number, so it fails in readSourceUnit() as a number where a unit should be.
    bool readSourcePart() {
        const QueryToken& first = tokens_[at_++];
        double value = first.value;
        std::string text = first.text;
        // 1 3/8: a whole number and a fraction after it make one value.
        if (first.wholeNumber && at_ < tokens_.size() && tokens_[at_].fraction &&
            tokens_[at_].text[0] != '-' && tokens_[at_].text[0] != '+') {
            const QueryToken& part = tokens_[at_++];
            // The sign of the whole number covers the fraction: -1 3/8 is -1 - 0.375 = -1.375.
            // Looking at the text instead of the value makes -0 1/2 come out as -0.5.
            value = first.text[0] == '-' ? value - part.value : value + part.value;
            text += " " + part.text;
        }
        return readSourceUnit(value, text);
    }

    bool readSourceUnit(double value, const std::string& text) {
        if (at_ >= tokens_.size() || !isWord(tokens_[at_])) {
            error_ = "no unit after " + quotedName(text);
            return false;
        }
        // An "in" directly after a number is read as a unit, never as a separator, which is what
        // makes "5 ft 3 in cm" work.
        parse_.shape.source.push_back({value, text, nextPhrase()});
        // Words that follow the unit directly are targets (10 km mi): no further value.
        leftover_ = at_ < tokens_.size() && isWord(tokens_[at_]) && !isInSeparator();
        return true;
    }

    // Reads the token at the cursor unchecked, so the caller must test the end first.
    bool isInSeparator() const {
        return isIn(tokens_[at_]) && at_ + 1 < tokens_.size() && isWord(tokens_[at_ + 1]);
    }

    // Groups units into targets. After a separator, blanks collect units into one group and a
    // comma ends it: "to ft in, m" gives ft with in, then m alone. Without a separator, blanks
    // part the targets.
    bool readTargets(bool separated) {
        TargetGroup group;
        bool joinNext = false;
        auto close = [&] {
            if (!group.units.empty()) {
                parse_.shape.targets.push_back(std::move(group));
            }
            // The group was moved from, so it is replaced to start the next one empty and with no
            // mix.
            group = TargetGroup();
        };
        while (at_ < tokens_.size()) {
            const QueryToken& token = tokens_[at_];
            // Only a word leaves the switch for the code below; the other kinds go back to the
            // loop or fail.
            switch (token.kind) {
                case QueryTokenKind::comma:
                    close();
                    ++at_;
                    joinNext = false;
                    continue;
                case QueryTokenKind::semicolon:
                    if (group.units.empty()) {
                        error_ = "\";\" joins two units: nothing stands before it";
                        return false;
                    }
                    joinNext = true;
                    ++at_;
                    continue;
                case QueryTokenKind::number:
                    error_ = "unexpected number " + quotedName(token.text) + " among the targets";
                    return false;
                case QueryTokenKind::separator:
                    error_ = "unexpected " + quotedName(token.text) + " among the targets";
                    return false;
                case QueryTokenKind::word:
                    break;
            }
            QueryPhrase phrase = nextPhrase();
            // A unit after ";" joins the open group in either case. Without a new ";" a joined
            // group is complete, so "to ft;in m" gives ft with in, then m.
            if (joinNext) {
                // One ";" marks the whole group as joined, including units that blanks had added
                // before it.
                group.mix = TargetGroup::Mix::joined;
            } else if (!group.units.empty() &&
                       (!separated || group.mix == TargetGroup::Mix::joined)) {
                close();  // 1 mi km ft: one target each
            } else if (!group.units.empty()) {
                group.mix = TargetGroup::Mix::blank;
            }
            group.units.push_back(std::move(phrase));
            joinNext = false;
        }
        if (joinNext) {
            error_ = "\";\" joins two units: nothing stands after it";
            return false;
        }
        close();
        return true;
    }

    // The longest run of tokens from at_ that names a unit; when none does, the unknown words
    // up to the next known one (within one command-line word) stand together.
    QueryPhrase nextPhrase() {
        const std::size_t start = at_;
        std::size_t end = start;
        // A comma does not end the run, because a name may contain one; the loop below skips
        // phrases that would end in a comma.
        while (end < tokens_.size() && end - start < kMaxPhraseTokens &&
               (isWord(tokens_[end]) || tokens_[end].kind == QueryTokenKind::comma)) {
            ++end;
        }
        // Goes down to two tokens; a single one is handled after the loop. Both ways move the
        // cursor by at least one token, so the loop in readTargets() ends.
        for (std::size_t stop = end; stop > start + 1; --stop) {
            if (tokens_[stop - 1].kind != QueryTokenKind::word) {
                continue;
            }
            std::string text = joined(start, stop);
            if (isKnown_(text)) {
                at_ = stop;
                return {std::move(text), tokens_[start].word};
            }
        }
        std::size_t stop = start + 1;
        if (!isKnown_(tokens_[start].text)) {
            // Keeps unknown words together for the refusal to quote: "10 foo bar km" has the
            // source unit "foo bar" and the target km.
            while (stop < tokens_.size() && isWord(tokens_[stop]) &&
                   tokens_[stop].word == tokens_[start].word && !isIn(tokens_[stop]) &&
                   !isKnown_(tokens_[stop].text)) {
                ++stop;
            }
        }
        at_ = stop;
        return {joined(start, stop), tokens_[start].word};
    }

    std::string joined(std::size_t start, std::size_t stop) const {
        std::string text;
        for (std::size_t i = start; i < stop; ++i) {
            // A comma gets no blank before it, so the tokens "a", "," and "b" become "a, b", the
            // form looked up by isKnown_.
            if (i > start && tokens_[i].kind == QueryTokenKind::word) {
                text += ' ';
            }
            text += tokens_[i].text;
        }
        return text;
    }

    // Starts from a fresh result, so parts read before the error do not reach the caller.
    ShapeParse failure() const {
        ShapeParse failed;
        failed.error = error_;
        return failed;
    }

    const std::vector<QueryToken>& tokens_;
    const std::function<bool(std::string_view)>& isKnown_;
    std::size_t at_ = 0;
    bool leftover_ = false;  // words followed the last source unit directly
    ShapeParse parse_;
    std::string error_;
};

}  // namespace

ShapeParse parseQueryShape(const std::vector<QueryToken>& tokens,
                           const std::optional<LeadingValue>& leadingValue,
                           const std::function<bool(std::string_view)>& isKnown) {
    return ShapeParser(tokens, isKnown).run(leadingValue);
}

}  // namespace tallimer
