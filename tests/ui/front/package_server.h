// An HTTP server on 127.0.0.1 for the model download tests: each path gives
// a fixed body with 200; paths under "/cut/" promise more than they send and
// hang up; anything else is 404. Counts the requests it answered.
#pragma once

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

class PackageServer {
public:
    /// `pages` are fixed before the first request.
    explicit PackageServer(std::map<std::string, std::string> pages);
    ~PackageServer();

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int requests() const { return requests_; }

private:
    void serve();
    void answer(int client);

    std::map<std::string, std::string> pages_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread acceptor_;
    std::vector<std::thread> connections_;
};
