#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "query/currency_codes.h"
#include "query/unit_aliases.h"
#include "query/unit_directory.h"

namespace tallimer {

// How well a phrase names units in one category; lower is better.
inline constexpr int kExactNameScore = 0;  // a unit's own name, any case
inline constexpr int kAliasScore = 1;      // a symbol or alias, a currency code or symbol
inline constexpr int kSecondaryScore = 2;  // a secondary reading ("l" in Volume)
inline constexpr int kPrefixScore = 3;     // the start of unit names

struct UnitChoice {
    int index = -1;
    UnitVariant variant = UnitVariant::neutral;
};

// What a phrase reads as in one category: the units at its best level there.
struct CategoryReading {
    CategoryId category = kNoCategory;
    int score = kPrefixScore;
    std::vector<UnitChoice> units;  // one, or several that the query must tell apart
    int defaultIndex = -1;          // the unit meant when nothing tells them apart; -1: none
};

// Looks phrases up in the unit names of a directory (Custom aside: its names pair up and are
// matched by the conversions, see paired_units.h), in every category or in one.
class UnitReader {
  public:
    // currencyIndex is where the rates' codes are worked out on first use, kept by the caller
    // across readers (the rates change less often than queries come).
    UnitReader(const UnitDirectory& directory, CategoryId onlyCategory,
               std::optional<CurrencyRowIndex>& currencyIndex);

    // Every category the phrase reads in (the readings are kept for the reader's life).
    const std::vector<CategoryReading>& read(std::string_view phrase) const;
    // Whether the phrase names anything in scope, Custom's source and destination units included.
    bool isKnown(std::string_view phrase) const;

    const UnitDirectory& directory() const { return directory_; }
    CategoryId onlyCategory() const { return onlyCategory_; }
    bool inScope(CategoryId category) const {
        return onlyCategory_ == kNoCategory || onlyCategory_ == category;
    }

  private:
    std::vector<CategoryReading> readAfresh(std::string_view phrase) const;
    void readCurrency(std::string_view phrase, std::vector<CategoryReading>& out) const;
    const CurrencyRowIndex& currencyIndex() const;

    const UnitDirectory& directory_;
    CategoryId onlyCategory_;
    std::optional<CurrencyRowIndex>& currencyIndex_;
    // Phrases read so far: a query asks about the same few phrases several times.
    struct ReadPhrase {
        std::string phrase;
        std::vector<CategoryReading> readings;
    };
    mutable std::deque<ReadPhrase> read_;
};

}  // namespace tallimer
