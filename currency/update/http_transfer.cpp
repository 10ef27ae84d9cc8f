/*
 * Runs one GET through libcurl's multi interface on a worker thread and keeps the answer in
 * memory. The calls go openSession, openRequest, start, and then join before the results are read.
 * The worker fills the plain result fields and sets finished_ last, which makes them readable from
 * another thread; cancelled_ carries the stop request the other way. The object owns both libcurl
 * handles and frees them only after the worker has ended.
 */
#include "currency/update/http_transfer.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <system_error>

#include "currency/update/curl_library.h"

namespace tallimer {
namespace {

CURL* easyOf(void* handle) {
    return static_cast<CURL*>(handle);
}
CURLM* multiOf(void* handle) {
    return static_cast<CURLM*>(handle);
}

constexpr int kPollMs = 1000;

}  // namespace

HttpTransfer::HttpTransfer(UpdateUrl url, std::uint64_t maxBodyBytes)
    : HttpTransfer(std::move(url), TransferLimits{maxBodyBytes}) {}

HttpTransfer::HttpTransfer(UpdateUrl url, const TransferLimits& limits)
    : url_(std::move(url)), limits_(limits) {
    // The whole deadline is clamped first because it bounds the other two: a timeoutSeconds of 10
    // cuts the default connect and low-speed times from 30 to 10. A 0 is raised to 1, since
    // libcurl reads a timeout of 0 as no limit.
    limits_.timeoutSeconds = std::clamp(limits_.timeoutSeconds, 1, kMaxUpdateTimeoutSeconds);
    limits_.connectSeconds = std::clamp(limits_.connectSeconds, 1, limits_.timeoutSeconds);
    limits_.lowSpeedSeconds = std::clamp(limits_.lowSpeedSeconds, 1, limits_.timeoutSeconds);
}

HttpTransfer::~HttpTransfer() {
    // The worker uses both handles, so it is stopped and joined before they are freed. The easy
    // handle then leaves the multi handle before either is cleaned up.
    cancel();
    join();
    // Handles exist only once libcurl was loaded.
    if (multi_ != nullptr) {
        if (easy_ != nullptr) {
            curl_->multiRemoveHandle(multiOf(multi_), easyOf(easy_));
        }
        curl_->multiCleanup(multiOf(multi_));
    }
    if (easy_ != nullptr) {
        curl_->easyCleanup(easyOf(easy_));
    }
}

FileResult HttpTransfer::openSession() {
    curl_ = curlLibrary();
    if (curl_ == nullptr) {
        return FileResult::failure(ENOMEM, {});
    }
    easy_ = curl_->easyInit();
    multi_ = curl_->multiInit();
    // When only one of the two handles could be created, it stays in its member and the destructor
    // frees it.
    return FileResult{easy_ != nullptr && multi_ != nullptr ? kResultOk : ENOMEM, {}};
}

FileResult HttpTransfer::openRequest() {
    CURL* easy = easyOf(easy_);
    if (easy == nullptr || curl_ == nullptr) {
        return FileResult::failure(ENOMEM, {});
    }
    // libcurl copies string options, so this local has to live only until the calls below return.
    const std::string address = url_.curlUrl();
    const CURLcode codes[] = {
        curl_->easySetopt(easy, CURLOPT_URL, address.c_str()),
        curl_->easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https"),
        curl_->easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"),
        curl_->easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L),
        curl_->easySetopt(easy, CURLOPT_MAXREDIRS, 5L),
        curl_->easySetopt(easy, CURLOPT_USERAGENT, kUpdateUserAgent),
        curl_->easySetopt(easy, CURLOPT_NOSIGNAL, 1L),
        curl_->easySetopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits_.connectSeconds)),
        curl_->easySetopt(easy, CURLOPT_LOW_SPEED_LIMIT, limits_.lowSpeedBytesPerSecond),
        curl_->easySetopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits_.lowSpeedSeconds)),
        curl_->easySetopt(easy, CURLOPT_TIMEOUT, static_cast<long>(limits_.timeoutSeconds)),
        curl_->easySetopt(easy, CURLOPT_SSL_VERIFYPEER, 1L),
        curl_->easySetopt(easy, CURLOPT_SSL_VERIFYHOST, 2L),
        curl_->easySetopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                          static_cast<curl_off_t>(limits_.maxBodyBytes)),
        curl_->easySetopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::receive),
        curl_->easySetopt(easy, CURLOPT_WRITEDATA, this),
    };
    // One refused option fails the whole request, so a transfer does not run without, say, its
    // certificate checks or time limits.
    for (CURLcode code : codes) {
        if (code != CURLE_OK) {
            return FileResult::failure(static_cast<int>(code), {});
        }
    }
    return FileResult{curl_->multiAddHandle(multiOf(multi_), easy) == CURLM_OK
                          ? kResultOk
                          : static_cast<int>(CURLE_OUT_OF_MEMORY),
                      {}};
}

