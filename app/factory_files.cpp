#include "app/factory_files.h"

#include <string_view>
#include <system_error>

namespace tallimer::app {

namespace fs = std::filesystem;

bool installDataFolder(const fs::path& dataFolder, const fs::path& factoryFolder) {
    std::error_code ec;
    // Only a folder that is certainly not there is made: one that exists, or that we cannot
    // even look at, is left alone.
    if (dataFolder.empty() ||
        fs::symlink_status(dataFolder, ec).type() != fs::file_type::not_found) {
        return false;
    }
    if (!fs::create_directories(dataFolder, ec)) {
        return false;
    }
    // Step by hand: the iterator's ++ would throw on a read error.
    fs::directory_iterator it(factoryFolder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code copyError;
        fs::copy(it->path(), dataFolder / it->path().filename(),
                 fs::copy_options::recursive | fs::copy_options::skip_existing, copyError);
    }
    return true;
}

void copyInstallTwins(const fs::path& dataFolder) {
    static constexpr std::string_view kLists[][2] = {
        {"vat.txt", "vat_install.txt"},
        {"areacodes.txt", "areacodes_install.txt"},
        {"countrycodes.txt", "countrycodes_install.txt"},
    };
    for (const auto& [working, twin] : kLists) {
        const fs::path target = dataFolder / working;
        std::error_code ec;
        if (fs::symlink_status(target, ec).type() != fs::file_type::not_found) {
            continue;
        }
        // copy_file without overwrite options refuses an existing target, so a file that
        // appears meanwhile is never replaced.
        fs::copy_file(dataFolder / twin, target, fs::copy_options::none, ec);
    }
}

}  // namespace tallimer::app
