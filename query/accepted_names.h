#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "query/unit_directory.h"

namespace tallimer {

// The names a query accepts for the units of a category, each once, for shell completion: the
// unit names, then symbols and aliases (for Currency the ISO codes of the rows). For Custom
// the source units of its conversions. kNoCategory: every category's. Names that hold control
// characters are left out: they cannot be typed, and must not reach a terminal.
std::vector<std::string> acceptedNames(const UnitDirectory& directory, CategoryId category);

// Custom: the destination units of the conversions from `from` (its exact name, any case, or
// the start of exactly one source name).
std::vector<std::string> customTargetsOf(const DirectoryCategory& custom, std::string_view from);

}  // namespace tallimer
