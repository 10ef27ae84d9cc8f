#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace tallimer::fuzz {

// A folder of this run's own under the temporary folder, made once and removed when the run
// ends, for the files a target writes back; empty when none could be made.
inline const std::filesystem::path& scratchFolder() {
    struct Folder {
        Folder() {
            std::string pattern = std::filesystem::temp_directory_path() / "tallimer-fuzz-XXXXXX";
            if (::mkdtemp(pattern.data()) != nullptr) {
                path = pattern;
            }
        }
        ~Folder() {
            std::error_code error;
            std::filesystem::remove_all(path, error);
        }
        std::filesystem::path path;
    };
    static const Folder folder;
    return folder.path;
}

}  // namespace tallimer::fuzz
