/*
 * Words the messages about help pages and data files that could not be opened or used. Paths and
 * system error texts are bytes, so they go through decodeText before they join the wide text.
 * dataFileProblemText mostly goes by the error code and looks into the file only when that code
 * says no usable rows were found.
 */
#include "app/common/messages.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "currency/currency_table.h"
#include "storage/file_result.h"
#include "storage/text_codec.h"

namespace tallimer::app {

std::wstring pathText(const std::filesystem::path& path) {
    // The path's bytes as the data files' text is read: never fails, whatever the locale.
    return decodeText(path.native());
}

std::wstring helpFailedDetail(const std::filesystem::path& page) {
    return L"Tried to open " + pathText(page) +
           L". Open that file in a web browser, or choose a default web browser in the "
           L"desktop's settings so that help opens it.";
}

std::wstring currencyLoadErrorMessage(const std::filesystem::path& folder, int code) {
    const std::filesystem::path file = folder / std::filesystem::path(kCurrencyFileName);
    return L"Error opening currency file " + pathText(file) +
           L".  Currency conversions will not be available.  Error code " + std::to_wstring(code) +
           L".";
}

namespace {

// Whether the file's first bytes hold a zero byte, as UTF-16 text and binary files do.
bool startsWithZeroBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char bytes[4096];
    // A file shorter than the buffer ends the read early, but gcount still tells how many bytes
    // arrived. For an empty file or one that did not open it is 0, memchr finds nothing and the
    // answer is false.
    in.read(bytes, sizeof bytes);
    return std::memchr(bytes, 0, static_cast<std::size_t>(in.gcount())) != nullptr;
}

}  // namespace

std::wstring dataFileProblemText(int code, const std::filesystem::path& file) {
    // Comes before the switch because UTF-16 text also ends up without usable rows: its "1" is the
    // bytes 31 and 00. Advice on the form of the rows would not help there.
    if ((code == kResultNoRows || code == kResultOnlyBadRates) && startsWithZeroBytes(file)) {
        return L"It is not 8-bit (UTF-8) text, so no rows could be read.";
    }
    // System error numbers and the program's own result codes share this switch, so the ones
    // listed must all differ; equal case labels do not compile.
    switch (code) {
        case ENOENT:
            return L"The file does not exist.";
        case EISDIR:
            return L"It is a folder, not a file.";
        case EACCES:
        case EPERM:
            return L"You have no permission to read it.";
        case EINVAL:
            return L"It is not a regular file.";
        case EFBIG:
        case kResultOutOfMemory:
            return L"The file is too large to read.";
        case kResultOnlyBadRates:
            return L"None of its rates is a number above 0.";
        case kResultNoRows:
            return L"It has no rows of the form \"name, rate\" ending in a line end.";
        default:
            return decodeText(std::strerror(code)) + L".";
    }
}

}  // namespace tallimer::app
