#pragma once

#include <filesystem>
#include <string_view>

namespace tallimer {

class UpdateHost;

// The lock file beside the rates that makes currency updates of one data folder take turns.
inline constexpr std::string_view kCurrencyLockName = "tlm_curr.lock";

// An exclusive flock on folder/tlm_curr.lock, held while the object lives (or until unlock).
// Every update of the folder, the window's and tlm's, holds it from before its download to
// after its install, so two updates never interleave and each reports its own outcome. The
// lock file is only ever created, never written or removed (removing it would let two
// updates lock different files of one name).
class UpdateLock {
  public:
    UpdateLock() = default;
    ~UpdateLock();
    UpdateLock(const UpdateLock&) = delete;
    UpdateLock& operator=(const UpdateLock&) = delete;

    // One try: 0 when this object now holds the lock; EWOULDBLOCK when another update holds
    // it; else the system's error code of opening the lock file (ELOOP for a symbolic link,
    // EINVAL for anything but a regular file).
    int tryLock(const std::filesystem::path& folder);
    bool held() const { return fd_ >= 0; }
    void unlock();

  private:
    int fd_ = -1;
};

// Tries to take the lock, and while another update holds it tries again every 100 ms on the
// host's clock until waitMs have passed: 0 once held, else tryLock's last answer.
int lockCurrencyUpdates(UpdateLock& lock, const std::filesystem::path& folder, UpdateHost& host,
                        int waitMs);

}  // namespace tallimer
