#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/conversion_data.h"
#include "query/query_answer.h"
#include "query/unit_directory.h"

namespace tallimer {

// One part of the value asked: a number and its unit (several parts make a mixed value).
struct ValuePart {
    double value = 0.0;
    int unit = -1;
};

// One result asked for: a unit, the units of a mixed result, or units that may make one.
struct TargetRequest {
    std::vector<int> units;
    enum class Mix { none, joined, ifTheyGoTogether } mix = Mix::none;
};

// Converts once the category and the units are known, and writes the results with the
// settings: the answer's texts, notes and, for Currency, the values with VAT.
class AnswerBuilder {
  public:
    AnswerBuilder(const UnitDirectory& directory, const ConversionData& data,
                  const QuerySettings& settings);

    // Results for the targets, or with none the value in every unit of the category.
    QueryAnswer build(CategoryId category, std::span<const ValuePart> parts,
                      std::span<const TargetRequest> targets) const;

  private:
    bool addTarget(QueryAnswer& answer, const TargetRequest& target) const;
    void addSingle(QueryAnswer& answer, int unit, std::string name) const;
    bool addMixed(QueryAnswer& answer, std::vector<int> units) const;
    std::wstring noteOf(const QueryAnswer& answer, const std::wstring& note) const;

    const UnitDirectory& directory_;
    const ConversionData& data_;
    const QuerySettings& settings_;
};

}  // namespace tallimer
