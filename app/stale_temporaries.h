#pragma once

#include <filesystem>

namespace tallimer::app {

// At start-up: removes the temporary files that runs killed during a save or a currency update
// left beside the registry file and the data files (only the names our saves give them, only
// those of processes that have ended, so a running instance's save is never disturbed), and
// puts back the currency file an earlier version's update left as tlm_curr.old.
void removeStaleTemporaries(const std::filesystem::path& registryFile,
                            const std::filesystem::path& dataFolder);

}  // namespace tallimer::app
