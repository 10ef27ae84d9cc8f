/*
 * Plays a web server with prepared answers, and holds a port on which connections are refused. The
 * test's thread registers answers and reads the request log while one worker thread polls, accepts
 * and answers, so mutex_ guards the answers and the log, and an atomic flag tells the worker to
 * stop. Waits are cut into short steps so that destruction is not held up for long.
 */
#include "loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace tallimer::testing {
namespace {

// 600 bytes at 100 ms each make 60 s.
constexpr int kSlowBytesLimit = 600;  // a slow answer gives up after a minute at the latest

// Binds a TCP socket to an ephemeral port of 127.0.0.1. Without reuse, no other socket can bind
// that port while this one is open, listening or not.
int bindLoopback(int& port, bool reuse) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (reuse) {
        int yes = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one, which is known only after bind and is read back
    // with getsockname.
    address.sin_port = 0;
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

// Loops because send may take only part of the bytes. MSG_NOSIGNAL turns a vanished client into an
// error return, where SIGPIPE would otherwise end the test process.
bool sendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

// The phrase is the same for each status, so words like "Not Found" in an update message cannot
// come from here.
std::string statusLine(int status) {
    return "HTTP/1.1 " + std::to_string(status) + " Canned\r\n";
}

// Widens char by char, which is right for ASCII paths only. The path must bring its own leading
// slash.
std::wstring loopbackUrl(int port, const std::string& path) {
    const std::string text = "http://127.0.0.1:" + std::to_string(port) + path;
    return std::wstring(text.begin(), text.end());
}

}  // namespace

ClosedLoopbackPort::ClosedLoopbackPort() {
    fd_ = bindLoopback(port_, false);
}

ClosedLoopbackPort::~ClosedLoopbackPort() {
    close(fd_);
}

std::wstring ClosedLoopbackPort::url(const std::string& path) const {
    return loopbackUrl(port_, path);
}

LoopbackHttpServer::LoopbackHttpServer() {
    listener_ = bindLoopback(port_, true);
    // Listening starts before the thread does, so a client that connects early waits in the queue
    // instead of being refused.
    listen(listener_, 8);
    thread_ = std::thread([this] { run(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // The order matters: the flag ends the worker's loops, join waits for it, and only then may
    // the listener it polls be closed.
    stopping_ = true;
    thread_.join();
    close(listener_);
}

// Replaces any earlier answer for the path, and may be called while the server is running.
void LoopbackHttpServer::serve(const std::string& path, CannedResponse response) {
    std::lock_guard lock(mutex_);
    responses_[path] = std::move(response);
}

std::wstring LoopbackHttpServer::url(const std::string& path) const {
    return loopbackUrl(port_, path);
}

std::vector<std::string> LoopbackHttpServer::requests() {
    // The caller gets a copy made under the lock, so later requests do not change it.
    std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackHttpServer::run() {
    while (!stopping_) {
        pollfd watch{listener_, POLLIN, 0};
        // Wakes up at least every 50 ms to look at stopping_ again.
        if (poll(&watch, 1, 50) <= 0) {
            continue;
        }
        const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0) {
            answer(client);
        }
    }
}

void LoopbackHttpServer::answer(int client) {
    std::string request;
    // A client that connects but never completes its headers holds up the single worker for about
    // 5 s at most.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (request.find("\r\n\r\n") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline && !stopping_) {
        pollfd watch{client, POLLIN, 0};
        if (poll(&watch, 1, 50) <= 0) {
            continue;
        }
        char buffer[2048];
        const ssize_t got = recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) {
            break;
        }
        request.append(buffer, static_cast<std::size_t>(got));
    }
    // Takes what lies between the first two spaces. In "GET /a HTTP/1.1" they are at 3 and 6, so
    // substr(4, 2) gives "/a". A request without both spaces gets an empty path.
    const std::size_t pathStart = request.find(' ');
    const std::size_t pathEnd = request.find(' ', pathStart + 1);
    const std::string path = pathStart == std::string::npos || pathEnd == std::string::npos
                                 ? std::string()
                                 : request.substr(pathStart + 1, pathEnd - pathStart - 1);
    CannedResponse response{CannedResponse::Kind::Normal, 404, "<html>Not found</html>", ""};
    {
        // The lock covers only the log and the copy of the answer, so a slow answer does not block
        // serve() or requests(). The request is logged before anything is sent back.
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
        if (const auto found = responses_.find(path); found != responses_.end()) {
            response = found->second;
        }
    }
    // extraHeaders is inserted as it is, so a non-empty value must end in "\r\n" or it would run
    // into the next header.
    std::string head = statusLine(response.status) + response.extraHeaders +
                       "Connection: close\r\nContent-Type: " + response.contentType + "\r\n";
    switch (response.kind) {
        case CannedResponse::Kind::Normal:
            sendAll(client, head + "Content-Length: " + std::to_string(response.body.size()) +
                                "\r\n\r\n" + response.body);
            break;
        case CannedResponse::Kind::ResetMidBody: {
            sendAll(client, head + "Content-Length: " + std::to_string(response.body.size()) +
                                "\r\n\r\n" + response.body.substr(0, response.body.size() / 2));
            // Gives the client time to read the first half, since a reset can discard data it has
            // not read yet.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            linger reset{1, 0};  // close with a reset rather than an orderly end
            setsockopt(client, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
            break;
        }
        case CannedResponse::Kind::Slow:
            // Announces far more than the 600 bytes that can follow, so the client never sees this
            // body complete.
            if (sendAll(client, head + "Content-Length: 100000\r\n\r\n")) {
                for (int i = 0; i < kSlowBytesLimit && !stopping_; ++i) {
                    if (!sendAll(client, "x")) {
                        break;  // the client went away
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
            }
            break;
    }
    // For ResetMidBody this is the call that sends the reset, using the linger setting made above.
    close(client);
}

}  // namespace tallimer::testing
