#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "storage/file_result.h"
#include "storage/file_stamp.h"

namespace tallimer {

// Data files are a few kilobytes; anything beyond this is treated by every reader as if memory
// had run out, so a stray huge file can neither exhaust memory nor stall the program.
inline constexpr std::uint64_t kMaxDataFileBytes = 64ull * 1024 * 1024;

// The bytes of a file (or of memory, for tests and fuzzing), delivered in chunks. The readers
// work byte by byte on top of it, with no text-mode translation of any kind.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // The next bytes; empty at the end or after a failed read (a failed read ends the data).
    virtual std::string_view nextChunk() = 0;
    // Back to the first byte; false if that is not possible.
    virtual bool rewind() = 0;
    // Number of bytes the source holds.
    virtual std::uint64_t size() const = 0;
};

class MemoryByteSource final : public ByteSource {
  public:
    explicit MemoryByteSource(std::string_view bytes) : bytes_(bytes) {}
    std::string_view nextChunk() override;
    bool rewind() override;
    std::uint64_t size() const override { return bytes_.size(); }

  private:
    std::string_view bytes_;
    bool delivered_ = false;
};

// A regular file opened for reading. Delivers at most the size the file had when it was
// opened, so a file growing underneath cannot keep a reader busy.
class FileByteSource final : public ByteSource {
  public:
    FileByteSource() = default;
    ~FileByteSource() override;
    FileByteSource(const FileByteSource&) = delete;
    FileByteSource& operator=(const FileByteSource&) = delete;

    // A failure carries the system's error code: ENOENT (2) when there is no such file, EISDIR
    // for a folder, EINVAL for anything else that is not a regular file (a FIFO or device
    // could block or never end).
    FileResult open(const std::filesystem::path& path);
    void close();
    bool isOpen() const { return fd_ >= 0; }

    std::string_view nextChunk() override;
    bool rewind() override;
    std::uint64_t size() const override { return size_; }
    // The system's error code of a read that failed, else 0.
    int readError() const { return readError_; }
    // The version of the file opened last (kept after close): what its bytes were read from.
    const FileStamp& stamp() const { return stamp_; }

  private:
    int fd_ = -1;
    int readError_ = 0;
    std::uint64_t size_ = 0;
    std::uint64_t delivered_ = 0;
    std::string buffer_;
    FileStamp stamp_;
};

// Byte-at-a-time reading over a source, buffered by the source's chunks.
class ByteReader {
  public:
    explicit ByteReader(ByteSource& source) : source_(source) {}
    // The next byte (0..255), or -1 at the end.
    int next() {
        if (position_ == chunk_.size() && !refill()) {
            return -1;
        }
        return static_cast<unsigned char>(chunk_[position_++]);
    }
    bool rewind();

  private:
    bool refill();

    ByteSource& source_;
    std::string_view chunk_;
    std::size_t position_ = 0;
    bool ended_ = false;
};

// Reads a whole regular file into bytes; a failure as FileByteSource::open's, EFBIG when it is
// larger than maxBytes, or the error of a failed read.
FileResult readFileBytes(const std::filesystem::path& path, std::string& bytes,
                         std::uint64_t maxBytes = kMaxDataFileBytes);

}  // namespace tallimer
