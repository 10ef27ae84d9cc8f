#pragma once

#include <filesystem>
#include <string>

#include "storage/file_result.h"

namespace tallimer {

// The installer's job, done by the window at start-up and by the first currency update of a
// fresh account (tlm --update): when the data folder does not exist, it is made as a
// copy of the factory folder, all or nothing (installFolderCopy): an install cut short by a
// full disk or a kill leaves no half folder and is redone at the next start. A folder that
// exists, even an empty one, is never touched. A failure names the file or folder concerned.
FileResult installDataFolder(const std::filesystem::path& dataFolder,
                             const std::filesystem::path& factoryFolder);

// "Unable to install the data files in <folder>.  Failed at <path>, error code <code>."
std::wstring installFailedMessage(const std::filesystem::path& dataFolder,
                                  const FileResult& result);

// For "vat.txt", "areacodes.txt" and "countrycodes.txt": when the file is missing from the
// folder, copy its "_install" twin to that name, whole or not at all. Never overwrites. The
// first failure other than a missing twin, for the caller to drop (the copy is silent).
FileResult copyInstallTwins(const std::filesystem::path& dataFolder);

}  // namespace tallimer
