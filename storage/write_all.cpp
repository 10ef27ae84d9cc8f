/*
 * Keeps calling write and dropping the accepted bytes until none remain; an empty view succeeds
 * without touching the descriptor, and a zero-byte write counts as failure.
 */
#include "storage/write_all.h"

#include <unistd.h>

#include <cerrno>

namespace tallimer {

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(wrote));
    }
    return true;
}

}  // namespace tallimer
