#include "storage/factory_folder.h"

#include <cstdlib>
#include <system_error>

namespace tallimer {

namespace fs = std::filesystem;

fs::path factoryFolderFor(const fs::path& executable) {
    // The installed copy comes first, so a program built and installed on the same machine
    // never reads the source tree it was built from. The way from bin to the data folder is
    // computed by the install step and is relative, so any prefix works.
    const fs::path installed =
        (executable.parent_path() / TALLIMER_FACTORY_DIR_FROM_BINDIR).lexically_normal();
    std::error_code ec;
    if (fs::is_directory(installed, ec)) {
        return installed;
    }
    return fs::path(TALLIMER_SOURCE_FACTORY_DIR);
}

fs::path defaultFactoryFolder() {
    if (const char* fromEnvironment = std::getenv("TALLIMER_FACTORY_DIR");
        fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return fs::path(fromEnvironment);
    }
    std::error_code ec;
    const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
    return factoryFolderFor(ec ? fs::path() : executable);
}

}  // namespace tallimer
