#pragma once

#include <string>
#include <string_view>

#include "storage/file_result.h"

namespace tallimer {

// The step at which a currency update failed; its text goes into the error message.
enum class DownloadStage {
    OpenInternet = 0,
    ConnectHost = 1,
    OpenRequest = 2,
    SendRequest = 3,
    WriteTemporary = 4,
    InvalidFile = 5,
    InvalidUrl = 6,
    NoDialer = 7,
    NoConnectionName = 8,
    DialUpBusy = 9,
    CacheFailure = 10,
};

// The text inserted into "Error retrieving currency file%s.  Error code %d.", leading blanks
// and periods included.
std::wstring_view downloadStageText(DownloadStage stage);

// What an update ended with, in the codes of FileResult: 0 is success (the stage then means
// nothing); otherwise the system's error code of the failing step, kResultRefused for refused
// settings, 1..3 for the cache copy, the reader's result, one of the body's codes
// (storage/file_result.h), the HTTP status of a refused response, or libcurl's error number.
struct [[nodiscard]] UpdateOutcome {
    int code = kResultOk;
    DownloadStage stage = DownloadStage::OpenInternet;
    // What happened, in words, where the failing step knows more than its code (the server's
    // answer, the time limit, the file concerned); the message's second line. Empty when the
    // code says it all (updateFailureDetail then words it from the code).
    std::wstring detail{};

    bool ok() const { return code == kResultOk; }
    explicit operator bool() const { return ok(); }
};

}  // namespace tallimer
