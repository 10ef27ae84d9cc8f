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

// A failure's error number that is never 0, so it cannot pass for success: errno when the call
// set one, otherwise EIO.
inline int failureCode(int error) {
    return error != 0 ? error : EIO;
}

// The outcome of loading or saving one of the program's files: 0 for success, otherwise the
// system's error number or one of the codes above, with the file it concerns so a message can
// name it. Every loader and saver returns one, and callers must look at it.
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
