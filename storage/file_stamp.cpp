/*
 * Turns the outcome of stat or fstat into a stamp and lets a watch pass each newly seen stamp on
 * once. Both routes share one conversion, so a stamp taken through a descriptor equals one taken
 * by path while the file stays unchanged. A failed call yields a stamp that carries only the error
 * number.
 */
#include "storage/file_stamp.h"

#include <sys/stat.h>

namespace tallimer {

FileStamp stampOf(const struct stat& info) {
    FileStamp stamp;
    stamp.error = 0;
    stamp.device = static_cast<std::uint64_t>(info.st_dev);
    stamp.inode = static_cast<std::uint64_t>(info.st_ino);
    stamp.size = static_cast<std::uint64_t>(info.st_size);
    stamp.modifiedSeconds = static_cast<std::int64_t>(info.st_mtim.tv_sec);
    stamp.modifiedNanoseconds = static_cast<std::int64_t>(info.st_mtim.tv_nsec);
    return stamp;
}

FileStamp stampFile(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        FileStamp failed;
        failed.error = errno != 0 ? errno : EIO;
        return failed;
    }
    return stampOf(info);
}

FileStamp stampOpenFile(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        FileStamp failed;
        failed.error = errno != 0 ? errno : EIO;
        return failed;
    }
    return stampOf(info);
}

std::optional<FileStamp> FileChangeWatch::newVersion(const std::filesystem::path& path,
                                                     const FileStamp& held) {
    const FileStamp now = stampFile(path);
    // Only the latest stamp is remembered: a deleted file is reported once through its ENOENT
    // stamp, then again when it reappears changed.
    if (now == held || now == lastHandedOut_) {
        return std::nullopt;
    }
    lastHandedOut_ = now;
    return now;
}

}  // namespace tallimer
