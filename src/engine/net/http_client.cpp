#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>
#include <mutex>

#include <fmt/core.h>

#include "engine/core/log.h"

namespace {

void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

long milliseconds(float seconds) { return std::max(1L, static_cast<long>(seconds * 1000.0f)); }

}  // namespace

struct HttpClient::Impl {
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

    CURLM* multi = nullptr;
    RequestId nextId = 1;
    std::map<RequestId, std::unique_ptr<Transfer>> transfers;

    static size_t write(char* data, size_t size, size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        size_t bytes = size * count;
        if (transfer->response.body.size() + bytes > transfer->request.maxBytes) {
            transfer->response.tooLarge = true;
            return CURL_WRITEFUNC_ERROR;  // ends the transfer
        }
        transfer->response.body.append(data, bytes);
        return bytes;
    }

    void release(Transfer& transfer) {
        if (transfer.easy) {
            curl_multi_remove_handle(multi, transfer.easy);
            curl_easy_cleanup(transfer.easy);
            transfer.easy = nullptr;
        }
        curl_slist_free_all(transfer.headers);
        transfer.headers = nullptr;
    }

    // Fails the transfer without a network answer; still delivered by poll.
    static void failNow(Transfer& transfer, std::string why) {
        transfer.response.error = std::move(why);
        transfer.finished = true;
    }

    void start(Transfer& t) {
        const HttpRequest& r = t.request;
        t.easy = curl_easy_init();
        if (!t.easy) return failNow(t, "cannot start a request");
        curl_easy_setopt(t.easy, CURLOPT_URL, r.url.c_str());
        curl_easy_setopt(t.easy, CURLOPT_PRIVATE, &t);
        curl_easy_setopt(t.easy, CURLOPT_ERRORBUFFER, t.errorText);
        curl_easy_setopt(t.easy, CURLOPT_NOSIGNAL, 1L);
        const char* protocols = r.httpsOnly ? "https" : "http,https";
        curl_easy_setopt(t.easy, CURLOPT_PROTOCOLS_STR, protocols);
        curl_easy_setopt(t.easy, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
        curl_easy_setopt(t.easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(t.easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!r.caFile.empty()) curl_easy_setopt(t.easy, CURLOPT_CAINFO, r.caFile.c_str());
        curl_easy_setopt(t.easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(t.easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(t.easy, CURLOPT_TIMEOUT_MS, milliseconds(r.timeoutSeconds));
        curl_easy_setopt(t.easy, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(r.connectTimeoutSeconds));
        curl_easy_setopt(t.easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxBytes));
        curl_easy_setopt(t.easy, CURLOPT_ACCEPT_ENCODING, "");  // whatever curl can decode
        curl_easy_setopt(t.easy, CURLOPT_WRITEFUNCTION, &Impl::write);
        curl_easy_setopt(t.easy, CURLOPT_WRITEDATA, &t);
        if (r.method == "POST" || r.method == "PUT") {
            curl_easy_setopt(t.easy, CURLOPT_POSTFIELDS, r.body.data());
            curl_easy_setopt(t.easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        }
        if (r.method != "GET" && r.method != "POST")
            curl_easy_setopt(t.easy, CURLOPT_CUSTOMREQUEST, r.method.c_str());
        for (const auto& [name, value] : r.headers)
            t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
        if (t.headers) curl_easy_setopt(t.easy, CURLOPT_HTTPHEADER, t.headers);
        if (curl_multi_add_handle(multi, t.easy) != CURLM_OK) failNow(t, "cannot queue the request");
    }

    void finish(Transfer& t, CURLcode code) {
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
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
            response.error = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
        } else if (status < 200 || status > 299) {
            response.error = fmt::format("HTTP {}", status);
        }
        t.finished = true;
        release(t);
    }
};

// curl (and the TLS library under it) starts at the first request: a game
// that never goes online keeps that memory.
HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {}

HttpClient::~HttpClient() {
    for (auto& [id, transfer] : impl_->transfers) impl_->release(*transfer);
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

HttpClient::RequestId HttpClient::send(HttpRequest request, Callback done) {
    RequestId id = impl_->nextId++;
    auto transfer = std::make_unique<Impl::Transfer>();
    transfer->id = id;
    transfer->request = std::move(request);
    transfer->done = std::move(done);
    Impl::Transfer& t = *transfer;
    impl_->transfers.emplace(id, std::move(transfer));
    if (!impl_->multi) {
        initialiseCurlOnce();
        impl_->multi = curl_multi_init();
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
        curl_multi_perform(impl_->multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(impl_->multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            Impl::Transfer* t = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
            if (t) impl_->finish(*t, message->data.result);
        }
    }
    // Only what finished before the callbacks run is delivered now: a request
    // that a callback sends is answered in a later step, and one that a
    // callback cancels is not delivered at all.
    std::vector<RequestId> finished;
    for (const auto& [id, transfer] : impl_->transfers)
        if (transfer->finished) finished.push_back(id);
    for (RequestId id : finished) {
        auto it = impl_->transfers.find(id);
        if (it == impl_->transfers.end()) continue;
        std::unique_ptr<Impl::Transfer> t = std::move(it->second);
        impl_->transfers.erase(it);
        if (!t->response.ok())
            Console::debug("http: {} {}: {}", t->request.method, t->request.url, t->response.error);
        if (t->done) t->done(t->response);
    }
}

size_t HttpClient::pending() const { return impl_->transfers.size(); }
