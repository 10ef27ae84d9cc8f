#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tallimer::testing {

// How the server answers one path.
struct CannedResponse {
    enum class Kind {
        Normal,        // status line, headers, body
        ResetMidBody,  // announces the full length, sends half of the body, then resets
        Slow,          // sends the headers, then one body byte every 100 ms until stopped
    };
    Kind kind = Kind::Normal;
    int status = 200;
    std::string body;
    std::string extraHeaders;  // e.g. "Location: /other\r\n"
    std::string contentType = "text/plain";
};

// A small HTTP/1.1 server on 127.0.0.1 (an ephemeral port) for the tests: one thread, one
// connection at a time, each closed after its answer. Unknown paths get 404. Stops (and joins)
// when destroyed; every wait in it is bounded.
class LoopbackHttpServer {
  public:
    LoopbackHttpServer();
    ~LoopbackHttpServer();

    void serve(const std::string& path, CannedResponse response);
    int port() const { return port_; }
    std::wstring url(const std::string& path) const;
    // The request lines and headers received so far, one request an entry.
    std::vector<std::string> requests();

  private:
    void run();
    void answer(int client);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::map<std::string, CannedResponse> responses_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

// A port on 127.0.0.1 where nothing listens: bound, never listening, for as long as the object
// lives, so a connection there is refused and no other process can take the port meanwhile.
class ClosedLoopbackPort {
  public:
    ClosedLoopbackPort();
    ~ClosedLoopbackPort();
    ClosedLoopbackPort(const ClosedLoopbackPort&) = delete;
    ClosedLoopbackPort& operator=(const ClosedLoopbackPort&) = delete;

    int port() const { return port_; }
    std::wstring url(const std::string& path) const;

  private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace tallimer::testing
