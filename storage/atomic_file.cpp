/*
 * Rewrites files through a temporary file beside the target that is renamed into place at the end.
 * A rewrite runs create, then write as often as needed, then commit; a failed write is remembered,
 * so later writes and the commit return its code. Discard, which the destructor also calls, closes
 * and removes whatever is unfinished. The whole-file helpers run the same sequence, and a separate
 * sweep removes temporaries of dead processes by the process id in their names. A thread-local
 * fault state can make the steps fail on demand.
 */
#include "storage/atomic_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <optional>
#include <string>

#include "storage/byte_source.h"

namespace tallimer {
namespace {

struct FaultState {
    WriteFault fault;
    bool active = false;
    int triggered = 0;
};

// One per thread, so a fault set here leaves rewrites on other threads alone. ScopedWriteFault
// holds no data itself and works on this state.
thread_local FaultState faultState;

// Counts a hit as a side effect, so call it only where the step is about to run. Write faults are
// handled in AtomicFileWriter::write, since they depend on a byte count.
bool faultAt(WriteFaultStep step) {
    if (faultState.active && faultState.fault.step == step) {
        ++faultState.triggered;
        return true;
    }
    return false;
}

constexpr int kMaxLinkHops = 40;  // as the kernel allows; a longer chain is a loop

// The file a rewrite must replace: a symbolic link is followed link by link, also when its
// target does not exist yet, so the link stays a link and its target is created.
std::filesystem::path followLinks(const std::filesystem::path& target) {
    std::filesystem::path current = target;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        std::error_code error;
        // A path that does not exist is no link either, so a dangling link ends here with the name
        // of its missing target.
        if (!std::filesystem::is_symlink(current, error)) {
            return current;
        }
        const std::filesystem::path next = std::filesystem::read_symlink(current, error);
        if (error) {
            return current;
        }
        // A relative link counts from the folder it lies in, not from the working directory:
        // /a/b/link holding ../c leads to /a/b/../c.
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return current;
}

// A file we may not write is left alone, even where the folder would let a rename replace
// it. root may write anything, so for root a file with no write bit at all counts as
// protected, as for rm and editors.
bool isWriteProtected(const std::filesystem::path& file) {
    struct stat existing {};
    // A missing target is not protected, or no new file could be created.
    if (::stat(file.c_str(), &existing) != 0 || !S_ISREG(existing.st_mode)) {
        return false;
    }
    if (::geteuid() == 0) {
        return (existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    }
    // Only a refusal of permission counts; other errors of access are left for the later steps to
    // report.
    return ::access(file.c_str(), W_OK) != 0 && errno == EACCES;
}

// Built by appending: GCC 12 at -O2 reports a false -Wrestrict overlap inside std::string's
// operator+ on a literal and a temporary (GCC bug 105329).
std::string temporaryPrefix(const std::filesystem::path& target) {
    std::string prefix(".");
    prefix += target.filename().string();
    prefix += '.';
    return prefix;
}

// Whether name is one of our temporaries for a file with this prefix: prefix, then
// "<pid>-<counter>-<ticks>.tmp"; the process id when it is.
std::optional<long> temporaryOwner(std::string_view name, std::string_view prefix) {
    constexpr std::string_view kSuffix = ".tmp";
    if (!name.starts_with(prefix) || !name.ends_with(kSuffix)) {
        return std::nullopt;
    }
    // The 4 is the length of kSuffix. Where prefix and suffix share a dot, as in ".a.tmp" with
    // prefix ".a.", the length wraps round, substr takes the rest, "tmp", and the loop rejects its
    // letters.
    std::string_view middle = name.substr(prefix.size(), name.size() - prefix.size() - 4);
    long pid = 0;
    int fields = 0;
    bool inField = false;
    // Accepts runs of digits parted by single dashes: "1234-0-567890" gives three fields and owner
    // 1234, while "1234--5" fails at the second dash.
    for (const char c : middle) {
        if (c >= '0' && c <= '9') {
            if (!inField) {
                ++fields;
                inField = true;
            }
            if (fields == 1) {
                // Tested before multiplying, so pid never exceeds 1000000009 and fits a 32-bit
                // long too.
                if (pid > 100000000) {
                    return std::nullopt;
                }
                pid = pid * 10 + (c - '0');
            }
        } else if (c == '-' && inField) {
            inField = false;
        } else {
            return std::nullopt;
        }
    }
    // A trailing dash leaves inField false. Zero must not get through, because kill takes it as
    // the caller's own process group.
    if (fields != 3 || !inField || pid <= 0) {
        return std::nullopt;
    }
    return pid;
}

bool processIsGone(long pid) {
    // Signal 0 sends nothing and only probes. A process of another user gives EPERM, which means
    // it exists, so ESRCH alone counts as gone.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// The process id keeps running programs apart, the counter the rewrites within one, and the ticks
// help when a process id is used again. The three fields and their order must match what
// temporaryOwner parses.
std::string uniqueSuffix() {
    static std::atomic<unsigned> counter{0};
    const auto ticks = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    return std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
           std::to_string(ticks % 1000000);
}

int writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        // May take fewer bytes than asked, so the loop goes on with the rest; an interrupted call
        // is simply repeated.
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

}  // namespace

AtomicFileWriter::~AtomicFileWriter() {
    discard();
}

FileResult AtomicFileWriter::create(const std::filesystem::path& target) {
    // Ends an unfinished rewrite first, so one writer can serve several targets in turn.
    discard();
    requested_ = target;
    target_ = followLinks(target);
    error_ = 0;
    bytesWritten_ = 0;
    if (faultAt(WriteFaultStep::Create)) {
        return result(faultState.fault.error);
    }
    if (isWriteProtected(target_)) {
        return result(EACCES);
    }
    // The temporary must share the target's folder because rename cannot cross file systems. A
    // bare file name has no parent path, so the current folder stands in.
    const std::filesystem::path folder =
        target_.has_parent_path() ? target_.parent_path() : std::filesystem::path(".");
    const std::string base = temporaryPrefix(target_);
    int fd = -1;
    // O_EXCL refuses a name already taken, and the next round tries another. Any other error ends
    // the loop, as a new name would not help.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary_ = folder / (base + uniqueSuffix() + ".tmp");
        fd = ::open(temporary_.c_str(),
                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        // Saved before clear can disturb errno. The name is then dropped so that discard cannot
        // unlink a file this writer did not create.
        const int error = errno;
        temporary_.clear();
        return result(error);
    }
    // The new file keeps the permissions of the one it replaces.
    struct stat existing {};
    // Set on the open descriptor because the umask narrows the mode passed to open. A failure here
    // does not stop the rewrite.
    if (::stat(target_.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        (void)::fchmod(fd, existing.st_mode & 07777);
    }
    fd_ = fd;
    return result(kResultOk);
}

FileResult AtomicFileWriter::write(std::string_view bytes) {
    if (fd_ < 0) {
        // After a failed commit this repeats its error; a writer with nothing under way gives
        // EBADF.
        return result(error_ != 0 ? error_ : EBADF);
    }
    if (error_ != 0) {
        return result(error_);
    }
    std::size_t allowed = bytes.size();
    bool failNow = false;
    // With afterBytes 10 and 8 bytes already written, a write of 5 lets 2 through and then fails.
    if (faultState.active && faultState.fault.step == WriteFaultStep::Write &&
        bytesWritten_ + bytes.size() > faultState.fault.afterBytes) {
        allowed = faultState.fault.afterBytes > bytesWritten_
                      ? static_cast<std::size_t>(faultState.fault.afterBytes - bytesWritten_)
                      : 0;
        failNow = true;
    }
    if (const int error = writeAll(fd_, bytes.data(), allowed); error != 0) {
        error_ = error;
        return result(error_);
    }
    bytesWritten_ += allowed;
    if (failNow) {
        ++faultState.triggered;
        error_ = faultState.fault.error;
    }
    return result(error_);
}

FileResult AtomicFileWriter::commit(Replace replace) {
    return commit(replace, Check());
}

FileResult AtomicFileWriter::commit(Replace replace, const Check& check) {
    if (fd_ < 0) {
        return result(error_ != 0 ? error_ : EBADF);
    }
    // An earlier write error skips the flush, the check and the rename, but still passes through
    // the close and the removal of the temporary.
    int error = error_;
    if (error == 0) {
        // The data must be on disk before the rename, or a power cut could leave the target's name
        // on an incomplete file.
        if (faultAt(WriteFaultStep::Sync)) {
            error = faultState.fault.error;
        } else if (::fsync(fd_) != 0) {
            error = errno;
        }
    }
    if (error == 0) {
        written_ = stampOpenFile(fd_);  // the rename below keeps it: the target's new version
    }
    // Some file systems report a failed write only at close, so its result counts unless an error
    // is already known.
    if (::close(fd_) != 0 && error == 0) {
        error = errno;
    }
    // Cleared even when close failed: the descriptor is released by then, and closing it again
    // could hit an unrelated file.
    fd_ = -1;
    if (error == 0 && check) {
        error = check(temporary_);
    }
    if (error == 0) {
        if (faultAt(WriteFaultStep::Rename)) {
            error = faultState.fault.error;
        } else if (replace == Replace::Never) {
            error = renameWithoutReplacing(temporary_, target_).code;
        } else if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
            error = errno;
        }
    }
    if (error != 0) {
        ::unlink(temporary_.c_str());
        error_ = error;
    }
    // Needed after success too, since the name has moved to the target and discard must not unlink
    // it.
    temporary_.clear();
    return result(error);
}

void AtomicFileWriter::discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

int removeStaleTemporaries(const std::filesystem::path& target) {
    // Links, folder and prefix are worked out just as in create; the two must stay in step or
    // leftovers are not found.
    const std::filesystem::path file = followLinks(target);
    const std::filesystem::path folder =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    const std::string prefix = temporaryPrefix(file);
    int removed = 0;
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        const std::optional<long> owner = temporaryOwner(name, prefix);
        // A live process, this one included, may still be writing it.
        if (!owner || *owner == static_cast<long>(::getpid()) || !processIsGone(*owner)) {
            continue;
        }
        std::error_code kind;
        // Does not follow links, so a link or folder with a matching name is left alone.
        if (it->symlink_status(kind).type() == std::filesystem::file_type::regular &&
            ::unlink(it->path().c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

FileResult copyFileAtomically(const std::filesystem::path& source,
                              const std::filesystem::path& target,
                              AtomicFileWriter::Replace replace, std::uint64_t maxBytes) {
    std::string bytes;
    // The source is read whole before the target's folder is touched, and a read error is reported
    // under the target's name.
    if (const FileResult read = readFileBytes(source, bytes, maxBytes); !read) {
        return FileResult::failure(read.code, target);
    }
    AtomicFileWriter writer;
    if (FileResult created = writer.create(target); !created) {
        return created;
    }
    if (FileResult written = writer.write(bytes); !written) {
        return written;
    }
    return writer.commit(replace);
}

FileResult writeFileAtomically(const std::filesystem::path& path, std::string_view content) {
    AtomicFileWriter writer;
    if (FileResult created = writer.create(path); !created) {
        return created;
    }
    if (FileResult written = writer.write(content); !written) {
        return written;
    }
    return writer.commit();
}

FileResult renameWithoutReplacing(const std::filesystem::path& from,
                                  const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return FileResult::success(to);
    }
    // These two mean that the file system or the kernel lacks this kind of rename. Any other
    // error, EEXIST included, is final.
    if (errno != EINVAL && errno != ENOSYS) {
        return FileResult::failure(errno, to);
    }
    // Creating the link also tests for an existing file in one step, which a separate check could
    // not do. Until the unlink both names stand for the same file.
    if (::link(from.c_str(), to.c_str()) != 0) {
        return FileResult::failure(errno, to);
    }
    ::unlink(from.c_str());
    return FileResult::success(to);
}

ScopedWriteFault::ScopedWriteFault(WriteFault fault) {
    faultState.fault = fault;
    faultState.active = true;
    faultState.triggered = 0;
}

ScopedWriteFault::~ScopedWriteFault() {
    faultState = FaultState{};
}

int ScopedWriteFault::triggered() const {
    return faultState.triggered;
}

}  // namespace tallimer
