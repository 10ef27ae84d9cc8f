/*
 * Finds the update program next to the running one and replaces the current process with it.
 */
#include "cli/update_helper.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "cli/tlm_program.h"

namespace tallimer {

std::filesystem::path updateHelperPath() {
    std::error_code error;
    // The link leads to the real executable, so the helper is found even when tlm was started
    // through a symbolic link elsewhere.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path(kUpdateHelperName)
                 : self.parent_path() / kUpdateHelperName;
}

int execUpdateHelper(char** argv, std::FILE* err) {
    const std::filesystem::path helper = updateHelperPath();
    argv[0] = const_cast<char*>(kUpdateHelperName);
    execv(helper.c_str(), argv);
    // execv returns only on failure, so reaching this point needs no check of its result.
    const std::string message =
        "tlm: cannot start " + helper.string() + ": " + std::strerror(errno) + "\n";
    std::fwrite(message.data(), 1, message.size(), err);
    return kExitUpdateFailed;
}

}  // namespace tallimer
