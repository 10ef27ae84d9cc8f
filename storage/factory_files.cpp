/*
 * Fills the data folder from the factory folder, words the message for a failed installation, and
 * gives three lists a working copy from their install twins where none exists. Whole folders go
 * through installFolderCopy, single lists through copyFileAtomically.
 */
#include "storage/factory_files.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

#include "storage/atomic_file.h"
#include "storage/folder_install.h"
#include "storage/text_codec.h"

namespace tallimer {

namespace fs = std::filesystem;

FileResult installDataFolder(const fs::path& dataFolder, const fs::path& factoryFolder) {
    return installFolderCopy(dataFolder, factoryFolder);
}

std::wstring installFailedMessage(const fs::path& dataFolder, const FileResult& result) {
    return L"Unable to install the data files in " + decodeText(dataFolder.native()) +
           L".  Failed at " + decodeText(result.path.native()) + L", error code " +
           std::to_wstring(result.code) + L".";
}

FileResult copyInstallTwins(const fs::path& dataFolder) {
    static constexpr std::string_view kLists[][2] = {
        {"vat.txt", "vat_install.txt"},
        {"areacodes.txt", "areacodes_install.txt"},
        {"countrycodes.txt", "countrycodes_install.txt"},
    };
    FileResult first = FileResult::success(dataFolder);
    for (const auto& [working, twin] : kLists) {
        const fs::path target = dataFolder / working;
        std::error_code ec;
        // Links are not followed, so a dangling link counts as present. A status that cannot be
        // determined also skips the list.
        if (fs::symlink_status(target, ec).type() != fs::file_type::not_found) {
            continue;
        }
        // Never replaces: a file that appears meanwhile stays as it is.
        const FileResult copied =
            copyFileAtomically(dataFolder / twin, target, AtomicFileWriter::Replace::Never);
        // A missing twin or a target that has just appeared is no failure. The first real one is
        // kept for the result while the remaining lists are still tried.
        if (!copied && copied.code != ENOENT && copied.code != EEXIST && first.ok()) {
            first = copied;
        }
    }
    return first;
}

}  // namespace tallimer
