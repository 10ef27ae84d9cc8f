/*
 * Chooses the program file to start and builds its argument list, where an empty input adds no
 * arguments.
 */
#include "search/window_command.h"

#include <unistd.h>

#include <cstdlib>

namespace tallimer {

std::filesystem::path windowProgramFor(const std::filesystem::path& serviceExecutable) {
    // An empty variable counts as unset.
    if (const char* chosen = std::getenv("TALLIMER_WINDOW_PROGRAM");
        chosen != nullptr && *chosen != '\0') {
        return chosen;
    }
    // Joined to the service's folder and tidied as text only, so ".." parts are folded without
    // looking at the disk.
    const std::filesystem::path installed =
        (serviceExecutable.parent_path() / TALLIMER_WINDOW_FROM_SERVICE_DIR).lexically_normal();
    if (::access(installed.c_str(), X_OK) == 0) {
        return installed;
    }
    // The last resort is returned without a check, so a missing program shows only when it is
    // started.
    return TALLIMER_BUILT_WINDOW_PROGRAM;
}

std::vector<std::string> windowArguments(std::string_view query,
                                         const std::filesystem::path& registryFile,
                                         const std::filesystem::path& dataFolder) {
    std::vector<std::string> arguments;
    if (!registryFile.empty()) {
        arguments.insert(arguments.end(), {"--registry", registryFile.string()});
    }
    if (!dataFolder.empty()) {
        arguments.insert(arguments.end(), {"--data", dataFolder.string()});
    }
    if (!query.empty()) {
        arguments.insert(arguments.end(), {"--", std::string(query)});
    }
    return arguments;
}

}  // namespace tallimer
