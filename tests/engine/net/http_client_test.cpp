#include "engine/net/http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "support/loopback_server.h"

namespace {

// What the test server answers:
//   /hello        200, "hello"
//   /missing      404, "no such page"
//   /cut          promises 1000 bytes, sends 10, hangs up
//   /slow         never answers
//   /big          200 with 5000 bytes and their length
//   /big-stream   200 with 5000 bytes, length unknown until the end
std::string routes(const std::string& path, const std::atomic<bool>& stopping) {
    if (path == "/hello") return LoopbackServer::reply("200 OK", "hello");
    if (path == "/cut") return "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n0123456789";
    if (path == "/slow") {
        while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return {};
    }
    if (path == "/big") return LoopbackServer::reply("200 OK", std::string(5000, 'x'));
    if (path == "/big-stream") return LoopbackServer::reply("200 OK", std::string(5000, 'x'), false);
    return LoopbackServer::reply("404 Not Found", "no such page");
}

class HttpClientTest : public testing::Test {
protected:
    // Polls like the step loop does until every answer is in, or fails after
    // `limitSeconds`. Returns the number of polls.
    int pollUntilDone(float limitSeconds = 5) {
        auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(int(limitSeconds * 1000));
        int polls = 0;
        while (http.pending() > 0 && std::chrono::steady_clock::now() < deadline) {
            http.poll();
            ++polls;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(http.pending(), 0u) << "answers still missing after " << limitSeconds << " s";
        return polls;
    }

    HttpRequest get(const std::string& path) {
        HttpRequest request;
        request.url = server.url(path);
        request.maxBytes = 1000;
        request.timeoutSeconds = 2;
        return request;
    }

    LoopbackServer server{routes};
    HttpClient http;
};

}  // namespace

TEST_F(HttpClientTest, AnswersArriveInALaterPollExactlyOnce) {
    struct Case {
        const char* path;
        int status;
        const char* body;
        bool ok;
    } cases[] = {
        {"/hello", 200, "hello", true}, {"/missing", 404, "no such page", false}, {"/cut", 200, "", false}};
    std::vector<int> calls(std::size(cases));
    std::vector<HttpResponse> answers(std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
        http.send(get(cases[i].path), [&, i](const HttpResponse& r) {
            ++calls[i];
            answers[i] = r;
        });
    EXPECT_EQ(calls, std::vector<int>(std::size(cases), 0));  // never inside send
    pollUntilDone();
    for (int i = 0; i < 20; ++i) http.poll();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].path);
        EXPECT_EQ(calls[i], 1);
        EXPECT_EQ(answers[i].ok(), cases[i].ok) << answers[i].error;
        EXPECT_EQ(answers[i].status, cases[i].status);
        if (cases[i].ok || cases[i].status == 404) {
            EXPECT_EQ(answers[i].body, cases[i].body);
        }
        EXPECT_FALSE(answers[i].timedOut);
    }
    EXPECT_EQ(answers[1].error, "HTTP 404");
}

TEST_F(HttpClientTest, ASlowServerTimesOutWithoutBlockingAPoll) {
    HttpRequest request = get("/slow");
    request.timeoutSeconds = 0.3f;
    std::optional<HttpResponse> answer;
    http.send(request, [&](const HttpResponse& r) { answer = r; });
    auto start = std::chrono::steady_clock::now();
    auto longestPoll = std::chrono::steady_clock::duration::zero();
    while (!answer && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        auto before = std::chrono::steady_clock::now();
        http.poll();
        longestPoll = std::max(longestPoll, std::chrono::steady_clock::now() - before);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->timedOut);
    EXPECT_FALSE(answer->ok());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    // A waiting call would take the whole 0.3 s; the margin is for a busy machine.
    EXPECT_LT(longestPoll, std::chrono::milliseconds(100));
}

TEST_F(HttpClientTest, AnswersOverTheLimitFail) {
    for (const char* path : {"/big", "/big-stream"}) {
        SCOPED_TRACE(path);
        std::optional<HttpResponse> answer;
        http.send(get(path), [&](const HttpResponse& r) { answer = r; });
        pollUntilDone();
        ASSERT_TRUE(answer);
        EXPECT_TRUE(answer->tooLarge);
        EXPECT_FALSE(answer->ok());
        EXPECT_TRUE(answer->body.empty());
        // A size given first stops the answer before its body; one streamed costs at most the limit
        // and what came with it.
        const bool told = std::string_view(path) == "/big";
        EXPECT_EQ(answer->announced, told ? 5000 : -1);
        if (told) {
            EXPECT_EQ(answer->received, 0u);
        }
        EXPECT_LE(answer->received, 1000u + 16384u);
    }
    std::optional<HttpResponse> small;
    http.send(get("/hello"), [&](const HttpResponse& r) { small = r; });
    pollUntilDone();
    ASSERT_TRUE(small);
    EXPECT_EQ(small->announced, 5);
    EXPECT_EQ(small->received, 5u);
}

TEST_F(HttpClientTest, CancelledAndRefusedRequests) {
    int called = 0;
    HttpClient::RequestId slow = http.send(get("/slow"), [&](const HttpResponse&) { ++called; });
    http.cancel(slow);
    EXPECT_EQ(http.pending(), 0u);

    // Other schemes are refused, but still answered in a later poll.
    std::optional<HttpResponse> refused;
    HttpRequest file;
    file.url = "file:///etc/passwd";
    http.send(file, [&](const HttpResponse& r) { refused = r; });
    EXPECT_FALSE(refused);
    pollUntilDone();
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->ok());
    EXPECT_TRUE(refused->body.empty());

    // Two requests whose callbacks cancel each other: whichever comes first,
    // the other is never delivered, even when both finished in the same poll.
    HttpClient::RequestId first = 0, second = 0;
    int delivered = 0;
    first = http.send(get("/hello"), [&](const HttpResponse&) {
        ++delivered;
        http.cancel(second);
    });
    second = http.send(get("/missing"), [&](const HttpResponse&) {
        ++delivered;
        http.cancel(first);
    });
    pollUntilDone();
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(called, 0);
}

// The HTTP library is loaded at the first request; without it each request fails
// cleanly, in a later poll, and once it is back the next request goes through.
TEST(HttpClientLibrary, AMissingLibraryFailsEachRequestInALaterPoll) {
    LoopbackServer server{routes};
    HttpClient::useLibrary("libripple-no-such-http.so");
    std::vector<HttpResponse> answers;
    {
        HttpClient http;
        HttpRequest request;
        request.url = server.url("/hello");
        for (int i = 0; i < 2; ++i) http.send(request, [&](const HttpResponse& r) { answers.push_back(r); });
        EXPECT_TRUE(answers.empty());
        http.poll();
    }
    HttpClient::useLibrary("libcurl.so.4");
    ASSERT_EQ(answers.size(), 2u);
    for (const HttpResponse& r : answers) {
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.status, 0);
        EXPECT_NE(r.error.find("no HTTP library"), std::string::npos) << r.error;
    }

    HttpClient http;
    HttpRequest request;
    request.url = server.url("/hello");
    request.timeoutSeconds = 2;
    std::optional<HttpResponse> answer;
    http.send(request, [&](const HttpResponse& r) { answer = r; });
    for (int i = 0; i < 2000 && !answer; ++i) {
        http.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->ok()) << answer->error;
    EXPECT_EQ(answer->body, "hello");
}
