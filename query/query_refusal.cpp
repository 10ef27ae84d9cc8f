/*
 * Joins the lines of a refusal into one text, for a single-line error or for a terminal.
 */
#include "query/query_refusal.h"

namespace tallimer {

std::string QueryRefusal::summary() const {
    std::string out;
    for (const RefusalLine& line : lines) {
        if (line.headline) {
            // Testing out, not the position, avoids a leading "; " after list lines.
            out += (out.empty() ? "" : "; ") + line.text;
        }
    }
    return out;
}

std::string QueryRefusal::text(std::string_view prefix) const {
    std::string out;
    for (const RefusalLine& line : lines) {
        if (line.headline) {
            out += prefix;
        }
        out += line.text;
        out += '\n';
    }
    return out;
}

}  // namespace tallimer
