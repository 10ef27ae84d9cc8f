#include "core/large_block_memory.h"

#include <cstdlib>  // defines __GLIBC__ with the C library's own headers

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tallimer {

void giveLargeBlocksBackWhenFreed() {
#if defined(__GLIBC__)
    // The C library's own starting threshold, fixed: setting it turns its raising off.
    constexpr int kLargeBlockBytes = 128 * 1024;
    (void)mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

}  // namespace tallimer
