/*
 * Sends requests through Http::Send, which returns the answer, and through HttpCall, which is
 * polled with IsDone, and checks results, error texts and log lines. The server belongs to the
 * fixture and records what reaches it, so a test can also wait for a request to arrive. The tests
 * of time limits switch lockstep off and wait in real time. The last test checks which addresses
 * OpenUrl passes on.
 */
#include "engine/net/http.h"

#include "engine/platform/device.h"
#include "engine/platform/url.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

using testing::ElementsAre;
using testing::Pair;
using Result = HttpResponse::Result;

namespace {

class HttpTest : public EngineTest {
protected:
    void Redirect(const std::string& path, const std::string& to) {
        // The handler keeps its own copy of the target, since it is called after Redirect has
        // returned.
        server.Handle(path, [to](const auto&) { return LoopbackServer::Reply{"", 302, {{"Location", to}}}; });
    }

    LoopbackServer server;
};

TEST_F(HttpTest, FormsArriveWhole) {
    server.Serve("/form", "ok");
    // Space, & and = have a meaning of their own in an encoded form, and é takes two bytes.
    HttpForm form{.fields = {{"a b", "x&y=é"}}};
    EXPECT_TRUE(Http::Send({.url = server.Url("/form"), .form = form}).Succeeded());
    // The length is given because the zero byte would otherwise end the string.
    form.files.push_back({"photo", "me.png", std::string("\0\1", 2)});
    EXPECT_TRUE(Http::Send({.url = server.Url("/form"), .form = form}).Succeeded());

    EXPECT_THAT(server.Requests().at(0).fields, ElementsAre(Pair("a b", "x&y=é")));
    EXPECT_THAT(server.Requests().at(1).fields,
                ElementsAre(Pair("a b", "x&y=é"), Pair("photo", std::string("\0\1", 2))));
}

TEST_F(HttpTest, FailuresAreToldApartAndNeverQuoteTheAddress) {
    const std::string file = "file://" + options.dataFolder + "/device-id";
    server.Serve("/big", std::string(2000, 'x'));
    Redirect("/moved", "/big");
    Redirect("/trap", file);
    EXPECT_EQ(Http::Send({.url = server.Url("/moved")}).body.size(), 2000u);

    // Each request fails for one reason: the limit of 1999 bytes, for one, is a byte short of the
    // 2000 that /big sends. The file address is tried directly and as the target of a redirect.
    const std::pair<HttpRequest, Result> cases[] = {
        {{.url = server.Url("/none?key=secret")}, Result::ProtocolError},
        {{.url = LoopbackServer::DeadUrl() + "?key=secret"}, Result::ConnectionError},
        {{.url = server.Url("/big"), .maxResponseBytes = 1999}, Result::DataProcessingError},
        {{.url = file}, Result::ConnectionError},
        {{.url = server.Url("/trap")}, Result::ConnectionError},
        {{.url = server.Url("/big"), .headers = {{"A", "b\r\nC: d"}}}, Result::ConnectionError},
    };
    for (const auto& [request, result] : cases) {
        const HttpResponse response = Http::Send(request);
        EXPECT_EQ(response.result, result) << request.url;
        EXPECT_EQ(response.body, "");
        EXPECT_THAT(response.error,
                    testing::AllOf(testing::Ne(""), testing::Not(testing::HasSubstr("secret"))));
    }

    Device::SetNetworkReachable(false);
    EXPECT_EQ(Http::Send({.url = server.Url("/big")}).result, Result::ConnectionError);
}

TEST_F(HttpTest, ASilentServerHoldsUpNeitherADroppedCallNorTheExit) {
    options.lockstep = false;
    Restart();
    server.Hang("/slow");
    auto dropped = std::make_unique<HttpCall>(HttpRequest{.url = server.Url("/slow")});
    // Waiting until the server has seen the request makes sure that the call is under way when it
    // is dropped.
    ASSERT_TRUE(RunUntil([&] { return server.Requests().size() == 1; }));
    const HttpCall kept({.url = server.Url("/slow")});
    ASSERT_TRUE(RunUntil([&] { return server.Requests().size() == 2; }));

    dropped.reset();
    EXPECT_FALSE(kept.IsDone());
    // Ending the engine completes the call that is still open, and its response stays readable
    // afterwards.
    engine.reset();
    ASSERT_TRUE(kept.IsDone());
    EXPECT_EQ(kept.Response().result, Result::ConnectionError);
}

class HttpLimitTest : public HttpTest {
protected:
    HttpLimitTest() {
        options.lockstep = false;
        // The speed is measured once a second, so a stall of one second may end an answer that has only
        // begun.
        options.http = {.connect = std::chrono::seconds(1), .stall = std::chrono::seconds(2)};
    }

