#include "search/watched_files.h"

#include <sys/stat.h>

namespace tallimer {
namespace {

std::int64_t nanosecondsOf(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

}  // namespace

void WatchedFiles::add(const std::filesystem::path& path) {
    paths_.push_back(path);
    stamps_.push_back(stampOf(path));
}

void WatchedFiles::clear() {
    paths_.clear();
    stamps_.clear();
}

bool WatchedFiles::changed() const {
    for (std::size_t i = 0; i < paths_.size(); ++i) {
        if (stampOf(paths_[i]) != stamps_[i]) {
            return true;
        }
    }
    return false;
}

WatchedFiles::Stamp WatchedFiles::stampOf(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return {};
    }
    Stamp stamp;
    stamp.exists = true;
    stamp.device = static_cast<std::uint64_t>(info.st_dev);
    stamp.inode = static_cast<std::uint64_t>(info.st_ino);
    stamp.mode = static_cast<std::uint32_t>(info.st_mode);
    stamp.size = static_cast<std::int64_t>(info.st_size);
    stamp.modifiedNs = nanosecondsOf(info.st_mtim);
    stamp.changedNs = nanosecondsOf(info.st_ctim);
    return stamp;
}

}  // namespace tallimer
