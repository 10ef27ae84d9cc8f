/*
 * Puts the code of a failed update into words for the user. updateFailureDetail takes a ready-made
 * detail if there is one and otherwise lets the stage decide how the code is read, since a number
 * may be a system error, a libcurl error, an HTTP status or a cache code. transferDetail and
 * fileDetail word the stages with many possible codes. The remaining public functions build one
 * sentence from a status or a limit, and httpStatusDetail also serves fileDetail.
 */
#include "currency/update/update_failure_text.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "currency/update/cache_copy.h"
#include "currency/update/http_transfer.h"
#include "storage/file_result.h"
#include "storage/text_codec.h"

namespace tallimer {
namespace {

// libcurl's error numbers besides those http_transfer.h names.
constexpr int kCurlUnsupportedProtocol = 1;
constexpr int kCurlMalformedUrl = 3;
constexpr int kCurlProxyNotFound = 5;
constexpr int kCurlHostNotFound = 6;
constexpr int kCurlCouldNotConnect = 7;
constexpr int kCurlPartialFile = 18;
constexpr int kCurlTlsFailed = 35;
constexpr int kCurlEmptyReply = 52;
constexpr int kCurlReceiveError = 56;

// An empty view means the phrase is not known, and httpStatusDetail then gives the number alone:
// 418 becomes "The server answered 418." The list starts at 300, the lowest status that fileDetail
// passes on.
std::wstring_view reasonPhrase(long status) {
    switch (status) {
        case 300:
            return L"Multiple Choices";
        case 301:
            return L"Moved Permanently";
        case 302:
            return L"Found";
        case 303:
            return L"See Other";
        case 304:
            return L"Not Modified";
        case 307:
            return L"Temporary Redirect";
        case 308:
            return L"Permanent Redirect";
        case 400:
            return L"Bad Request";
        case 401:
            return L"Unauthorized";
        case 403:
            return L"Forbidden";
        case 404:
            return L"Not Found";
        case 405:
            return L"Method Not Allowed";
        case 406:
            return L"Not Acceptable";
        case 407:
            return L"Proxy Authentication Required";
        case 408:
            return L"Request Timeout";
        case 410:
            return L"Gone";
        case 429:
            return L"Too Many Requests";
        case 451:
            return L"Unavailable For Legal Reasons";
        case 500:
            return L"Internal Server Error";
        case 501:
            return L"Not Implemented";
        case 502:
            return L"Bad Gateway";
        case 503:
            return L"Service Unavailable";
        case 504:
            return L"Gateway Timeout";
        default:
            return {};
    }
}

// Adds the period that strerror's text lacks, so the result reads like the other sentences here.
std::wstring systemText(int code) {
    return decodeText(std::strerror(code)) + L".";
}

// The labels mix constants from http_transfer.h with the libcurl numbers above. They must all
// differ, as a value added twice would not compile.
std::wstring transferDetail(int code) {
    switch (code) {
        case kTransferCancelled:
            return L"Cancelled.";
        case kTransferTooManyRedirects:
            return L"Too many redirects.";
        case kTransferCertificate:
            return L"The server's certificate could not be verified.";
        case kTransferTimedOut:
            return L"No answer within the time limit.";
        case kCurlUnsupportedProtocol:
            return L"The server sent the download to an address that is not http:// or "
                   L"https://.";
        case kCurlMalformedUrl:
            return L"The address cannot be used.";
        case kCurlProxyNotFound:
            return L"The proxy's name could not be found.";
        case kCurlHostNotFound:
            return L"The server's name could not be found.";
        case kCurlCouldNotConnect:
            return L"The server could not be reached, or it refused the connection.";
        // A transfer that ended short and a failed receive look the same to the user, so both
        // share one sentence.
        case kCurlPartialFile:
        case kCurlReceiveError:
            return L"The connection broke off during the download.";
        case kCurlTlsFailed:
            return L"The secure connection could not be set up.";
        case kCurlEmptyReply:
            return L"The server closed the connection without answering.";
        default:
            // The number is kept in the text because nothing else here explains it: code 27 gives
            // "The download failed (libcurl error 27)."
            return L"The download failed (libcurl error " + std::to_wstring(code) + L").";
    }
}

// The code may come from several sources, so the order of the tests matters: first the named
// results, then the HTTP range, and last the system's error numbers. With the last two swapped,
// 404 would be looked up as a system error instead of giving "The server answered 404 Not Found."
std::wstring fileDetail(int code) {
    switch (code) {
        case kResultOutOfMemory:
            return L"The file is too large to read.";
        case kResultNoRows:
            return L"It has no rows of the form \"name, rate\" ending in a line end.";
        case kResultOnlyBadRates:
            return L"None of its rates is a number above 0.";
        case kResultNotText:
            return L"It is not text: it holds NUL bytes or other control characters.";
        case kResultWebPage:
            return L"The server sent a web page (HTML), not a currency file.";
        case kResultNoBaseline:
            return L"Its first rate is not 1.0: a currency file starts with its baseline "
                   L"currency at 1.0.";
        default:
            break;
    }
    // The system's error numbers end far below the first failing HTTP status.
    if (code >= 300 && code <= 599) {
        return httpStatusDetail(code);
    }
    // Zero or a negative code without its own case has no system text, so the detail stays empty.
    return code > 0 ? systemText(code) : std::wstring();
}

}  // namespace

std::wstring httpStatusDetail(long status) {
    const std::wstring_view phrase = reasonPhrase(status);
    // The blank before the phrase belongs to the phrase, so an unknown status leaves no gap before
    // the period.
    return L"The server answered " + std::to_wstring(status) +
           (phrase.empty() ? std::wstring() : L" " + std::wstring(phrase)) + L".";
}

std::wstring noAnswerDetail(int seconds) {
    return L"No answer within " + std::to_wstring(seconds) + L" s.";
}

std::wstring tooLargeDetail(std::uint64_t maxBytes) {
    constexpr std::uint64_t kMiB = 1024 * 1024;
    // Only whole multiples are shown in MiB, so the stated limit is never rounded: 2097152 gives
    // "2 MiB", while 1572864, one and a half MiB, gives "1572864 bytes".
    const std::wstring size = maxBytes % kMiB == 0 ? std::to_wstring(maxBytes / kMiB) + L" MiB"
                                                   : std::to_wstring(maxBytes) + L" bytes";
    return L"The file is larger than " + size + L".";
}

std::wstring updateFailureDetail(const UpdateOutcome& outcome) {
    if (outcome.ok()) {
        return {};
    }
    // Words set by the failing step win over anything derived from the code, because that step may
    // know more, such as the actual time limit.
    if (!outcome.detail.empty()) {
        return outcome.detail;
    }
    const int code = outcome.code;
    switch (outcome.stage) {
        case DownloadStage::OpenInternet:
            // ENOMEM at this stage is worded as a failed libcurl start, not as the system's text
            // about memory; other codes are taken as system errors.
            return code == ENOMEM ? L"The download library (libcurl) could not be started."
                                  : systemText(code);
        case DownloadStage::ConnectHost:
            return L"No network connection could be made.";
        case DownloadStage::OpenRequest:
            return L"The address cannot be used.";
        case DownloadStage::SendRequest:
            return transferDetail(code);
        case DownloadStage::WriteTemporary:
            return code > 0 ? systemText(code) : std::wstring();
        case DownloadStage::InvalidFile:
            return fileDetail(code);
        case DownloadStage::InvalidUrl:
            return L"The address must begin with http:// or https:// and have a path after the "
                   L"host, as in https://example.org/tlm_curr.txt.";
        case DownloadStage::CacheFailure:
            // Every code other than the two named ones is reported as a file absent from the
            // cache.
            return code == kCacheNoKey    ? L"No offline cache is set up."
                   : code == kCacheNoPath ? L"The offline cache's folder is not set."
                                          : L"The currency file is not in the offline cache.";
        // For these stages the fixed message already says everything. They are listed instead of
        // using a default, so a compiler that checks enum switches can point out a newly added
        // stage.
        case DownloadStage::NoDialer:
        case DownloadStage::NoConnectionName:
        case DownloadStage::DialUpBusy:
            break;
    }
    return {};
}

}  // namespace tallimer
