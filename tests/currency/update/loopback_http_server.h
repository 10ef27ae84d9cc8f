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

// A port on 127.0.0.1 where nothing listens (bound, then closed).
int unusedLoopbackPort();

}  // namespace tallimer::testing
