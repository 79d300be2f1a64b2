/*
 * Serves canned HTTP answers on the loopback address, with one thread accepting and one more for
 * each connection. A connection's thread reads up to the blank line that ends the headers, picks
 * the answer by path and closes the socket. The waiting loops watch `stop_`, which the destructor
 * sets before it joins the threads.
 */
#include "engine/net/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace {

// `send` may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a client that has
// hung up into an error return instead of a SIGPIPE that would end the test process; the rest is
// then dropped.
void sendAll(int fd, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

// Without a length, the closing of the connection is what marks the end of the body.
std::string reply(const std::string& status, const std::string& body, bool withLength = true) {
    std::string head = "HTTP/1.1 " + status + "\r\nConnection: close\r\n";
    if (withLength) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return head + "\r\n" + body;
}

}  // namespace

LoopbackServer::LoopbackServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;  // any free port
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 16);
    // The system chose the port, so it has to be read back before `url` can name it.
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, since `serve` uses the listener at once.
    acceptor_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
    stop_ = true;
    // The acceptor is joined first: it alone adds to `connections_`, so afterwards the list can be
    // walked without a lock.
    acceptor_.join();
    for (std::thread& connection : connections_) connection.join();
    ::close(listener_);
}

void LoopbackServer::serve() {
    while (!stop_) {
        pollfd waiting{listener_, POLLIN, 0};
        // The 10 ms limit bounds how long a stop goes unnoticed when nobody connects.
        if (::poll(&waiting, 1, 10) <= 0) continue;
        int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0) connections_.emplace_back([this, client] { answer(client); });
    }
}

void LoopbackServer::answer(int client) {
    std::string request;
    char buffer[4096];
    // A request may arrive in several pieces, so they are gathered until the headers are complete.
    while (request.find("\r\n\r\n") == std::string::npos && !stop_) {
        pollfd waiting{client, POLLIN, 0};
        if (::poll(&waiting, 1, 10) <= 0) continue;
        ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<size_t>(n));
    }
    // In "GET /hello HTTP/1.1" the path starts at 4 and the next space is at 10, giving the 6
    // characters "/hello". An empty request gives an empty path and so the 404.
    size_t start = request.find(' ') + 1;
    std::string path = request.substr(start, request.find(' ', start) - start);
    if (path == "/hello") {
        sendAll(client, reply("200 OK", "hello"));
    } else if (path == "/cut") {
        sendAll(client, "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n0123456789");
    } else if (path == "/slow") {
        while (!stop_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } else if (path == "/big") {
        sendAll(client, reply("200 OK", std::string(5000, 'x')));
    } else if (path == "/big-stream") {
        sendAll(client, reply("200 OK", std::string(5000, 'x'), false));
    } else {
        sendAll(client, reply("404 Not Found", "no such page"));
    }
    ::close(client);
}
