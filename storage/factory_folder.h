#pragma once

#include <filesystem>

namespace tallimer {

// Where the factory data files shipped with the program are: $TALLIMER_FACTORY_DIR when set,
// else factoryFolderFor(the running program).
std::filesystem::path defaultFactoryFolder();

// For a program at `executable`: the share/tallimer that the install step lays beside its bin
// folder (<prefix>/bin/tallimer gives <prefix>/share/tallimer, whatever the prefix) when that
// folder exists, else resources/data of the source tree it was built from (a run from the build
// folder).
std::filesystem::path factoryFolderFor(const std::filesystem::path& executable);

}  // namespace tallimer
