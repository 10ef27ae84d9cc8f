/*
 * Answers a stream of queries line by line and gathers the answers in one string, which is written
 * out in large pieces rather than once a line. A refused query is noted in the outcome and the run
 * goes on; a failed write ends it.
 */
#include "cli/query_lines.h"

#include <string>

#include "cli/json_lines.h"
#include "cli/line_reader.h"
#include "cli/stream_text.h"
#include "query/display_text.h"

namespace tallimer {
namespace {

constexpr std::size_t kFlushSize = 1 << 16;
// No query is anywhere near this long; a longer line is cut (and then most likely refused).
constexpr std::size_t kMaxQueryLength = 4096;

bool isBlankLine(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

QueryLinesOutcome answerQueryLines(const QueryEngine& engine, const QuerySettings& settings,
                                   const OutputStyle& style, std::FILE* in, std::FILE* out) {
    QueryLinesOutcome outcome;
    std::string pending;
    bool written = true;
    // Once a write has failed, written stays false, so each later call reports the failure too,
    // even with nothing pending.
    auto flush = [&] {
        if (!pending.empty() && !writeText(out, pending)) {
            written = false;
        }
        pending.clear();
        return written;
    };
    const bool read = forEachLine(in, kMaxQueryLength, [&](std::string_view line) {
        // A blank line gets an empty line in JSON mode as well, which keeps the answers in step
        // with the input.
        if (isBlankLine(line)) {
            pending += '\n';
        } else if (const QueryAnswer answer = engine.answerText(line, settings); answer.ok()) {
            appendAnswerLine(pending, answer, style);
        } else {
            outcome.anyFailed = true;
            if (style.json) {
                appendJsonError(pending, answer.refusal);
            } else {
                pending += "error\t" + answer.refusal.summary() + "\n";
            }
        }
        // False from here stops forEachLine, so no more input is read after a failed write.
        return pending.size() < kFlushSize || flush();
    });
    // What is left below kFlushSize goes out here.
    outcome.ok = read && flush() && std::fflush(out) == 0;
    return outcome;
}

}  // namespace tallimer
