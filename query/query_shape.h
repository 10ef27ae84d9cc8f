#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "query/query_tokens.h"

namespace tallimer {

// A unit as the query names it: its words joined with one blank.
struct QueryPhrase {
    std::string text;
    int word = 0;  // the command-line word it starts in
};

// One value and its unit; several make a mixed value (5 ft 3 in).
struct SourcePart {
    double value = 0.0;
    std::string valueText;
    QueryPhrase unit;
};

// One result asked for: a unit, or the units of a mixed result (ft;in).
struct TargetGroup {
    enum class Mix {
        none,    // one unit
        joined,  // ft;in: one mixed result
        blank,   // after "to": ft in, a mixed result where the units make one, else one each
    };
    std::vector<QueryPhrase> units;
    Mix mix = Mix::none;
};

// What a query asks, before its names are looked up in a category.
struct QueryShape {
    std::vector<SourcePart> source;
    std::vector<TargetGroup> targets;  // none: the value in every unit of its category
};

struct ShapeParse {
    bool ok = false;
    QueryShape shape;
    std::string error;  // one line, when !ok
};

// The value as given when the first command-line word is read like the value box (it does
// not begin with a number: "abc" is 0); its tokens are then left out of the query.
struct LeadingValue {
    double value = 0.0;
    std::string text;
};

// Reads the tokens as VALUE UNIT [VALUE UNIT ...] [SEPARATOR] [TARGET ...]. isKnown tells
// whether a phrase names a unit: the longest known phrase wins where words could group in
// more than one way ("Degrees Celcius", "fl oz"). "in" right after the source and before
// more words is the separator, elsewhere the unit inches.
ShapeParse parseQueryShape(const std::vector<QueryToken>& tokens,
                           const std::optional<LeadingValue>& leadingValue,
                           const std::function<bool(std::string_view)>& isKnown);

}  // namespace tallimer
