// The model download tests' pages: each path gives its body with 200; paths
// under "/cut/" promise more than they send and hang up; anything else is 404.
#pragma once

#include <map>
#include <string>

#include "support/loopback_server.h"

inline LoopbackServer::Responder packagePages(std::map<std::string, std::string> pages) {
    return [pages = std::move(pages)](const std::string& path, const std::atomic<bool>&) {
        if (path.rfind("/cut/", 0) == 0)
            return std::string("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nripple-model");
        if (auto page = pages.find(path); page != pages.end())
            return LoopbackServer::reply("200 OK", page->second);
        return LoopbackServer::reply("404 Not Found", "no such package");
    };
}
