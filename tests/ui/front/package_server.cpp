/*
 * Serves fixed pages over HTTP on a loopback port. The constructor is listening before it starts
 * the acceptor thread, so clients may connect as soon as it returns. That thread gives each
 * connection its own thread, which reads one request, counts it, answers and closes. Both loops
 * poll for 10 ms at a time, so they notice the stop flag soon after the destructor sets it.
 */
#include "package_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

void sendAll(int fd, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a client that
        // hung up into an error return instead of a SIGPIPE that would end the process.
        ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

std::string reply(const std::string& status, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

}  // namespace

PackageServer::PackageServer(std::map<std::string, std::string> pages) : pages_(std::move(pages)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The zeroed port asks the system for any free one, and getsockname below reads back which it
    // chose.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 16);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { serve(); });
}

PackageServer::~PackageServer() {
    stop_ = true;
    // The acceptor is joined first because it appends to connections_; only then can the list be
    // walked.
    acceptor_.join();
    for (std::thread& connection : connections_) connection.join();
    ::close(listener_);
}

void PackageServer::serve() {
    while (!stop_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, 10) <= 0) continue;
        int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0) connections_.emplace_back([this, client] { answer(client); });
    }
}

void PackageServer::answer(int client) {
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos && !stop_) {
        pollfd waiting{client, POLLIN, 0};
        if (::poll(&waiting, 1, 10) <= 0) continue;
        ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<size_t>(n));
    }
    // For "GET /good/2 HTTP/1.1" the path starts at 4 and ends before the next blank, giving
    // "/good/2".
    size_t start = request.find(' ') + 1;
    std::string path = request.substr(start, request.find(' ', start) - start);
    ++requests_;
    if (path.rfind("/cut/", 0) == 0) {
        // Promises 1000 bytes but sends 12 before the close, so the client sees a body cut short.
        sendAll(client, "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nripple-model");
    } else if (auto page = pages_.find(path); page != pages_.end()) {
        sendAll(client, reply("200 OK", page->second));
    } else {
        sendAll(client, reply("404 Not Found", "no such package"));
    }
    ::close(client);
}
