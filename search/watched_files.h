#pragma once

#include <filesystem>
#include <vector>

#include "storage/file_stamp.h"

namespace tallimer {

// Tells whether files read earlier have changed since, without reading them (by their stamps:
// which file the name leads to, its size and time). A file that appears or goes is a change
// too. Looks by stat alone, so a FIFO in a file's place cannot block it.
class WatchedFiles {
  public:
    // Remembers how the file is now: add it before reading it, so a change made while it is
    // read counts as a change.
    void add(const std::filesystem::path& path);
    void clear();
    bool changed() const;

  private:
    std::vector<std::filesystem::path> paths_;
    std::vector<FileStamp> stamps_;
};

}  // namespace tallimer
