#include "currency/update/connection_request.h"

#include <system_error>

namespace tallimer {

ConnectionRequest::ConnectionRequest(std::shared_ptr<ConnectivityProbe> probe)
    : probe_(std::move(probe)) {}

ConnectionRequest::~ConnectionRequest() {
    stopRequest();
}

bool ConnectionRequest::requestConnection(const std::wstring& url, bool useHttpProxy) {
    if (url.empty() || !probe_) {
        return false;
    }
    stopRequest();
    url_ = url;
    useHttpProxy_ = useHttpProxy;
    status_ = kConnectionWaiting;
    {
        std::lock_guard lock(stopMutex_);
        stopRequested_ = false;
    }
    try {
        worker_ = std::thread([this] { work(); });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void ConnectionRequest::stopRequest() {
    if (worker_.joinable()) {
        {
            std::lock_guard lock(stopMutex_);
            stopRequested_ = true;
        }
        stopSignal_.notify_all();
        worker_.join();
    }
    status_ = kConnectionWaiting;
}

void ConnectionRequest::publish(std::uint32_t status) {
    status_ = status;
}

int ConnectionRequest::statusChanged(std::uint32_t status) {
    if (status == kConnectionConnected) {
        connected();
        return 0;
    }
    if (status == kConnectionDisconnected) {
        wasDisconnected_ = true;
        disconnected();
        return 1;
    }
    if ((status & 0x20) != 0) {
        wasDisconnected_ = false;
        failureReport_ = status;
        failed();
        return 1;
    }
    if ((status & 0x40) != 0) {
        waiting();
    }
    return 0;
}

void ConnectionRequest::work() {
    const Connectivity answer = probe_->probe(url_);
    if (answer == Connectivity::Refused) {
        // Turned down at once: the caller must see it, or its poll would never end. The
        // handlers run before the status is published: the caller stops waiting on it and
        // then reads the failure report.
        statusChanged(kConnectionDisabled);
        publish(kConnectionDisabled);
        finished();
        return;
    }
    started();
    const std::uint32_t status =
        answer == Connectivity::Connected ? kConnectionConnected : kConnectionFailed;
    const int verdict = statusChanged(status);
    publish(status);
    if (verdict == 0) {
        // Keep the connection requested until the caller is done with it.
        std::unique_lock lock(stopMutex_);
        stopSignal_.wait(lock, [this] { return stopRequested_; });
    }
    finished();
}

}  // namespace tallimer
