#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tallimer {

// No conversion is anywhere near this long; the desktop may hand over anything (a pasted page).
inline constexpr std::size_t kMaxSearchQueryBytes = 512;

// The query a desktop search hands over, as one text for the query engine. GNOME Shell splits
// what was typed at blanks (["10", "km", "to", "mi"]), KRunner hands the line whole: words are
// joined with one blank, control characters count as blanks, blanks at either end go, and a
// text longer than kMaxSearchQueryBytes is cut at a UTF-8 character boundary.
std::string queryFromTerms(std::span<const std::string> terms);
std::string queryFromLine(std::string_view line);

}  // namespace tallimer
