#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/category_id.h"
#include "query/query_refusal.h"
#include "query/result_digits.h"

namespace tallimer {

// How results are written and what a query may read: the converter's display settings, the
// digits style, US or British readings, one category only (-c), and for Currency a VAT rate.
struct QuerySettings {
    int precision = 5;  // decimal places, as the converter's Precision setting (2..5)
    bool useCommas = false;
    ResultDigits digits;
    bool british = false;  // names shared by a US and a British unit mean the British one
    CategoryId onlyCategory = kNoCategory;
    std::optional<double> vatRate;  // Currency: each result also with VAT at this percentage
    bool suggestNames = true;       // an unknown name's refusal offers the nearest names
};

// One result of a query.
struct QueryTarget {
    // The unit (Custom: the conversion's entry), or the units of a mixed result, largest first.
    std::vector<int> units;
    std::string unitName;  // "Miles"; a mixed result: "Feet;Inches"
    bool hasResult = false;
    double value = 0.0;      // the result; a mixed result: the whole of it in its last unit
    std::string resultText;  // "6.21371"; a mixed result, units included: "5 ft 10.87 in"
    std::optional<std::string> withVatText;
    // The unit's note, the conversion's comment or the rates' date line, as UTF-8 by note().
    std::wstring wideNote;

    std::string note() const;

    bool mixed() const { return units.size() > 1; }
};

// What a query answers: a category, the value and its unit, and one or more results; or a
// refusal with candidates.
struct QueryAnswer {
    QueryRefusal refusal;
    CategoryId category = kNoCategory;
    std::string categoryName;
    double value = 0.0;  // in the source unit; a mixed value in its first unit (5 ft 3 in: 5.25)
    int sourceIndex = -1;
    std::string sourceName;
    // The value as asked, part by part (5 ft 3 in: 5 Feet and 3 Inches).
    struct SourcePart {
        double value = 0.0;
        std::string unit;
    };
    std::vector<SourcePart> sourceParts;
    bool mixedSource = false;
    bool everyUnit = false;  // no target was asked: the targets are every unit of the category
    std::vector<QueryTarget> targets;

    bool ok() const { return refusal.kind == RefusalKind::none; }
    // "10 Kilometers"; a mixed value: "5 Feet 3 Inches"
    std::string sourceText() const;
    // "6.21371 Miles"; a mixed result names its units already: "5 ft 10.87 in".
    std::string resultWithUnit(const QueryTarget& target) const;
    // "10 Kilometers = 6.21371 Miles (Length)"
    std::string summary(const QueryTarget& target) const;
};

}  // namespace tallimer
