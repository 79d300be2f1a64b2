// A tiny HTTP server on 127.0.0.1 for tests, one thread per connection. The
// test gives the answer to each path as the raw bytes to send back; `reply`
// builds an ordinary one. Header-only, so every test program can use it.
// A connection is plain unless a `Session` factory wraps it (see
// tls_loopback_server.h).
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class LoopbackServer {
public:
    /// Answers a request for `path`; may wait until `stopping` turns true (a server
    /// that never answers). The bytes are sent as they are, then the connection closes.
    using Responder = std::function<std::string(const std::string& path, const std::atomic<bool>& stopping)>;

    /// The bytes of one connection. `receive` gives 0 or less once the peer
    /// has gone or the session failed.
    struct Session {
        virtual ~Session() = default;
        virtual long receive(char* buffer, size_t size) = 0;
        virtual bool sendAll(const std::string& bytes) = 0;
    };
    /// Opens the session of an accepted socket; null refuses the connection.
    using SessionFactory = std::function<std::unique_ptr<Session>(int socket)>;

    explicit LoopbackServer(Responder responder, SessionFactory sessions = {}, std::string scheme = "http")
        : responder_(std::move(responder)), sessions_(std::move(sessions)), scheme_(std::move(scheme)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;  // any free port
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 16);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        acceptor_ = std::thread([this] { serve(); });
    }

    ~LoopbackServer() {
        stop_ = true;
        acceptor_.join();
        for (std::thread& connection : connections_) connection.join();
        ::close(listener_);
    }

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string url(const std::string& path) const {
        return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
    }
    /// Requests answered so far.
    int requests() const { return requests_; }

    /// An answer with `status` ("200 OK") and `body`; without its length when `withLength` is false.
    static std::string reply(const std::string& status, const std::string& body, bool withLength = true) {
        std::string head = "HTTP/1.1 " + status + "\r\nConnection: close\r\n";
        if (withLength) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
        return head + "\r\n" + body;
    }

private:
    void serve() {
        while (!stop_) {
            pollfd waiting{listener_, POLLIN, 0};
            if (::poll(&waiting, 1, 10) <= 0) continue;
            int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) connections_.emplace_back([this, client] { answer(client); });
        }
    }

    struct PlainSession : Session {
        explicit PlainSession(int fd) : fd(fd) {}
        long receive(char* buffer, size_t size) override { return ::recv(fd, buffer, size, 0); }
        bool sendAll(const std::string& bytes) override {
            size_t sent = 0;
            while (sent < bytes.size()) {
                ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) return false;
                sent += static_cast<size_t>(n);
            }
            return true;
        }
        int fd;
    };

    void answer(int client) {
        // A peer that sends nothing more must not hold a thread past the test.
        timeval limit{5, 0};
        ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        std::unique_ptr<Session> session =
            sessions_ ? sessions_(client) : std::make_unique<PlainSession>(client);
        std::string request;
        char buffer[4096];
        while (session && request.find("\r\n\r\n") == std::string::npos && !stop_) {
            if (!sessions_) {
                pollfd waiting{client, POLLIN, 0};
                if (::poll(&waiting, 1, 10) <= 0) continue;
            }
            long n = session->receive(buffer, sizeof buffer);
            if (n <= 0) break;
            request.append(buffer, static_cast<size_t>(n));
        }
        if (session && request.find(' ') != std::string::npos) {
            size_t start = request.find(' ') + 1;
            std::string path = request.substr(start, request.find(' ', start) - start);
            ++requests_;
            session->sendAll(responder_(path, stop_));
        }
        session.reset();
        ::close(client);
    }

    Responder responder_;
    SessionFactory sessions_;
    std::string scheme_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread acceptor_;
    std::vector<std::thread> connections_;
};
