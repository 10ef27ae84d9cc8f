#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tallimer {

// Tells whether files read earlier have changed since, without reading them: by which file
// each name leads to, its kind, size and times. A file that appears or goes is a change too.
// Looks by stat alone, so a FIFO in a file's place cannot block it.
class WatchedFiles {
  public:
    // Remembers how the file is now: add it before reading it, so a change made while it is
    // read counts as a change.
    void add(const std::filesystem::path& path);
    void clear();
    bool changed() const;

  private:
    struct Stamp {
        bool exists = false;
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::uint32_t mode = 0;
        std::int64_t size = 0;
        std::int64_t modifiedNs = 0;
        std::int64_t changedNs = 0;

        bool operator==(const Stamp&) const = default;
    };
    static Stamp stampOf(const std::filesystem::path& path);

    std::vector<std::filesystem::path> paths_;
    std::vector<Stamp> stamps_;
};

}  // namespace tallimer
