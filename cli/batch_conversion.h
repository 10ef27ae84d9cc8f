#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "core/category_id.h"
#include "core/conversion_data.h"
#include "query/result_digits.h"

namespace tallimer {

// One conversion applied to many value texts.
struct BatchJob {
    CategoryId category = kNoCategory;
    int sourceIndex = 0;
    int targetIndex = 0;
    int precision = 5;
    bool useCommas = false;
    ResultDigits digits;
    const ConversionData* data = nullptr;  // null: no Custom or Currency data
    std::optional<double> vatRate;         // adds the value with VAT after a tab
    // --json: every result as a JSON line naming these (json_lines.h) instead of its text.
    bool json = false;
    std::string categoryName;
    std::string fromName;
    std::string toName;
    std::string note;
};

struct BatchOutcome {
    bool ok = false;  // reading and writing went through
    // Value texts that read as no finite number (1e400): their lines stay empty (JSON: no
    // result); the first of them by its line number, counted from 1.
    std::size_t refusedLines = 0;
    std::size_t firstRefusedLine = 0;
};

// Reads value texts from in, one a line ("\n" or "\r\n"), and writes one result line each to
// out. A last line without a line break still counts.
BatchOutcome convertBatch(const BatchJob& job, std::FILE* in, std::FILE* out);

}  // namespace tallimer
