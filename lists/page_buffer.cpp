/*
 * Obtains and releases the raw memory blocks behind PageBuffer. Requests of 2 MiB or more are
 * mapped at a huge-page boundary where mmap exists; smaller ones, and large ones whose mapping
 * fails, come from malloc. The block's mapped flag and byte count decide how it is released, so
 * both must stay as allocation set them.
 */
#include "lists/page_buffer.h"

#include <cstdint>
#include <cstdlib>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/mman.h>
#define TALLIMER_HAS_MMAP 1
#endif

namespace tallimer {
namespace {

constexpr std::size_t kHugePageBytes = std::size_t{2} << 20;

#ifdef TALLIMER_HAS_MMAP
// A mapping of whole huge pages at a huge-page boundary, so the kernel can back every page of
// it with one; nullptr if the mapping failed.
void* mapHugePageBlock(std::size_t bytes) {
    // mmap promises only ordinary page alignment; one extra huge page leaves room to move the
    // start up to a boundary.
    const std::size_t spare = kHugePageBytes;
    void* raw =
        ::mmap(nullptr, bytes + spare, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) {
        return nullptr;
    }
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    // Rounds up to a multiple of 2 MiB: a start 3 MiB past a 4 MiB boundary moves up by 1 MiB, so
    // head is 1 MiB and the remaining 1 MiB is cut off the end.
    const std::uintptr_t aligned = (start + kHugePageBytes - 1) & ~(kHugePageBytes - 1);
    const std::size_t head = aligned - start;
    if (head > 0) {
        ::munmap(raw, head);
    }
    if (spare - head > 0) {
        ::munmap(reinterpret_cast<void*>(aligned + bytes), spare - head);
    }
    void* block = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
    ::madvise(block, bytes, MADV_HUGEPAGE);  // only a hint: small pages still work
#endif
    return block;
}
#endif

}  // namespace

PageBlock allocatePageBlock(std::size_t bytes) {
    PageBlock block;
    if (bytes == 0) {
        return block;
    }
#ifdef TALLIMER_HAS_MMAP
    if (bytes >= kHugePageBytes) {
        // A request of 3 MiB becomes 4 MiB, and the rounded size is recorded so that PageBuffer
        // can use the surplus and munmap covers it.
        const std::size_t rounded = (bytes + kHugePageBytes - 1) & ~(kHugePageBytes - 1);
        if (rounded >= bytes) {  // no overflow
            if (void* mapped = mapHugePageBlock(rounded)) {
                block.data = mapped;
                block.bytes = rounded;
                block.mapped = true;
                return block;
            }
        }
    }
#endif
    block.data = std::malloc(bytes);
    block.bytes = block.data != nullptr ? bytes : 0;
    return block;
}

void freePageBlock(PageBlock& block) {
    if (block.data != nullptr) {
#ifdef TALLIMER_HAS_MMAP
        if (block.mapped) {
            ::munmap(block.data, block.bytes);
        } else {
            std::free(block.data);
        }
#else
        std::free(block.data);
#endif
    }
    // With data null again, freeing the same block twice does nothing.
    block = PageBlock{};
}

}  // namespace tallimer
