#pragma once

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>

struct stat;

namespace tallimer {

// Which version of a file the program holds: taken when the file is read, compared before it
// is written over and whenever the file may have changed. Another program's save changes the
// size or the modification time (to the nanosecond); a save that replaces the file by rename
// changes the inode too. A missing file has a stamp of its own, so a file that appears (or
// goes) is a change as well.
struct FileStamp {
    int error = ENOENT;  // 0 when the file was there; otherwise why it could not be looked at
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of the file at path now. Links are followed, as the readers and writers follow them.
FileStamp stampFile(const std::filesystem::path& path);
// The stamp of an open file: exactly the version read or written through it.
FileStamp stampOpenFile(int fd);
FileStamp stampOf(const struct stat& info);

// Whether the file at path is another version than the one `held` describes.
inline bool changedSince(const std::filesystem::path& path, const FileStamp& held) {
    return stampFile(path) != held;
}

// What a save does when the file is no longer the version that was read: refuse (the caller
// asks the user) or write over it.
enum class IfChangedOutside { Refuse, Overwrite };

// Whether a save under `rule` must stop because path is no longer the version `held`.
inline bool refusedAsChangedOutside(IfChangedOutside rule, const std::filesystem::path& path,
                                    const FileStamp& held) {
    return rule == IfChangedOutside::Refuse && changedSince(path, held);
}

// Hands out each new version of one file once: a version that differs from the one the
// program holds and that was not handed out before. A version that could not be read is then
// not tried again and again, only the next one.
class FileChangeWatch {
  public:
    // The file's stamp when path holds such a new version; nothing otherwise.
    std::optional<FileStamp> newVersion(const std::filesystem::path& path, const FileStamp& held);

  private:
    std::optional<FileStamp> lastHandedOut_;
};

}  // namespace tallimer
