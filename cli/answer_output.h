#pragma once

#include <string>

#include "query/query_answer.h"

namespace tallimer {

// How tlm writes an answer: names escaped for the terminal (display_text.h), or JSON.
struct OutputStyle {
    bool json = false;
    bool verbose = false;  // -v: the note
};

// One result asked for: the result line, the VAT line with --vat, the note line with -v.
// JSON: one object.
void appendSingleResult(std::string& out, const QueryAnswer& answer, const OutputStyle& style);

// Several results (or every unit): one "unit<TAB>result" line each, with the VAT value and
// with -v the note after further tabs. JSON: one object each.
void appendResultRows(std::string& out, const QueryAnswer& answer, const OutputStyle& style);

// The answer as tlm prints it: a single result or rows, whichever it is.
void appendAnswer(std::string& out, const QueryAnswer& answer, const OutputStyle& style);

// One line for tlm --query: the result of a single target ("6.21371", its VAT value and -v
// note after tabs), or "unit<TAB>result" pairs on one line for several. JSON: as appendAnswer.
void appendAnswerLine(std::string& out, const QueryAnswer& answer, const OutputStyle& style);

}  // namespace tallimer
