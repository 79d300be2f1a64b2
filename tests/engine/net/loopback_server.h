// A tiny HTTP server on 127.0.0.1 for tests, one thread per connection.
//   /hello        200, "hello"
//   /missing      404, "no such page"
//   /cut          promises 1000 bytes, sends 10, hangs up
//   /slow         never answers
//   /big          200 with 5000 bytes and their length
//   /big-stream   200 with 5000 bytes, length unknown until the end
#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    void serve();
    void answer(int client);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread acceptor_;
    std::vector<std::thread> connections_;
};
