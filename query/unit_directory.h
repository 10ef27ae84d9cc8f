#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/category_id.h"

namespace tallimer {

// The unit names one category offers on the command line, in picker order (the position is
// the unit index the engine converts with). Texts are UTF-8.
struct DirectoryCategory {
    CategoryId id = kNoCategory;
    std::string name;        // "Plane Angle"
    std::string shortLabel;  // "Angl"
    std::vector<std::string> unitNames;
    // Custom: the target follows the source. When not empty, entry i converts unitNames[i] to
    // targetNames[i], and FROM and TO must name the two units of one entry.
    std::vector<std::string> targetNames;
};

// Every category tlm knows, in id order. The built-in directory has the 16 catalogue
// categories filled and Custom and Currency empty; loaders of the user's data fill those two
// by replacing their unitNames.
struct UnitDirectory {
    std::vector<DirectoryCategory> categories;

    const DirectoryCategory* category(CategoryId id) const;
    DirectoryCategory* category(CategoryId id);
};

UnitDirectory builtInUnitDirectory();

// The category whose full name or short label is text, ignoring ASCII case; nullptr if none.
const DirectoryCategory* findCategory(const UnitDirectory& directory, std::string_view text);

// ASCII case-insensitive comparisons used for every name lookup.
bool equalsIgnoringCase(std::string_view a, std::string_view b);
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix);

}  // namespace tallimer