    // Waits for every call to be done, or for 10 s in real time.
    static void AwaitAll(const std::vector<std::unique_ptr<HttpCall>>& calls) {
        // Sleeping runs no frames, so the calls must finish by themselves. The caller checks
        // IsDone afterwards, as the deadline may have passed first.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end &&
               !std::ranges::all_of(calls, [](const auto& call) { return call->IsDone(); })) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
};

TEST_F(HttpLimitTest, ARequestGivesUpOnAConnectionThatNeverComesAndOnAStalledAnswer) {
    server.Hang("/silent");
    // Never silent for as long as the limit, so that only its pace tells it from an answer under way.
    server.Drip("/drip", std::chrono::milliseconds(200));
    const std::string unconnected = "Timed out: no connection within 1 s";
    const std::string stalled = "Timed out: the answer stalled under 100 bytes a second for 2 s";
    const std::pair<std::string, std::string> cases[] = {
        {server.FullUrl() + "?key=secret", unconnected},
        {server.Url("/silent?key=secret"), stalled},
        {server.Url("/drip?key=secret"), stalled},
    };
    std::vector<std::unique_ptr<HttpCall>> calls;
    // All the calls wait side by side, so their limits overlap and fit into the 10 s.
    for (const auto& [url, error] : cases)
        calls.push_back(std::make_unique<HttpCall>(HttpRequest{.url = url}));
    AwaitAll(calls);

    for (std::size_t index = 0; index < calls.size(); ++index) {
        SCOPED_TRACE(cases[index].first);
        EXPECT_TRUE(calls[index]->IsDone()) << "still waiting after 10 s";
        if (!calls[index]->IsDone()) continue;
        const HttpResponse& response = calls[index]->Response();
        EXPECT_EQ(response.result, Result::ConnectionError);
        EXPECT_EQ(response.error, cases[index].second);
    }
    // The warning names the host without port, path or query. It comes once for the missing
    // connection and twice for a stall, from /silent and /drip.
    EXPECT_EQ(Logged(Log::Level::Warning, "A request to 127.0.0.1 gave up. " + unconnected), 1);
    EXPECT_EQ(Logged(Log::Level::Warning, "A request to 127.0.0.1 gave up. " + stalled), 2);
    EXPECT_EQ(Logged("secret"), 0);
}

TEST_F(HttpLimitTest, AnAnswerThatKeepsComingIsNotCutShort) {
    // 1000 bytes every 100 ms are 10,000 a second, far above the 100 under which an answer counts
    // as stalled.
    server.Drip("/steady", std::chrono::milliseconds(100), std::string(1000, 'x'), 30);
    // Three seconds in all, longer than a stall may last.
    std::vector<std::unique_ptr<HttpCall>> calls;
    calls.push_back(std::make_unique<HttpCall>(HttpRequest{.url = server.Url("/steady")}));
    AwaitAll(calls);
    ASSERT_TRUE(calls[0]->IsDone());
    EXPECT_EQ(calls[0]->Response().error, "");
    EXPECT_EQ(calls[0]->Response().body.size(), 30'000u);
}

TEST_F(HttpTest, OnlyWebAndStoreAddressesAreOpened) {
    // Of these six only the last is opened, with its capitals unchanged; the one with a line break
    // is refused although it begins with http.
    for (const char* url :
         {"file:///etc/passwd", "javascript:x", "--help", "", "http://a\nb", "HTTPS://a.example"}) {
        OpenUrl(url);
    }
    OpenUrl("market://details?id=" + EscapeUrl("a.b&c/é"));
    EXPECT_THAT(OpenedUrls(), ElementsAre("HTTPS://a.example", "market://details?id=a.b%26c%2F%C3%A9"));
}

}  // namespace
