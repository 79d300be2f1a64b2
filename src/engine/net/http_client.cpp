/*
 * Runs HTTP requests over curl's multi interface, using a curl library loaded at the first
 * request. send stores a Transfer and either starts it or marks it failed; from then on it moves
 * only when poll is called. poll lets curl work, during which write and header fill in the
 * response, passes completed transfers to finish, and last runs the callbacks of those marked
 * finished. Curl holds raw pointers into each Transfer, so release has to detach the handle before
 * the Transfer is destroyed.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <mutex>

#include <fmt/core.h>

#include "engine/core/log.h"

namespace {

// The HTTP library and the TLS stack under it are loaded at the first request,
// not at start: a game that never goes online neither maps nor pages them in.
// Only the calls below are used; each is looked up once.
struct Curl {
    CURLcode (*global_init)(long);
    CURL* (*easy_init)();
    // Variadic, so curl reads the value as the option's own type: callers pass 1L or a cast to
    // curl_off_t, because a plain int could be misread.
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    void (*easy_cleanup)(CURL*);
    const char* (*easy_strerror)(CURLcode);
    curl_slist* (*slist_append)(curl_slist*, const char*);
    void (*slist_free_all)(curl_slist*);
    CURLM* (*multi_init)();
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
    CURLMcode (*multi_cleanup)(CURLM*);
};

std::string gLibrary = "libcurl.so.4";

template <typename F>
bool find(void* handle, const char* name, F& out) {
    out = reinterpret_cast<F>(dlsym(handle, name));
    return out != nullptr;
}

// The library's calls, loaded and started at the first request; null, with `why`, when
// it is missing or unusable (then the next request tries again). A library once loaded
// stays for the program's life: curl keeps global state.
const Curl* curl(std::string& why) {
    static std::mutex mutex;
    // Never destroyed: a client that outlives the statics (one held by another static) still
    // cleans up through these calls at exit.
    static std::map<std::string, Curl>& libraries = *new std::map<std::string, Curl>();
    std::lock_guard lock(mutex);
    if (auto it = libraries.find(gLibrary); it != libraries.end()) return &it->second;
    // RTLD_NOW makes unresolved functions fail here instead of at a later call, and RTLD_LOCAL
    // keeps the library's symbols out of lookups by libraries loaded later.
    void* handle = dlopen(gLibrary.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* text = dlerror();
        why = fmt::format("no HTTP library: {}", text ? text : gLibrary);
        return nullptr;
    }
    Curl c{};
    const bool all = find(handle, "curl_global_init", c.global_init) &&
                     find(handle, "curl_easy_init", c.easy_init) &&
                     find(handle, "curl_easy_setopt", c.easy_setopt) &&
                     find(handle, "curl_easy_getinfo", c.easy_getinfo) &&
                     find(handle, "curl_easy_cleanup", c.easy_cleanup) &&
                     find(handle, "curl_easy_strerror", c.easy_strerror) &&
                     find(handle, "curl_slist_append", c.slist_append) &&
                     find(handle, "curl_slist_free_all", c.slist_free_all) &&
                     find(handle, "curl_multi_init", c.multi_init) &&
                     find(handle, "curl_multi_add_handle", c.multi_add_handle) &&
                     find(handle, "curl_multi_remove_handle", c.multi_remove_handle) &&
                     find(handle, "curl_multi_perform", c.multi_perform) &&
                     find(handle, "curl_multi_info_read", c.multi_info_read) &&
                     find(handle, "curl_multi_cleanup", c.multi_cleanup);
    if (!all || c.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        why = fmt::format("no HTTP library: {} cannot be used", gLibrary);
        dlclose(handle);
        return nullptr;
    }
    // Map entries do not move when others are added, so clients can keep this pointer.
    return &libraries.emplace(gLibrary, c).first->second;
}

// Curl reads a timeout of 0 as its default or as no limit, so anything under a millisecond, 0 and
// negatives included, becomes 1.
long milliseconds(float seconds) { return std::max(1L, static_cast<long>(seconds * 1000.0f)); }

}  // namespace

// Affects a client only until it has its multi handle; after that it keeps the library it started
// with.
void HttpClient::useLibrary(std::string name) { gLibrary = std::move(name); }

struct HttpClient::Impl {
    // One request, from send until its callback or cancel. Curl keeps pointers to it and to its
    // request body, header list and error buffer, so it is held by unique_ptr and must not move
    // while easy is live.
    struct Transfer {
        RequestId id = 0;
        HttpRequest request;
        Callback done;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        HttpResponse response;
        char errorText[CURL_ERROR_SIZE] = {};
        bool finished = false;  ///< Answered; delivered at the next poll.
    };

    const Curl* api = nullptr;  ///< Set with `multi`, at the first request.
    CURLM* multi = nullptr;
    RequestId nextId = 1;
    std::map<RequestId, std::unique_ptr<Transfer>> transfers;

    // Curl calls this with each piece of the body, already decoded. Returning a count other than
    // the bytes given ends the transfer.
    static size_t write(char* data, size_t size, size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        size_t bytes = size * count;
        transfer->response.received += bytes;
        // With maxBytes 100 and 90 held, a piece of 20 is refused whole: received becomes 110, the
        // body stays at 90 and finish reports the answer as too large.
        if (transfer->response.body.size() + bytes > transfer->request.maxBytes) {
            transfer->response.tooLarge = true;
            return CURL_WRITEFUNC_ERROR;  // ends the transfer
        }
        transfer->response.body.append(data, bytes);
        return bytes;
    }

    // Notes the size the server gives, so that a caller knows it even for a body refused unread;
    // each answer's headers (a redirect's too) start anew.
    static size_t header(char* data, size_t size, size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        const std::string_view line(data, bytes);
        constexpr std::string_view kLength = "content-length:";
        if (line.starts_with("HTTP/")) {
            transfer->response.announced = -1;
        } else if (line.size() > kLength.size() &&
                   std::equal(kLength.begin(), kLength.end(), line.begin(), [](char a, char b) {
                       return a == std::tolower(static_cast<unsigned char>(b));
                   })) {
            std::string_view value = line.substr(kLength.size());
            while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
            int64_t length = 0;
            auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
            // from_chars stops at the line end, so a value of 42 is read as 42; a number too big
            // for int64_t sets error and leaves announced as it was.
            if (error == std::errc() && end != value.data() && length >= 0)
                transfer->response.announced = length;
        }
        return bytes;
    }

    // Frees curl's side of a transfer; a second call finds both pointers null and does nothing.
    // The easy handle has to leave the multi handle before it is cleaned up.
    void release(Transfer& transfer) {
        if (transfer.easy) {
            api->multi_remove_handle(multi, transfer.easy);
            api->easy_cleanup(transfer.easy);
            transfer.easy = nullptr;
        }
        if (transfer.headers) api->slist_free_all(transfer.headers);
        transfer.headers = nullptr;
    }

    // Fails the transfer without a network answer; still delivered by poll.
    static void failNow(Transfer& transfer, std::string why) {
        transfer.response.error = std::move(why);
        transfer.finished = true;
    }

    void start(Transfer& t) {
        const HttpRequest& r = t.request;
        t.easy = api->easy_init();
        if (!t.easy) return failNow(t, "cannot start a request");
        api->easy_setopt(t.easy, CURLOPT_URL, r.url.c_str());
        api->easy_setopt(t.easy, CURLOPT_PRIVATE, &t);
        api->easy_setopt(t.easy, CURLOPT_ERRORBUFFER, t.errorText);
        api->easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
        const char* protocols = r.httpsOnly ? "https" : "http,https";
        api->easy_setopt(t.easy, CURLOPT_PROTOCOLS_STR, protocols);
        // Redirects get the same list, so with httpsOnly a redirect to plain http fails.
        api->easy_setopt(t.easy, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
        api->easy_setopt(t.easy, CURLOPT_SSL_VERIFYPEER, 1L);
        api->easy_setopt(t.easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!r.caFile.empty()) api->easy_setopt(t.easy, CURLOPT_CAINFO, r.caFile.c_str());
        api->easy_setopt(t.easy, CURLOPT_FOLLOWLOCATION, 1L);
        api->easy_setopt(t.easy, CURLOPT_MAXREDIRS, 5L);
        api->easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, milliseconds(r.timeoutSeconds));
        api->easy_setopt(t.easy, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(r.connectTimeoutSeconds));
        // Stops early when the server announces too large a body; write covers answers that give
        // no size or grow when decoded.
        api->easy_setopt(t.easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxBytes));
        api->easy_setopt(t.easy, CURLOPT_ACCEPT_ENCODING, "");  // whatever curl can decode
        api->easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, &Impl::write);
        api->easy_setopt(t.easy, CURLOPT_WRITEDATA, &t);
        api->easy_setopt(t.easy, CURLOPT_HEADERFUNCTION, &Impl::header);
        api->easy_setopt(t.easy, CURLOPT_HEADERDATA, &t);
        if (r.method == "POST" || r.method == "PUT") {
            // Curl does not copy the body, which therefore has to stay in t.request until release.
            api->easy_setopt(t.easy, CURLOPT_POSTFIELDS, r.body.data());
            api->easy_setopt(t.easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        }
        // POSTFIELDS makes curl send a POST, so PUT needs its name set here; the option changes
        // only the method word that is sent.
        if (r.method != "GET" && r.method != "POST")
            api->easy_setopt(t.easy, CURLOPT_CUSTOMREQUEST, r.method.c_str());
        for (const auto& [name, value] : r.headers)
            t.headers = api->slist_append(t.headers, (name + ": " + value).c_str());
        if (t.headers) api->easy_setopt(t.easy, CURLOPT_HTTPHEADER, t.headers);
        if (api->multi_add_handle(multi, t.easy) != CURLM_OK) failNow(t, "cannot queue the request");
    }

    // Turns curl's result into the response and marks it for delivery in the same poll. The order
    // of the tests matters: a body stopped by write arrives as a write error, so tooLarge is
    // tested before the general failure case.
    void finish(Transfer& t, CURLcode code) {
        long status = 0;
        // Must come before release, which destroys the handle; status stays 0 when no answer came.
        api->easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        HttpResponse& response = t.response;
        response.status = static_cast<int>(status);
        if (code == CURLE_FILESIZE_EXCEEDED) response.tooLarge = true;
        if (response.tooLarge) {
            response.error = fmt::format("answer larger than {} bytes", t.request.maxBytes);
            response.body.clear();
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            response.timedOut = true;
            response.error = "timed out";
        } else if (code != CURLE_OK) {
            response.error = t.errorText[0] ? t.errorText : api->easy_strerror(code);
        } else if (status < 200 || status > 299) {
            response.error = fmt::format("HTTP {}", status);
        }
        t.finished = true;
        release(t);
    }
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {}

HttpClient::~HttpClient() {
    // Requests still open are dropped without running their callbacks, and their handles must go
    // before the multi handle does.
    for (auto& [id, transfer] : impl_->transfers) impl_->release(*transfer);
    if (impl_->multi) impl_->api->multi_cleanup(impl_->multi);
}

// Does not run the callback itself: even a request that fails at once is only marked finished, so
// the caller has the id before the answer comes.
HttpClient::RequestId HttpClient::send(HttpRequest request, Callback done) {
    RequestId id = impl_->nextId++;
    auto transfer = std::make_unique<Impl::Transfer>();
    transfer->id = id;
    transfer->request = std::move(request);
    transfer->done = std::move(done);
    // Stays valid after the move below, which moves the pointer and not the Transfer.
    Impl::Transfer& t = *transfer;
    impl_->transfers.emplace(id, std::move(transfer));
    if (!impl_->multi) {
        std::string why;
        impl_->api = curl(why);
        if (!impl_->api) {
            Impl::failNow(t, std::move(why));
            return id;
        }
        impl_->multi = impl_->api->multi_init();
    }
    if (!impl_->multi)
        Impl::failNow(t, "no HTTP");
    else
        impl_->start(t);
    return id;
}

void HttpClient::cancel(RequestId id) {
    auto it = impl_->transfers.find(id);
    if (it == impl_->transfers.end()) return;
    impl_->release(*it->second);
    impl_->transfers.erase(it);
}

void HttpClient::poll() {
    // Answers already complete before this poll are delivered first: one
    // finished during this call is delivered too, since it was sent earlier.
    if (impl_->multi) {
        int running = 0;
        const Curl* api = impl_->api;
        api->multi_perform(impl_->multi, &running);
        int queued = 0;
        while (CURLMsg* message = api->multi_info_read(impl_->multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            Impl::Transfer* t = nullptr;
            api->easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
            // The result is passed by value, since finish removes the handle and the message does
            // not outlive that.
            if (t) impl_->finish(*t, message->data.result);
        }
    }
    // Only what finished before the callbacks run is delivered now: a request
    // that a callback sends is answered in a later step, and one that a
    // callback cancels is not delivered at all.
    std::vector<RequestId> finished;
    // Map order is id order, so answers completed by the same poll go out in the order their
    // requests were sent.
    for (const auto& [id, transfer] : impl_->transfers)
        if (transfer->finished) finished.push_back(id);
    for (RequestId id : finished) {
        auto it = impl_->transfers.find(id);
        if (it == impl_->transfers.end()) continue;
        // Taken out of the map before the callback, which may then send or cancel, even its own
        // id, and no longer finds this request counted in pending.
        std::unique_ptr<Impl::Transfer> t = std::move(it->second);
        impl_->transfers.erase(it);
        if (!t->response.ok())
            Console::debug("http: {} {}: {}", t->request.method, t->request.url, t->response.error);
        if (t->done) t->done(t->response);
    }
}

// Includes answers that are finished but not yet delivered.
size_t HttpClient::pending() const { return impl_->transfers.size(); }
