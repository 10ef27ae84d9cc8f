#pragma once

#include <filesystem>
#include <utility>

#include "storage/file_result.h"

namespace tallimer {

// How an editor's save of a data file went, and where it stopped if it failed: another program
// changed the file since it was read (nothing was written; kResultChangedOutside), the file
// could not be created (nothing was written), writing or replacing it failed, or removing it
// failed. After any failure the old file is still there as it was.
struct EditedFileSave {
    enum class Step { None, ChangedOutside, Create, Write, Remove };
    FileResult result;
    Step failedStep = Step::None;

    bool ok() const { return result.ok(); }

    static EditedFileSave changedOutside(std::filesystem::path path) {
        return {FileResult::failure(kResultChangedOutside, std::move(path)), Step::ChangedOutside};
    }
};

}  // namespace tallimer
