#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "currency/update/connectivity_probe.h"

namespace tallimer {

// The Connection Manager's status values we publish.
inline constexpr std::uint32_t kConnectionConnected = 0x10;
inline constexpr std::uint32_t kConnectionDisconnected = 0x20;
inline constexpr std::uint32_t kConnectionFailed = 0x21;    // tried, no usable network
inline constexpr std::uint32_t kConnectionDisabled = 0x23;  // the request was refused at once
inline constexpr std::uint32_t kConnectionWaiting = 0x40;

// Asks for a connection to the network of a URL on a worker thread and publishes the last
// status for the user-interface thread to poll. The worker keeps the connection requested
// (watching for a stop) until stopRequest.
class ConnectionRequest {
  public:
    explicit ConnectionRequest(std::shared_ptr<ConnectivityProbe> probe);
    virtual ~ConnectionRequest();
    ConnectionRequest(const ConnectionRequest&) = delete;
    ConnectionRequest& operator=(const ConnectionRequest&) = delete;

    // Starts the request (stopping an earlier one first); status is 0x40 until the worker has
    // an answer. False when the URL is empty or the worker cannot be started.
    bool requestConnection(const std::wstring& url, bool useHttpProxy);
    // Tells the worker to stop and waits for it; status goes back to 0x40.
    void stopRequest();

    // The last status: 0x40 while waiting, 0x10 connected, a value with bit 0x20 on failure. A
    // request refused at once reports 0x23 rather than staying at 0x40, so a poll always ends.
    std::uint32_t status() const { return status_.load(); }
    bool wasDisconnected() const { return wasDisconnected_.load(); }
    bool useHttpProxy() const { return useHttpProxy_; }
    const std::wstring& url() const { return url_; }

    // The failure status whose error report is still to be shown, once (the report is a
    // message box, shown by the user-interface thread); 0 when there is none.
    std::uint32_t takeFailureReport() { return failureReport_.exchange(0); }

    // Handles a status change on the worker; nonzero ends the worker.
    virtual int statusChanged(std::uint32_t status);

  protected:
    virtual void started() {}
    virtual void failed() {}
    virtual void connected() {}
    virtual void disconnected() {}
    virtual void waiting() {}
    virtual void finished() {}

  private:
    void work();
    void publish(std::uint32_t status);

    std::wstring url_;
    bool useHttpProxy_ = false;
    std::atomic<bool> wasDisconnected_{false};
    std::atomic<std::uint32_t> status_{kConnectionWaiting};
    std::atomic<std::uint32_t> failureReport_{0};
    std::shared_ptr<ConnectivityProbe> probe_;

    std::mutex stopMutex_;
    std::condition_variable stopSignal_;
    bool stopRequested_ = false;
    std::thread worker_;
};

}  // namespace tallimer
