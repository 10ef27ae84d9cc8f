/*
 * Replaces the live currency file with new rates, and repairs what an interrupted two-rename
 * update left behind. An install writes the bytes to a temporary file, reads that file back during
 * the commit and hands the rows to the caller's table only after the commit has succeeded.
 * Recovery judges files with the same reader, but asks for the 1.0 baseline only of a temporary
 * file that was never live. It acts on old and temporary files only when they are regular.
 */
#include "currency/update/currency_install.h"

#include <stdio.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "currency/currency_reader.h"
#include "currency/update/body_check.h"
#include "storage/atomic_file.h"
#include "storage/byte_source.h"
#include "storage/file_result.h"
#include "storage/text_codec.h"

namespace tallimer {
namespace {

namespace fs = std::filesystem;

UpdateOutcome installFailure(int result, DownloadStage stage, std::wstring detail = {}) {
    return UpdateOutcome{failureCode(result), stage, std::move(detail)};
}

// Reads a currency file into table: 0, the reader's or the system's code, or
// kResultNoBaseline when the first row is not at 1.0 as every currency file's baseline is.
int readAcceptedFile(const fs::path& file, CurrencyTable& table, bool requireBaseline) {
    FileByteSource source;
    if (const FileResult opened = source.open(file); !opened) {
        return opened.code;
    }
    const int read = readCurrencyFile(source, table).code;
    if (read != 0) {
        return read;
    }
    // Asked apart from the reader's code, so that rows read before a failing read are not taken
    // for the whole file.
    if (source.readError() != 0) {
        return source.readError();
    }
    // front() relies on the reader refusing a file without rows. The comparison is exact: a first
    // rate of 0.9999 is refused and the table emptied.
    if (requireBaseline && table.rows().front().rate != 1.0) {
        table.clear();
        return kResultNoBaseline;
    }
    // A rename keeps the file's stamp, so the table holds the version that goes live and the
    // window's watch does not read its own install again.
    table.setFileStamp(source.stamp());
    return 0;
}

bool isRegularFile(const fs::path& file) {
    // symlink_status looks at the link itself, so a link to a regular file does not count as
    // regular.
    std::error_code error;
    return fs::symlink_status(file, error).type() == fs::file_type::regular;
}

bool isMissing(const fs::path& file) {
    std::error_code error;
    // Only a name that does not exist counts; a file that cannot be examined for another reason is
    // not reported as missing, which keeps recovery from filling its place.
    return fs::symlink_status(file, error).type() == fs::file_type::not_found;
}

bool readsAsCurrencyFile(const fs::path& file, bool requireBaseline) {
    CurrencyTable table;
    return readAcceptedFile(file, table, requireBaseline) == 0;
}

std::wstring writeFailureDetail(int error, const fs::path& file) {
    const std::wstring name = decodeText(file.native());
    if (error == EACCES || error == EPERM) {
        return L"Unable to open currency file for writing: you may not write " + name +
               L", so it was left as it is.";
    }
    if (error == EISDIR) {
        return L"Unable to open currency file for writing: " + name + L" is a folder.";
    }
    return L"Unable to write the new currency file beside " + name + L": " +
           decodeText(std::strerror(error)) + L".";
}

}  // namespace

UpdateOutcome installCurrencyBytes(const fs::path& folder, std::string_view bytes,
                                   CurrencyTable& table) {
    // Tested before any file is created, so refused bytes leave nothing to clean up.
    if (!isCurrencyText(bytes)) {
        return installFailure(kResultNotText, DownloadStage::InvalidFile);
    }
    const fs::path live = folder / kCurrencyFileName;
    AtomicFileWriter writer;
    if (const FileResult created = writer.create(live); !created) {
        return installFailure(created.code, DownloadStage::WriteTemporary,
                              writeFailureDetail(created.code, writer.target()));
    }
    if (const FileResult written = writer.write(bytes); !written) {
        return installFailure(written.code, DownloadStage::WriteTemporary,
                              writeFailureDetail(written.code, writer.target()));
    }
    CurrencyTable fresh;
    // Keeps the reader's code apart from the commit's own result. It is tested first, so a refused
    // file is reported as InvalidFile and a file system failure as WriteTemporary.
    int refused = 0;
    const FileResult committed =
        writer.commit(AtomicFileWriter::Replace::Always, [&](const fs::path& temporary) {
            refused = readAcceptedFile(temporary, fresh, true);
            return refused;
        });
    if (refused != 0) {
        return installFailure(refused, DownloadStage::InvalidFile);
    }
    if (!committed) {
        return installFailure(committed.code, DownloadStage::WriteTemporary,
                              writeFailureDetail(committed.code, writer.target()));
    }
    // The caller's table changes only here, after the commit, so every failure above leaves its
    // rows as they were.
    table = fresh;
    return {};
}

bool hasInterruptedUpdate(const fs::path& folder) {
    return isRegularFile(folder / kCurrencyOldName) ||
           isRegularFile(folder / kCurrencyTemporaryName);
}

void recoverInterruptedUpdate(const fs::path& folder) {
    const fs::path live = folder / kCurrencyFileName;
    const fs::path old = folder / kCurrencyOldName;
    const fs::path temporary = folder / kCurrencyTemporaryName;
    const bool oldIsOurs = isRegularFile(old);
    const bool temporaryIsOurs = isRegularFile(temporary);
    if (!oldIsOurs && !temporaryIsOurs) {
        return;
    }
    // A live link counts as present even when its target is gone. With both leftovers there the
    // old file wins, since it held the live rates before; the temporary one is used only when
    // there is no old file and it passes the baseline test.
    if (isMissing(live)) {
        // Killed between the two renames: the old file is the only copy of the rates.
        if (oldIsOurs) {
            (void)renameWithoutReplacing(old, live);
        } else if (readsAsCurrencyFile(temporary, true)) {
            (void)renameWithoutReplacing(temporary, live);
        }
    } else if (oldIsOurs && !readsAsCurrencyFile(live, false) && readsAsCurrencyFile(old, false)) {
        // Killed before a refused new file was taken back.
        (void)::rename(old.c_str(), live.c_str());
    }
    // Read again after the repairs above, so the leftovers are deleted only when a readable live
    // file is really in place, whichever branch ran or failed.
    if (!readsAsCurrencyFile(live, false)) {
        return;  // whatever is left may be the only copy of some rates
    }
    std::error_code error;
    // Asked anew, because the old or temporary file may just have been renamed to the live name. A
    // failed removal is ignored, and the leftover is found again at the next recovery.
    if (isRegularFile(old)) {
        fs::remove(old, error);
    }
    if (isRegularFile(temporary)) {
        fs::remove(temporary, error);
    }
}

}  // namespace tallimer
