#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tallimer {

// Why a query gives no answer.
enum class RefusalKind {
    none,
    noQuery,            // nothing to convert, or a text that is no query
    notFinite,          // the value overflows a double (1e400)
    unknownUnit,        // a name no unit has; the candidates are the nearest names
    ambiguousUnit,      // a name that fits several units of the category; they are listed
    ambiguousCategory,  // the names fit several categories equally well
    notOneCategory,     // no category holds every name
    notMixable,         // mixed units where they do not apply
    noConversion,       // the units give no result (Custom: no such conversion)
    vatNotCurrency,     // --vat outside Currency
};

// A unit offered instead: its name and category; for a Custom conversion also its target.
struct UnitCandidate {
    std::string unit;
    std::string category;
    std::string target;
};

// One line of the refusal as a terminal shows it: headlines get the program's name in front
// ("tlm: unknown unit ..."), the other lines (candidate lists) stand as they are. Names in
// the texts are escaped for terminals already.
struct RefusalLine {
    bool headline = false;
    std::string text;
};

struct QueryRefusal {
    RefusalKind kind = RefusalKind::none;
    std::vector<RefusalLine> lines;
    std::vector<UnitCandidate> candidates;

    void say(std::string text) { lines.push_back({true, std::move(text)}); }
    void list(std::string text) { lines.push_back({false, std::move(text)}); }
    // The headlines in one line, "; " between them, for a one-line error (JSON, --query).
    std::string summary() const;
    // Every line, headlines after prefix ("tlm: "), each ending in "\n".
    std::string text(std::string_view prefix) const;
};

}  // namespace tallimer
