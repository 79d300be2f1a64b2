// HTTP for the step loop. Nothing here waits: `send` only queues a request,
// and `poll`, called once a step, moves every transfer on as far as it can
// without blocking and delivers the answers that are complete. The HTTP library
// is loaded at the first request. An answer is
// therefore always delivered in a later step than its request, never inside
// `send`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct HttpRequest {
    std::string url;  ///< http:// or https:// only.
    std::string method = "GET";
    std::string body;  ///< Sent with POST and PUT.
    std::vector<std::pair<std::string, std::string>> headers;
    float timeoutSeconds = 30;  ///< For the whole request, from `send`.
    float connectTimeoutSeconds = 10;
    size_t maxBytes = 16u << 20;  ///< A longer answer fails; its body is dropped.
    /// Only https, with the server's certificate verified, and no redirect
    /// away from it: an http address or redirect fails the request.
    bool httpsOnly = false;
    /// PEM certificates to trust in place of the system's (a private server, tests).
    std::string caFile;
};

struct HttpResponse {
    int status = 0;     ///< The HTTP status; 0 when no answer came.
    std::string body;   ///< Also kept for an error status such as 404.
    std::string error;  ///< Empty on success (status 200 to 299), else why it failed.
    bool timedOut = false;
    bool tooLarge = false;
    uint64_t received = 0;   ///< Bytes of body that came, also of one dropped as too large.
    int64_t announced = -1;  ///< The body's size as the server gave it before the body; -1 when it did not.

    bool ok() const { return error.empty(); }
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    using RequestId = uint64_t;

    HttpClient();
    /// Drops every unfinished request without calling its callback.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Queues a request; `done` runs exactly once, from a later `poll`,
    /// unless the request is cancelled first. Ids start at 1.
    RequestId send(HttpRequest request, Callback done);
    /// The callback of a cancelled request never runs. Unknown ids are ignored.
    void cancel(RequestId id);
    /// Moves transfers on without waiting and runs the callbacks of finished
    /// ones. A callback may send or cancel requests.
    void poll();
    /// Requests sent and not yet delivered or cancelled.
    size_t pending() const;

    /// The shared library a client loads at its first request ("libcurl.so.4"). The
    /// program maps no HTTP or TLS code before then; when the library is missing,
    /// each request fails with an answer saying so.
    static void useLibrary(std::string name);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
