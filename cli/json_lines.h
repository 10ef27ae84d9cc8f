#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "query/query_refusal.h"

namespace tallimer {

// One result of tlm --json. Texts are UTF-8.
struct JsonResult {
    std::string_view category;
    double value = 0.0;  // the number VALUE was read as
    std::string_view from;
    std::string_view to;
    std::optional<std::string_view> result;   // the result text; none: no conversion
    std::optional<std::string_view> withVat;  // --vat: the result with VAT added
    std::string_view note;
};

// Appends the result as one line of JSON, ending in "\n":
// {"category":"Length","value":1,"from":"Miles","to":"Kilometers","result":"1.60934","note":""}
// A value that is no finite number is null, as JSON has no infinity.
void appendJsonResult(std::string& out, const JsonResult& result);

// Appends a refusal as one line of JSON: its headlines and the units offered instead,
// {"error":"unknown unit \"kilometrs\"; did you mean \"Kilometers\" (Length)?",
//  "candidates":[{"unit":"Kilometers","category":"Length"}]}
// (a Custom conversion offered also names its target: "to").
void appendJsonError(std::string& out, const QueryRefusal& refusal);

}  // namespace tallimer
