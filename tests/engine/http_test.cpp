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
        server.Handle(path, [to](const auto&) { return LoopbackServer::Reply{"", 302, {{"Location", to}}}; });
    }

    LoopbackServer server;
};

TEST_F(HttpTest, FormsArriveWhole) {
    server.Serve("/form", "ok");
    HttpForm form{.fields = {{"a b", "x&y=é"}}};
    EXPECT_TRUE(Http::Send({.url = server.Url("/form"), .form = form}).Succeeded());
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
    ASSERT_TRUE(RunUntil([&] { return server.Requests().size() == 1; }));
    const HttpCall kept({.url = server.Url("/slow")});
    ASSERT_TRUE(RunUntil([&] { return server.Requests().size() == 2; }));

    dropped.reset();
    EXPECT_FALSE(kept.IsDone());
    engine.reset();
    ASSERT_TRUE(kept.IsDone());
    EXPECT_EQ(kept.Response().result, Result::ConnectionError);
}

TEST_F(HttpTest, OnlyWebAndStoreAddressesAreOpened) {
    for (const char* url :
         {"file:///etc/passwd", "javascript:x", "--help", "", "http://a\nb", "HTTPS://a.example"}) {
        OpenUrl(url);
    }
    OpenUrl("market://details?id=" + EscapeUrl("a.b&c/é"));
    EXPECT_THAT(OpenedUrls(), ElementsAre("HTTPS://a.example", "market://details?id=a.b%26c%2F%C3%A9"));
}

}  // namespace
