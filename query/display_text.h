#pragma once

#include <string>
#include <string_view>

namespace tallimer {

// Names come from files and from what was typed: before any of them reaches a terminal, the
// control characters (below U+0020, U+007F to U+009F) and bytes that are not UTF-8 become
// \xHH, so a name can never move the cursor, change colours or end a line.
std::string escapeControls(std::string_view utf8);

// A name as messages quote it, escaped as above: "Miles".
std::string quotedName(std::string_view text);

}  // namespace tallimer
