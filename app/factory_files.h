#pragma once

#include <filesystem>

namespace tallimer::app {

// The installer's job, done at start-up: when the data folder does not exist, create it and
// copy every factory file (and folder) into it. A folder that exists, even an empty one, is
// never touched. Failures are silent: the screen then reports the files it cannot load.
// True when the folder was created here.
bool installDataFolder(const std::filesystem::path& dataFolder,
                       const std::filesystem::path& factoryFolder);

// For "vat.txt", "areacodes.txt" and "countrycodes.txt": when the file is missing from the
// folder, copy its "_install" twin to that name. Never overwrites; a failed copy is silent.
void copyInstallTwins(const std::filesystem::path& dataFolder);

}  // namespace tallimer::app
