#pragma once

#include <string>
#include <string_view>

#include "cli/unit_directory.h"

namespace tallimer {

// FROM on its own (tlm --all): the category and unit it names, or a message for standard error.
struct SourceUnit {
    bool ok = false;
    const DirectoryCategory* category = nullptr;
    int index = -1;
    std::string error;
};

// Looks FROM up in onlyCategory, or in every category when it is null: an exact name (any
// case) wins over the start of a name, and the name must settle on one unit of one category.
SourceUnit resolveSourceUnit(const UnitDirectory& directory, const DirectoryCategory* onlyCategory,
                             std::string_view from);

}  // namespace tallimer
