#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallimer {

// One day of the European Central Bank's euro foreign exchange reference rates: how many units
// of each currency one euro buys.
struct ReferenceRates {
    std::string date;  // the feed's "YYYY-MM-DD", as given
    struct Rate {
        std::string code;  // three capital letters
        double perEuro = 0.0;
    };
    std::vector<Rate> rates;
};

// Whether a body is the reference-rate XML: markup (after an optional byte-order mark and
// blanks) with at least one <Cube> element that carries a currency or a time.
bool looksLikeReferenceRates(std::string_view body);

// Reads the first day of the feed (the daily feed has one; the history feeds list the newest
// first). Entries whose code is not three capital letters or whose rate is not a positive
// number are skipped, as is EUR itself. Nothing when no usable rate is found.
std::optional<ReferenceRates> parseReferenceRates(std::string_view body);

// The currency file for the rates: CR LF lines, our usual header, UPDATED= with the feed's date
// in the file's date style (Mar 05 2007), "Euro" first at 1.0, then each currency, named from
// ISO 4217 (its code when unknown), at 1/rate: the worth of one unit in euros, written so that
// it reads back as a finite rate above 0 (12 decimals, or the shortest exact form for a worth
// too small for them); a currency whose worth no text can hold that way is left out.
std::string referenceRatesToCurrencyFile(const ReferenceRates& rates);

// Both steps: the converted file when the body is usable reference-rate XML, else nothing.
std::optional<std::string> convertReferenceRates(std::string_view body);

}  // namespace tallimer
