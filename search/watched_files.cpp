/*
 * Keeps two vectors in step, so index i in both is one file; changed() stops at the first file
 * that differs.
 */
#include "search/watched_files.h"

namespace tallimer {

void WatchedFiles::add(const std::filesystem::path& path) {
    paths_.push_back(path);
    stamps_.push_back(stampFile(path));
}

void WatchedFiles::clear() {
    paths_.clear();
    stamps_.clear();
}

bool WatchedFiles::changed() const {
    for (std::size_t i = 0; i < paths_.size(); ++i) {
        if (changedSince(paths_[i], stamps_[i])) {
            return true;
        }
    }
    return false;
}

}  // namespace tallimer
