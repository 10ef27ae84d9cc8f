#include "cli/quoted_name.h"

namespace tallimer {

std::string quoted(std::string_view text) {
    // Appended rather than "\"" + std::string(text): GCC 12 at -O2 and above reports a false
    // -Wrestrict overlap for a literal put in front of a string (GCC bug 105329).
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    out += text;
    out += '"';
    return out;
}

}  // namespace tallimer
