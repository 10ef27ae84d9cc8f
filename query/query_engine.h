#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/conversion_data.h"
#include "query/currency_codes.h"
#include "query/query_answer.h"
#include "query/unit_directory.h"

namespace tallimer {

// Reads a query as people type it and answers it over the catalogue and the user's data:
//   10 km to mi      10km mi      10 km -> mi, ft      1.5e3 m = ft      1 3/8 in cm
//   5 ft 3 in cm     5'3" cm      180 cm to ft in      180 cm ft;in     100 USD in €
// Units go by their catalogue names (exact, or the start of exactly one), their symbols and
// aliases (unit_aliases.h) and, for Currency, ISO codes and symbols. The engine holds
// references to the directory and the data, which must outlive it, and keeps the ISO codes it
// works out for the rates' names on first use: make a new engine when the data changes. Not
// for use from several threads at once.
class QueryEngine {
  public:
    QueryEngine(const UnitDirectory& directory, const ConversionData& data);

    // A query in one text, as typed into a search field or a line of tlm --query.
    QueryAnswer answerText(std::string_view text, const QuerySettings& settings) const;

    // A query given as command-line words. VALUE FROM TO keeps its classic reading first
    // (classic_units.h), so every command the classic rules answer keeps its answer; a first
    // word that does not begin with a number is read like the value box (text that is no
    // number is 0).
    QueryAnswer answerArguments(std::span<const std::string_view> words,
                                const QuerySettings& settings) const;

    // tlm --all VALUE FROM: the value in every unit of FROM's category.
    QueryAnswer answerEveryUnit(std::string_view value, std::string_view from,
                                const QuerySettings& settings) const;

  private:
    QueryAnswer answerQuery(std::span<const std::string_view> words, bool arguments, bool everyUnit,
                            const QuerySettings& settings) const;

    const UnitDirectory& directory_;
    const ConversionData& data_;
    mutable std::optional<CurrencyRowIndex> currencyIndex_;  // made on first use
};

}  // namespace tallimer
