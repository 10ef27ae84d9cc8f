#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include "storage/file_result.h"
#include "storage/file_stamp.h"

namespace tallimer {

// Rewrites a file safely: the bytes go to a temporary file in the same folder, which replaces
// the old file (by rename) only once it is complete and flushed. Until commit succeeds the old
// file stays exactly as it was; a writer destroyed without commit removes its temporary file.
class AtomicFileWriter {
  public:
    AtomicFileWriter() = default;
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Starts a rewrite of target (a symbolic link is followed, so the link stays, and a link
    // whose target does not exist yet gets it created): creates the temporary file. A failure
    // carries the system's error code when it cannot be created; EACCES when the target exists
    // but may not be written by us (for root: has no write bit at all), so it is never
    // replaced. Every result of the rewrite names target as given.
    FileResult create(const std::filesystem::path& target);
    bool isOpen() const { return fd_ >= 0; }

    // Appends bytes. A failure carries the error code of the first failed write; after a
    // failure further writes do nothing and commit reports that error.
    FileResult write(std::string_view bytes);

    // Flushes, closes and renames over the target. On any failure the temporary file is
    // removed and the target is untouched. With Replace::Never an existing target is kept and
    // EEXIST returned (for copies that must never overwrite).
    enum class Replace { Always, Never };
    FileResult commit(Replace replace = Replace::Always);

    // As commit, but the complete, flushed and closed temporary file is first handed to check
    // by its name: when check's code is other than 0, nothing is renamed, the temporary file is
    // removed and that code returned. For files that must be read and accepted before they
    // replace anything.
    using Check = std::function<int(const std::filesystem::path& temporary)>;
    FileResult commit(Replace replace, const Check& check);

    // Drops the rewrite: removes the temporary file; the target is untouched.
    void discard();

    const std::filesystem::path& target() const { return target_; }
    // After a commit that succeeded: the version of the file now at the target.
    const FileStamp& writtenStamp() const { return written_; }
    std::uint64_t bytesWritten() const { return bytesWritten_; }

  private:
    FileResult result(int code) const { return FileResult{code, requested_}; }

    int fd_ = -1;
    int error_ = 0;
    std::uint64_t bytesWritten_ = 0;
    std::filesystem::path requested_;  // the target as given to create
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    FileStamp written_;
};

// Removes the temporaries that rewrites of target left behind when their process was killed:
// only files named as this writer names them, and only those of processes that no longer
// run, so a rewrite under way in a running instance is left alone. The number removed.
int removeStaleTemporaries(const std::filesystem::path& target);

// Writes the whole content to path through an AtomicFileWriter.
FileResult writeFileAtomically(const std::filesystem::path& path, std::string_view content);

// Copies a file whole through an AtomicFileWriter, so the target is either absent (or as it
// was) or complete; the result names the target. EEXIST, with the target untouched, when
// replace is Never and it exists. Files larger than maxBytes are refused (EFBIG).
FileResult copyFileAtomically(const std::filesystem::path& source,
                              const std::filesystem::path& target,
                              AtomicFileWriter::Replace replace,
                              std::uint64_t maxBytes = 256ull * 1024 * 1024);

// Moves from to to only where nothing stands yet; the result names `to` (EEXIST when something
// is there). File systems without that kind of rename get a hard link, which is refused just
// the same where a file exists.
FileResult renameWithoutReplacing(const std::filesystem::path& from,
                                  const std::filesystem::path& to);

// Test seam: makes the next rewrites fail at a chosen step, as a full disk or a failing device
// would. Active while a ScopedWriteFault lives (one at a time, on the thread that made it).
enum class WriteFaultStep { None, Create, Write, Sync, Rename };

struct WriteFault {
    WriteFaultStep step = WriteFaultStep::None;
    // For Write: bytes that still reach the disk before the write fails (a short write).
    std::uint64_t afterBytes = 0;
    int error = 28;  // ENOSPC
};

class ScopedWriteFault {
  public:
    explicit ScopedWriteFault(WriteFault fault);
    ~ScopedWriteFault();
    ScopedWriteFault(const ScopedWriteFault&) = delete;
    ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;

    // How many rewrites the fault has broken so far.
    int triggered() const;
};

}  // namespace tallimer
