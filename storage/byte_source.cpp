/*
 * Delivers bytes from memory or a regular file in chunks, which can be taken one byte at a time or
 * gathered into a string. An empty chunk is the one sign of the end, so a failed read looks like
 * the end of the data and is told apart through readError. A file source must be opened first, and
 * the size found then limits what it delivers.
 */
#include "storage/byte_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tallimer {
namespace {
constexpr std::size_t kChunkBytes = 64 * 1024;
}

std::string_view MemoryByteSource::nextChunk() {
    if (delivered_) {
        return {};
    }
    delivered_ = true;
    return bytes_;
}

bool MemoryByteSource::rewind() {
    delivered_ = false;
    return true;
}

FileByteSource::~FileByteSource() {
    close();
}

FileResult FileByteSource::open(const std::filesystem::path& path) {
    close();
    // Non-blocking, so opening a FIFO cannot wait for a writer; regular files ignore the flag.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    // Reset at once, so a failed open does not keep the stamp of the file before.
    stamp_ = FileStamp{};
    if (fd < 0) {
        const int error = errno;
        stamp_.error = error;
        return FileResult::failure(error, path);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        stamp_.error = error;
        return FileResult::failure(error, path);
    }
    stamp_ = stampOf(info);
    // Judged on the open descriptor, so the file tested is the one that will be read.
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return FileResult::failure(S_ISDIR(info.st_mode) ? EISDIR : EINVAL, path);
    }
    fd_ = fd;
    size_ = static_cast<std::uint64_t>(info.st_size);
    delivered_ = 0;
    readError_ = 0;
    return FileResult::success(path);
}

void FileByteSource::close() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    // The read error and the stamp are left in place and can still be asked for after closing.
    size_ = 0;
    delivered_ = 0;
}

std::string_view FileByteSource::nextChunk() {
    if (fd_ < 0 || delivered_ >= size_) {
        return {};
    }
    buffer_.resize(kChunkBytes);
    const std::uint64_t left = size_ - delivered_;
    // A file of 150000 bytes is asked for in 65536, 65536 and 18928; a short read only adds
    // chunks.
    const std::size_t want = left < kChunkBytes ? static_cast<std::size_t>(left) : kChunkBytes;
    ssize_t got = 0;
    do {
        got = ::read(fd_, buffer_.data(), want);
    } while (got < 0 && errno == EINTR);
    if (got <= 0) {
        if (got < 0) {
            readError_ = errno;
        }
        delivered_ = size_;  // a failed read (or a file that shrank) ends the data
        return {};
    }
    delivered_ += static_cast<std::uint64_t>(got);
    // Points into buffer_, so the view holds only until the next call.
    return std::string_view(buffer_.data(), static_cast<std::size_t>(got));
}

bool FileByteSource::rewind() {
    if (fd_ < 0 || ::lseek(fd_, 0, SEEK_SET) != 0) {
        return false;
    }
    delivered_ = 0;
    readError_ = 0;
    return true;
}

bool ByteReader::refill() {
    // Once the end is seen, the source is not asked again until rewind.
    if (ended_) {
        return false;
    }
    chunk_ = source_.nextChunk();
    position_ = 0;
    if (chunk_.empty()) {
        ended_ = true;
        return false;
    }
    return true;
}

bool ByteReader::rewind() {
    // Without this, next would first hand out the rest of the old chunk.
    chunk_ = {};
    position_ = 0;
    ended_ = false;
    return source_.rewind();
}

FileResult readFileBytes(const std::filesystem::path& path, std::string& bytes,
                         std::uint64_t maxBytes) {
    bytes.clear();
    FileByteSource source;
    if (FileResult opened = source.open(path); !opened) {
        return opened;
    }
    if (source.size() > maxBytes) {
        return FileResult::failure(EFBIG, path);
    }
    bytes.reserve(static_cast<std::size_t>(source.size()));
    for (std::string_view chunk = source.nextChunk(); !chunk.empty(); chunk = source.nextChunk()) {
        bytes.append(chunk);
    }
    // After a failed read, bytes still holds what came before it.
    return FileResult{source.readError(), path};
}

}  // namespace tallimer
