#pragma once

#include <string>
#include <string_view>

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

// What an update ended with: result 0 is success (the stage then means nothing); otherwise the
// system's error code of the failing step, -1 for refused settings, 1..3 for the cache copy,
// the reader's result, the HTTP status of a refused response, or libcurl's error number.
struct UpdateOutcome {
    int result = 0;
    DownloadStage stage = DownloadStage::OpenInternet;
    // What happened, in words, where the failing step knows more than its code (the server's
    // answer, the time limit, the file concerned); the message's second line. Empty when the
    // code says it all (updateFailureDetail then words it from the code).
    std::wstring detail{};

    bool succeeded() const { return result == 0; }
};

// Our own result codes besides the system's.
inline constexpr int kUpdateRefused = -1;  // the checks of the URL and the connection name
// Bodies refused before the reader sees them, or by the check after it (stage 5).
inline constexpr int kResultNotText = -1003;     // NUL bytes or control characters
inline constexpr int kResultWebPage = -1004;     // an HTML page (Content-Type or first tag)
inline constexpr int kResultNoBaseline = -1005;  // the first rate row is not at 1.0

}  // namespace tallimer
