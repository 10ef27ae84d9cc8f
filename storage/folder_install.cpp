#include "storage/folder_install.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <system_error>

#include "storage/atomic_file.h"

namespace tallimer {
namespace {

namespace fs = std::filesystem;

std::string installPrefix(const fs::path& target) {
    std::string prefix(".");  // appended, not added: see temporaryPrefix in atomic_file.cpp
    prefix += target.filename().string();
    prefix += ".install-";
    return prefix;
}

// The process id of an install folder's name, or 0 when the name is not one of ours.
long installOwner(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix) || name.size() == prefix.size() ||
        name.size() - prefix.size() > 9) {
        return 0;
    }
    long pid = 0;
    for (const char c : name.substr(prefix.size())) {
        if (c < '0' || c > '9') {
            return 0;
        }
        pid = pid * 10 + (c - '0');
    }
    return pid;
}

// Removes the install folders that ended processes left beside target; a running one's stays.
void removeInterruptedInstalls(const fs::path& folder, const std::string& prefix) {
    std::error_code error;
    fs::directory_iterator it(folder, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const long pid = installOwner(it->path().filename().string(), prefix);
        if (pid > 0 && pid != static_cast<long>(::getpid()) &&
            ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
            std::error_code removeError;
            fs::remove_all(it->path(), removeError);
        }
    }
}

// Copies every folder and regular file of from into the existing folder to.
FileResult copyTree(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::directory_iterator it(from, error);
    // Stepped by hand: the iterator's ++ would throw on a read error.
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const fs::path destination = to / it->path().filename();
        std::error_code kindError;
        if (it->is_directory(kindError)) {
            if (!fs::create_directory(destination, kindError)) {
                return FileResult::failure(kindError ? kindError.value() : EEXIST, destination);
            }
            if (FileResult inner = copyTree(it->path(), destination); !inner) {
                return inner;
            }
        } else if (it->is_regular_file(kindError)) {
            if (const FileResult copied =
                    copyFileAtomically(it->path(), destination, AtomicFileWriter::Replace::Never);
                !copied) {
                return FileResult::failure(copied.code, it->path());
            }
        }
    }
    if (error) {
        return FileResult::failure(error.value(), from);
    }
    return FileResult::success(to);
}

// Renames the complete copy into place unless something stands there by now.
int moveIntoPlace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    std::error_code error;
    if (fs::symlink_status(to, error).type() != fs::file_type::not_found) {
        return EEXIST;
    }
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

FileResult installFolderCopy(const fs::path& requested, const fs::path& source) {
    fs::path target = requested.lexically_normal();
    if (!target.has_filename() && target.has_parent_path()) {
        target = target.parent_path();
    }
    if (target.empty() || !target.has_filename()) {
        return FileResult::success(requested);
    }
    const fs::path parent = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string prefix = installPrefix(target);
    removeInterruptedInstalls(parent, prefix);

    std::error_code error;
    if (fs::symlink_status(target, error).type() != fs::file_type::not_found) {
        return FileResult::success(target);  // there already (or not ours to judge): left alone
    }
    fs::create_directories(parent, error);
    if (error) {
        return FileResult::failure(error.value(), parent);
    }
    const fs::path staging = parent / (prefix + std::to_string(::getpid()));
    fs::remove_all(staging, error);  // an earlier failed try of this very process
    if (!fs::create_directory(staging, error)) {
        return FileResult::failure(error ? error.value() : EEXIST, staging);
    }
    FileResult result = copyTree(source, staging);
    if (result) {
        const int code = moveIntoPlace(staging, target);
        // Another start may have installed it meanwhile: theirs stays, and that is success.
        result = code == 0 || code == EEXIST || code == ENOTEMPTY
                     ? FileResult::success(target)
                     : FileResult::failure(code, target);
    }
    std::error_code cleanupError;
    fs::remove_all(staging, cleanupError);  // gone already when the rename succeeded
    return result;
}

}  // namespace tallimer
