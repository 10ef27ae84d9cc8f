#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tallimer {

enum class QueryTokenKind {
    number,     // 10, -2.5, 1.5e3, 1,234 (with grouping on), 3/8
    word,       // a unit name or a part of one: km, Degrees, (US), ', "
    separator,  // to, as, into, ->, =: source before, targets after ("in" stays a word)
    comma,      // between targets
    semicolon,  // between the units of one mixed result (ft;in)
};

struct QueryToken {
    QueryTokenKind kind = QueryTokenKind::word;
    std::string text;          // as typed
    double value = 0.0;        // numbers: what the text reads as (an overflow is infinite)
    bool wholeNumber = false;  // digits alone, no point or exponent: may start 1 3/8
    bool fraction = false;     // written as a/b
    int word = 0;              // the command-line word it came from
};

struct QueryTokens {
    std::vector<QueryToken> tokens;
    std::string error;  // set when a piece reads as no number though it starts as one ("1/0")
};

// Splits the words of a query (command-line words, or one typed text) into tokens. A number
// may stand right before its unit (10km, 5'3"); with grouping on, commas between digits
// belong to the number. keepWhole is asked about a word with blanks in it: when it names a
// unit as it stands ("Barrels (US, Oil)", a custom "Cups in jar"), it stays one token.
QueryTokens tokenizeQuery(std::span<const std::string_view> words, bool useCommas,
                          const std::function<bool(std::string_view)>& keepWhole);

}  // namespace tallimer
