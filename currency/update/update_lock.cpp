#include "currency/update/update_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "currency/update/update_host.h"

namespace tallimer {
namespace {

constexpr int kLockPollMs = 100;

}  // namespace

UpdateLock::~UpdateLock() {
    unlock();
}

int UpdateLock::tryLock(const std::filesystem::path& folder) {
    unlock();
    const std::filesystem::path file = folder / kCurrencyLockName;
    // Read-only is enough for flock; no link is followed, and O_NONBLOCK keeps a FIFO planted
    // under the name from blocking the open.
    const int fd = ::open(
        file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        return errno != 0 ? errno : EIO;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return EINVAL;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        const int error = errno == EWOULDBLOCK ? EWOULDBLOCK : (errno != 0 ? errno : EIO);
        ::close(fd);
        return error;
    }
    fd_ = fd;
    return 0;
}

void UpdateLock::unlock() {
    if (fd_ >= 0) {
        ::close(fd_);  // closing the only descriptor releases the lock
        fd_ = -1;
    }
}

int lockCurrencyUpdates(UpdateLock& lock, const std::filesystem::path& folder, UpdateHost& host,
                        int waitMs) {
    int waited = 0;
    while (true) {
        const int result = lock.tryLock(folder);
        if (result != EWOULDBLOCK || waited >= waitMs) {
            return result;
        }
        host.sleepMs(kLockPollMs);
        waited += kLockPollMs;
    }
}

}  // namespace tallimer
