#pragma once

#include <cstdio>

#include "cli/answer_output.h"
#include "query/query_engine.h"

namespace tallimer {

struct QueryLinesOutcome {
    bool ok = false;         // reading and writing went through
    bool anyFailed = false;  // some query was refused
};

// tlm --query -: one query a line from in ("10 km to mi"), one answer line each to out (the
// result, or "unit<TAB>result" pairs for several), a refused query as "error<TAB>message"
// (JSON: its error object); an empty line stays empty.
QueryLinesOutcome answerQueryLines(const QueryEngine& engine, const QuerySettings& settings,
                                   const OutputStyle& style, std::FILE* in, std::FILE* out);

}  // namespace tallimer
