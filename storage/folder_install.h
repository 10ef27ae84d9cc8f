#pragma once

#include <filesystem>

#include "storage/file_result.h"

namespace tallimer {

// Installs a copy of the folder source as target, all or nothing: the files are copied into a
// temporary folder beside target (".<name>.install-<pid>") that is renamed into place only
// once every file is complete. A full disk or a kill part way therefore never leaves a half
// folder at target; the next call finds the temporary folder of the ended process, removes it
// and installs again.
//
// A target that exists, even an empty folder, or that cannot even be looked at, is never
// touched: success, nothing done. Otherwise success once the copy is in place (also when
// another process put one there meanwhile), or the system's error code with the file or
// folder that failed; the temporary folder is gone then and target still does not exist.
FileResult installFolderCopy(const std::filesystem::path& target,
                             const std::filesystem::path& source);

}  // namespace tallimer
