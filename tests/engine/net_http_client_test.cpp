// HTTP client: GET and POST against a loopback server, results only through the main-thread queue, error
// kinds, size cap, time-out, refusal of every scheme but http and https (also across redirects).
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/MainThread.h"
#include "engine/core/Settings.h"
#include "engine/net/HttpClient.h"
#include "tests/engine/net_test_server.h"

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResult;

namespace {

// The server is a member, so it is there before SetUp and is destroyed after TearDown: the engine
// is reset while the server still exists.
class HttpClientTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }

    // Drains the queue until the request has ended (at most ten seconds of waiting on the workers).
    static void Settle(const HttpRequest& r) {
        // A steady clock keeps the limit independent of changes to the system time. When it runs
        // out Settle just returns, and the caller's checks on the result report the failure.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!r.isDone() && std::chrono::steady_clock::now() < deadline) {
            engine::MainThread::Drain();
            // Checked again after the drain, so a request that has just ended does not cost
            // another sleep.
            if (!r.isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    net_test::TestServer server;
};

TEST_F(HttpClientTest, AGetEndsOnlyWhenTheMainThreadDrainsItsResult) {
    server.Route("/feed.json", net_test::Reply(200, "{\"android\": []}"));
    auto request = HttpClient::Get(server.Url("/feed.json"));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the worker is long done by now
    // Nothing has drained the queue yet, so a finished transfer must not show on the request.
    EXPECT_FALSE(request->isDone());
    int calls = 0;
    request->OnDone([&](const HttpRequest& r) {
        ++calls;
        EXPECT_EQ(r.text(), "{\"android\": []}");
    });
    Settle(*request);
    EXPECT_EQ(request->result(), HttpResult::Success);
    EXPECT_EQ(request->responseCode(), 200);
    // The callback was added before the drain and must run exactly once, even if Settle drains
    // several times.
    EXPECT_EQ(calls, 1);
    int late = 0;
    request->OnDone([&](const HttpRequest&) { ++late; });  // an ended request answers at once
    EXPECT_EQ(late, 1);
}

TEST_F(HttpClientTest, EachWayOfFailingHasItsOwnResultAndText) {
    server.Route("/gone", net_test::Reply(404, "not here"));
    server.Route("/big", net_test::Reply(200, std::string(5000, 'x')));
    engine::HttpOptions small;
    small.maxBytes = 1000;

    // The three are started before the first wait. Draining for one may also end the others, in
    // which case their Settle returns at once.
    auto gone = HttpClient::Get(server.Url("/gone"));
    auto big = HttpClient::Get(server.Url("/big"), small);
    auto refused = HttpClient::Get("http://127.0.0.1:1/nothing-listens");
    Settle(*gone);
    Settle(*big);
    Settle(*refused);

    // The server did answer, so the status code is kept and this counts as a protocol error,
    // unlike the refused connection below, which never got a reply.
    EXPECT_EQ(gone->result(), HttpResult::ProtocolError);
    EXPECT_EQ(gone->responseCode(), 404);
    EXPECT_EQ(gone->error(), "HTTP/1.1 404");
    EXPECT_EQ(big->result(), HttpResult::DataProcessingError);
    // A body of 5000 bytes against a cap of 1000 is dropped whole, not cut to the first 1000.
    EXPECT_TRUE(big->text().empty());
    EXPECT_NE(big->error().find("larger than 1000 bytes"), std::string::npos);
    EXPECT_EQ(refused->result(), HttpResult::ConnectionError);
    EXPECT_FALSE(refused->error().empty());
}

TEST_F(HttpClientTest, AServerThatNeverAnswersEndsInAConnectionErrorAtTheTimeOut) {
    server.Route("/silent", net_test::Reply::Silent());
    engine::HttpOptions quick;
    // One second is far below the ten that Settle allows, so it is the request's own limit that
    // ends it.
    quick.timeoutSeconds = 1;
    auto request = HttpClient::Get(server.Url("/silent"), quick);
    Settle(*request);
    EXPECT_EQ(request->result(), HttpResult::ConnectionError);
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsUrlsAreEverSent) {
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"http://games.example/feed.json", true},
        {"HTTPS://games.example/icon.png", true},
        {"file:///etc/passwd", false},
        {"ftp://games.example/feed.json", false},
        {"javascript:alert(1)", false},
        {"/etc/passwd", false},
        {"", false},
        {"http://", false},
        {"https://games.example/a b", false},
        {"https://games.example/\nHost: x", false},
    };
    for (const Case& c : cases) EXPECT_EQ(HttpClient::IsAllowedUrl(c.url), c.allowed) << c.url;

    auto local = HttpClient::Get("file:///etc/hostname");
    EXPECT_FALSE(local->isDone());  // refused, but answered through the queue like any other request
    Settle(*local);
    EXPECT_EQ(local->result(), HttpResult::DataProcessingError);
    EXPECT_TRUE(local->text().empty());
}

TEST_F(HttpClientTest, ARedirectToAFileUrlIsNotFollowed) {
    server.Route("/moved", net_test::Reply(302, "", "Location: file:///etc/hostname\r\n"));
    auto request = HttpClient::Get(server.Url("/moved"));
    Settle(*request);
    // The exact kind of failure is left open; what counts is that it is no success and that
    // nothing from the file reaches the text.
    EXPECT_NE(request->result(), HttpResult::Success);
    EXPECT_TRUE(request->text().empty());
}

TEST_F(HttpClientTest, APostSendsItsBodyAndContentType) {
    server.Route("/events", net_test::Reply(200, "ok"));
    auto request = HttpClient::Post(server.Url("/events"), "{\"event\":\"watch_hint\"}", "application/json");
    Settle(*request);
    ASSERT_EQ(request->result(), HttpResult::Success);
    auto received = server.Requests();
    // Checked with ASSERT because the lines below index the first entry. It also shows that the
    // body was sent once.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].body, "{\"event\":\"watch_hint\"}");
    EXPECT_NE(received[0].headers.find("Content-Type: application/json"), std::string::npos);
}

TEST_F(HttpClientTest, AReplacedTransportAnswersInsteadOfTheNetworkAndStillCapsTheSize) {
    HttpClient::SetTransportForTests([](const std::string& url, const engine::HttpOptions&) {
        return engine::HttpReply{
            HttpResult::Success, 200, url == "https://a.example/x" ? "short" : "far too long", {}};
    });
    engine::HttpOptions cap;
    // "short" has 5 bytes and fits under 6; "far too long" has 12 and is refused.
    cap.maxBytes = 6;
    auto ok = HttpClient::Get("https://a.example/x", cap);
    auto tooLong = HttpClient::Get("https://a.example/y", cap);
    Settle(*ok);
    Settle(*tooLong);
    EXPECT_EQ(ok->text(), "short");
    EXPECT_EQ(tooLong->result(), HttpResult::DataProcessingError);
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