std::size_t HttpTransfer::receive(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const std::size_t bytes = size * count;
    // Tested before the append, so body_ stays within the limit: with a limit of 100 and 90 bytes
    // held, a chunk of 10 is kept and one of 11 is refused whole.
    if (transfer.body_.size() + bytes > transfer.limits_.maxBodyBytes) {
        transfer.tooLarge_ = true;
        return 0;  // stops the transfer: nothing over the limit is kept
    }
    transfer.body_.append(data, bytes);
    return bytes;
}

bool HttpTransfer::start() {
    // A second start before join is refused, because assigning to a std::thread that is still
    // joinable would terminate the program.
    if (easy_ == nullptr || multi_ == nullptr || worker_.joinable()) {
        return false;
    }
    try {
        worker_ = std::thread([this] { work(); });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void HttpTransfer::work() {
    const auto started = std::chrono::steady_clock::now();
    CURLM* multi = multiOf(multi_);
    int running = 1;
    CURLcode result = CURLE_OK;
    bool done = false;
    while (!cancelled_.load()) {
        if (curl_->multiPerform(multi, &running) != CURLM_OK) {
            result = CURLE_OUT_OF_MEMORY;
            done = true;
            break;
        }
        int queued = 0;
        while (CURLMsg* message = curl_->multiInfoRead(multi, &queued)) {
            if (message->msg == CURLMSG_DONE) {
                result = message->data.result;
                done = true;
            }
        }
        if (done || running == 0) {
            break;
        }
        // Returns on socket activity, after at most a second, or when cancel() wakes it, so the
        // loop condition is tested again promptly.
        curl_->multiPoll(multi, nullptr, 0, kPollMs, nullptr);
    }
    // A transfer that completed keeps its own result even if the cancel came just afterwards; only
    // an unfinished one counts as aborted.
    if (!done && cancelled_.load()) {
        result = CURLE_ABORTED_BY_CALLBACK;
    }
    curl_->easyGetinfo(easyOf(easy_), CURLINFO_RESPONSE_CODE, &httpStatus_);
    const char* contentType = nullptr;
    if (curl_->easyGetinfo(easyOf(easy_), CURLINFO_CONTENT_TYPE, &contentType) == CURLE_OK &&
        contentType != nullptr) {
        contentType_ = contentType;
    }
    double connectTime = 0.0;
    connected_ =
        curl_->easyGetinfo(easyOf(easy_), CURLINFO_CONNECT_TIME, &connectTime) == CURLE_OK &&
        connectTime > 0.0;
    if (result == CURLE_OPERATION_TIMEDOUT) {
        // libcurl gives one code for every limit: the whole deadline is the one that ran out
        // when (nearly) all of it has passed.
        deadlineReached_ =
            std::chrono::steady_clock::now() - started >=
            std::chrono::seconds(limits_.timeoutSeconds) - std::chrono::milliseconds(500);
    }
    if (result == CURLE_FILESIZE_EXCEEDED) {
        tooLarge_ = true;
    }
    // Two paths lead here: receive() returned 0, which libcurl reports as a write error, or
    // libcurl itself found the file over the limit.
    if (tooLarge_) {
        result = CURLE_OK;  // the server answered; the body is refused later, as too large
        body_.clear();
        body_.shrink_to_fit();
    }
    error_ = static_cast<int>(result);
    finished_ = true;
}

void HttpTransfer::cancel() {
    // Set before the wakeup, so that the woken worker finds the flag when it tests its loop
    // condition.
    cancelled_ = true;
    if (multi_ != nullptr && worker_.joinable()) {
        curl_->multiWakeup(multiOf(multi_));
    }
}

void HttpTransfer::join() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

}  // namespace tallimer
