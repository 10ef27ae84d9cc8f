#include "app/stale_temporaries.h"

#include <string_view>

#include "currency/update/currency_install.h"
#include "currency/update/update_lock.h"
#include "storage/atomic_file.h"

namespace tallimer::app {

void removeStaleTemporaries(const std::filesystem::path& registryFile,
                            const std::filesystem::path& dataFolder) {
    // The files the program rewrites or copies into place.
    static constexpr std::string_view kDataFiles[] = {
        "tlm_curr.txt", "tlm_cust.txt", "vat.txt", "areacodes.txt", "countrycodes.txt",
    };
    if (!registryFile.empty()) {
        (void)tallimer::removeStaleTemporaries(registryFile);
    }
    if (!dataFolder.empty()) {
        // A currency update killed part way by an earlier version: put back its old file.
        // Not while an update runs (it holds the lock); that update does it itself.
        if (UpdateLock updating;
            hasInterruptedUpdate(dataFolder) && updating.tryLock(dataFolder) == 0) {
            recoverInterruptedUpdate(dataFolder);
        }
        for (const std::string_view name : kDataFiles) {
            (void)tallimer::removeStaleTemporaries(dataFolder / name);
        }
    }
}

}  // namespace tallimer::app
