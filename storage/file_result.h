#pragma once

#include <cerrno>
#include <filesystem>
#include <utility>

namespace tallimer {

// The program's own result codes beside the system's error numbers.
inline constexpr int kResultOk = 0;
inline constexpr int kResultRefused = -1;          // input that the checks refuse
inline constexpr int kResultOutOfMemory = -1000;   // a size limit or an allocation failed
inline constexpr int kResultNoRows = -1001;        // a currency file with no line feed or no row
inline constexpr int kResultOnlyBadRates = -1002;  // currency rows were there, none usable
// A save refused because another program changed the file since it was read; nothing written.
inline constexpr int kResultChangedOutside = -1003;
// Downloaded currency files refused before the reader sees them, or by the check after it.
// Users see these numbers in the update's message, so they stay as they are: -1003 for a body
// that is not text shares its number with an editor's save refused above, which is never
// said in the same place.
inline constexpr int kResultNotText = -1003;     // NUL bytes or control characters
inline constexpr int kResultWebPage = -1004;     // an HTML page (Content-Type or first tag)
inline constexpr int kResultNoBaseline = -1005;  // the first rate row is not at 1.0

// A failure's error number that is never 0, so it cannot pass for success: errno when the call
// set one, otherwise EIO.
inline int failureCode(int error) {
    return error != 0 ? error : EIO;
}

// The outcome of reading, writing or moving one of the program's files (or of setting up a
// download): 0 for success, otherwise the system's error number or one of the codes above, with
// the file it concerns so a message can name it (empty where there is none). Every reader,
// writer and transfer returns one, and callers must look at it.
struct [[nodiscard]] FileResult {
    int code = kResultOk;
    std::filesystem::path path;

    static FileResult success(std::filesystem::path file = {}) {
        return {kResultOk, std::move(file)};
    }
    static FileResult failure(int code, std::filesystem::path file) {
        return {code, std::move(file)};
    }
    bool ok() const { return code == kResultOk; }
    explicit operator bool() const { return ok(); }
};

}  // namespace tallimer
