#include "currency/update/currency_install.h"

#include <cerrno>
#include <cstdio>

#include "currency/currency_reader.h"
#include "storage/file_result.h"

namespace tallimer {
namespace {

// A failure must never read as success, even when the system gives no code.
int renameFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : failureCode(errno);
}

void reload(const std::filesystem::path& folder, CurrencyTable& table) {
    table.clear();
    // Whatever this gives is what the screen shows; the install's own result is reported.
    (void)loadCurrencyFile(folder, table);
}

}  // namespace

int installCurrencyFile(const std::filesystem::path& folder, CurrencyTable& table) {
    const std::filesystem::path live = folder / kCurrencyFileName;
    const std::filesystem::path temporary = folder / kCurrencyTemporaryName;
    const std::filesystem::path old = folder / kCurrencyOldName;

    std::error_code error;
    const bool hadLive = std::filesystem::exists(std::filesystem::symlink_status(live, error));
    if (hadLive) {
        if (const int moved = renameFile(live, old); moved != 0) {
            return moved;  // nothing has moved: the live file and the table are as they were
        }
    }
    if (const int moved = renameFile(temporary, live); moved != 0) {
        if (hadLive) {
            renameFile(old, live);
        }
        reload(folder, table);
        return moved;
    }

    table.clear();
    const int loaded = loadCurrencyFile(folder, table).code;
    if (loaded == 0) {
        std::filesystem::remove(old, error);
        return 0;
    }
    // Refused: the previous file replaces the new one in one step, so a live file is always
    // there when there was one.
    if (hadLive) {
        renameFile(old, live);
    } else {
        std::filesystem::remove(live, error);
    }
    reload(folder, table);
    return failureCode(loaded);
}

}  // namespace tallimer
