#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

#include "currency/update/progress_job.h"
#include "currency/update/update_url.h"
#include "storage/byte_source.h"
#include "storage/file_result.h"

namespace tallimer {

struct CurlLibrary;

inline constexpr const char* kUpdateUserAgent = "Tallimer 3.5 Pocket PC 2003";

// libcurl's error numbers the update explains in words.
inline constexpr int kTransferCancelled = 42;         // CURLE_ABORTED_BY_CALLBACK: Cancel
inline constexpr int kTransferTimedOut = 28;          // CURLE_OPERATION_TIMEDOUT: a limit below
inline constexpr int kTransferTooManyRedirects = 47;  // CURLE_TOO_MANY_REDIRECTS
inline constexpr int kTransferCertificate = 60;       // CURLE_PEER_FAILED_VERIFICATION

// How long a download may take, all in one place. Every transfer ends: the server has
// connectSeconds to accept the connection (at most the whole deadline), a transfer that moves
// fewer than lowSpeedBytesPerSecond for lowSpeedSeconds is given up, and the whole transfer,
// redirects included, ends after timeoutSeconds whatever the server does.
inline constexpr int kDefaultUpdateTimeoutSeconds = 120;
inline constexpr int kMaxUpdateTimeoutSeconds = 86400;
struct TransferLimits {
    std::uint64_t maxBodyBytes = kMaxDataFileBytes;
    int timeoutSeconds = kDefaultUpdateTimeoutSeconds;
    int connectSeconds = 30;
    long lowSpeedBytesPerSecond = 10;
    int lowSpeedSeconds = 30;
};

// One HTTP(S) GET with libcurl on a worker thread, within the limits above. The body is kept
// in memory up to a limit; a larger body is cut off there (the transfer stops) and flagged.
// Redirects are followed (http and https only, at most five); certificates are verified; the proxy
// comes from the environment (http_proxy, https_proxy, no_proxy) as libcurl reads it.
class HttpTransfer final : public ProgressJob {
  public:
    HttpTransfer(UpdateUrl url, std::uint64_t maxBodyBytes);
    HttpTransfer(UpdateUrl url, const TransferLimits& limits);
    ~HttpTransfer() override;  // cancels and waits for a worker still running
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Creates the libcurl handle; ENOMEM when libcurl cannot be loaded or cannot start.
    FileResult openSession();
    // Sets up the request; a failure carries libcurl's error number (an address it cannot use).
    FileResult openRequest();

    bool start() override;
    bool finished() const override { return finished_.load(); }
    bool succeeded() const override { return finished_.load() && error_ == 0; }
    void cancel() override;
    // Waits for the worker to end (it ends promptly once cancelled).
    void join();

    // libcurl's error number once finished (kTransferCancelled after Cancel); 0 on success.
    // A body over the limit does not count as an error here: see bodyTooLarge.
    int error() const { return error_; }
    // Once finished with kTransferTimedOut: whether the whole deadline ran out (else the
    // transfer was too slow for the low-speed limit, or the connection was not accepted).
    bool deadlineReached() const { return deadlineReached_; }
    // Once finished: whether a connection to the server (or proxy) was made at all.
    bool connected() const { return connected_; }
    const TransferLimits& limits() const { return limits_; }
    long httpStatus() const { return httpStatus_; }
    // The response's Content-Type header as sent (empty when there was none).
    const std::string& contentType() const { return contentType_; }
    bool bodyTooLarge() const { return tooLarge_; }
    const std::string& body() const { return body_; }

  private:
    static std::size_t receive(char* data, std::size_t size, std::size_t count, void* self);
    void work();

    UpdateUrl url_;
    TransferLimits limits_;
    const CurlLibrary* curl_ = nullptr;  // loaded by openSession
    void* easy_ = nullptr;               // CURL*
    void* multi_ = nullptr;              // CURLM*
    std::thread worker_;
    std::atomic<bool> cancelled_{false};
    std::atomic<bool> finished_{false};
    // Written by the worker before finished_ is set; read only after it.
    int error_ = 0;
    long httpStatus_ = 0;
    bool tooLarge_ = false;
    bool deadlineReached_ = false;
    bool connected_ = false;
    std::string contentType_;
    std::string body_;
};

}  // namespace tallimer
