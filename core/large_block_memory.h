#pragma once

namespace tallimer {

// Large blocks (a unit list of a million names grows by doubling) each get a mapping of their
// own, so freeing one gives its memory back to the system. By default the C library raises
// that threshold as large blocks are freed, and the next lists, grown in the heap instead,
// leave freed holes there that still count as the process's memory (a 64 MB custom file kept
// 45 MiB of them). Call once at the start of a program.
void giveLargeBlocksBackWhenFreed();

}  // namespace tallimer
