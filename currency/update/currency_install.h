#pragma once

#include <filesystem>
#include <string_view>

#include "currency/currency_table.h"
#include "currency/update/update_stage.h"

namespace tallimer {

// Names of the temporary and old files of earlier versions' two-rename install. Nothing
// writes them any more; recoverInterruptedUpdate puts back or removes what a crash left.
inline constexpr std::string_view kCurrencyTemporaryName = "tlm_curr.tmp";
inline constexpr std::string_view kCurrencyOldName = "tlm_curr.old";

// Installs bytes as folder/tlm_curr.txt and loads them into the table, never leaving the live
// file missing, empty or half written, not even for a moment:
//  1. bytes that are not text are refused (kResultNotText);
//  2. they go to a new file of a unique name beside the live file, created exclusively
//     (never through a link or over a name someone else placed; AtomicFileWriter), which
//     keeps the live file's permissions;
//  3. that file is read back by the currency reader and must hold at least one row, the
//     first at 1.0 (the baseline; kResultNoBaseline otherwise);
//  4. only then it replaces the live file in one rename. A live file that is a symbolic
//     link stays one: the file it points to is replaced. A live file we may not write is
//     never replaced (EACCES).
// Success: result 0 and the table holds the new rows. Failure: stage 5 (InvalidFile) when the
// bytes were refused, stage 4 (WriteTemporary) when the file system failed or refused; the
// live file and the table are exactly as they were, and this install's own file is gone.
UpdateOutcome installCurrencyBytes(const std::filesystem::path& folder, std::string_view bytes,
                                   CurrencyTable& table);

// What a crash of an earlier version's update left, put right before the next update (and by
// the window at start), for files that are ours and regular (links and folders under these
// names are never touched):
//  - no live tlm_curr.txt but tlm_curr.old: the old file is put back as the live file;
//  - no live file and no old one, but a tlm_curr.tmp the install would accept: it becomes live;
//  - a live file the reader refuses and a tlm_curr.old it accepts: the old file is put back;
//  - once the live file reads, tlm_curr.old and tlm_curr.tmp are removed (the install that
//    crashed would have removed them). A file that is the only copy of any rates is never
//    removed.
void recoverInterruptedUpdate(const std::filesystem::path& folder);

// Whether the folder holds anything recoverInterruptedUpdate may have to put right.
bool hasInterruptedUpdate(const std::filesystem::path& folder);

}  // namespace tallimer
