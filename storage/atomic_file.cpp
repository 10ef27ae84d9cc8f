#include "storage/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <string>

namespace tallimer {
namespace {

struct FaultState {
    WriteFault fault;
    bool active = false;
    int triggered = 0;
};

thread_local FaultState faultState;

bool faultAt(WriteFaultStep step) {
    if (faultState.active && faultState.fault.step == step) {
        ++faultState.triggered;
        return true;
    }
    return false;
}

std::filesystem::path followLinks(const std::filesystem::path& target) {
    std::error_code error;
    if (std::filesystem::is_symlink(target, error)) {
        std::filesystem::path resolved = std::filesystem::weakly_canonical(target, error);
        if (!error) {
            return resolved;
        }
    }
    return target;
}

std::string uniqueSuffix() {
    static std::atomic<unsigned> counter{0};
    const auto ticks = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    return std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
           std::to_string(ticks % 1000000);
}

int writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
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

int AtomicFileWriter::create(const std::filesystem::path& target) {
    discard();
    target_ = followLinks(target);
    error_ = 0;
    bytesWritten_ = 0;
    if (faultAt(WriteFaultStep::Create)) {
        return faultState.fault.error;
    }
    const std::filesystem::path folder =
        target_.has_parent_path() ? target_.parent_path() : std::filesystem::path(".");
// GCC 12 at -O2 and above reports a false -Wrestrict overlap inside std::string's operator+
// (GCC bug 105329); the strings here cannot overlap.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
    const std::string base = "." + target_.filename().string() + ".";
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary_ = folder / (base + uniqueSuffix() + ".tmp");
        fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        const int error = errno;
        temporary_.clear();
        return error;
    }
    // The new file keeps the permissions of the one it replaces.
    struct stat existing {};
    if (::stat(target_.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        (void)::fchmod(fd, existing.st_mode & 07777);
    }
    fd_ = fd;
    return 0;
}

int AtomicFileWriter::write(std::string_view bytes) {
    if (fd_ < 0) {
        return error_ != 0 ? error_ : EBADF;
    }
    if (error_ != 0) {
        return error_;
    }
    std::size_t allowed = bytes.size();
    bool failNow = false;
    if (faultState.active && faultState.fault.step == WriteFaultStep::Write &&
        bytesWritten_ + bytes.size() > faultState.fault.afterBytes) {
        allowed = faultState.fault.afterBytes > bytesWritten_
                      ? static_cast<std::size_t>(faultState.fault.afterBytes - bytesWritten_)
                      : 0;
        failNow = true;
    }
    if (const int error = writeAll(fd_, bytes.data(), allowed); error != 0) {
        error_ = error;
        return error_;
    }
    bytesWritten_ += allowed;
    if (failNow) {
        ++faultState.triggered;
        error_ = faultState.fault.error;
    }
    return error_;
}

int AtomicFileWriter::commit() {
    if (fd_ < 0) {
        return error_ != 0 ? error_ : EBADF;
    }
    int error = error_;
    if (error == 0) {
        if (faultAt(WriteFaultStep::Sync)) {
            error = faultState.fault.error;
        } else if (::fsync(fd_) != 0) {
            error = errno;
        }
    }
    if (::close(fd_) != 0 && error == 0) {
        error = errno;
    }
    fd_ = -1;
    if (error == 0) {
        if (faultAt(WriteFaultStep::Rename)) {
            error = faultState.fault.error;
        } else if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
            error = errno;
        }
    }
    if (error != 0) {
        ::unlink(temporary_.c_str());
        error_ = error;
    }
    temporary_.clear();
    return error;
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

int writeFileAtomically(const std::filesystem::path& path, std::string_view content) {
    AtomicFileWriter writer;
    if (const int error = writer.create(path); error != 0) {
        return error;
    }
    if (const int error = writer.write(content); error != 0) {
        return error;
    }
    return writer.commit();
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
