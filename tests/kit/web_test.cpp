#include <dlfcn.h>

#include <atomic>
#include <set>

#include "engine/assets/resources.h"
#include "engine/platform/files.h"
#include "kit/web/api_call_web_controller.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

using namespace APICallWebController;
using testing::ElementsAre;
using testing::Pair;

namespace {

// The pictures decoded, and those of them that the main thread has decoded, each at the cost of frames.
std::atomic<int> decoded = 0;
std::atomic<int> decodedOnTheMainThread = 0;

}  // namespace

// The linker sends the engine's calls to SDL_image through here.
extern "C" void* IMG_Load_RW(void* source, int freeSource) {
    ++decoded;
    if (MainThread::IsCurrent()) ++decodedOnTheMainThread;
    using Load = void* (*)(void*, int);
    static const auto load = reinterpret_cast<Load>(dlsym(RTLD_NEXT, "IMG_Load_RW"));
    return load(source, freeSource);
}

namespace {

struct Caller : Component {};

class WebTest : public EngineTest {
protected:
    void Run(Routine request) {
        SpawnWith<Caller>().StartRoutine(std::move(request));
        RunFrames(2);
    }

    LoopbackServer server;
    std::vector<std::pair<bool, int>> answers;
    TextCallback note = [this](bool success, const HttpResponse& response) {
        answers.emplace_back(success, response.status);
    };
};

TEST_F(WebTest, TextRequestsLogByOutcomeAndCallBack) {
    server.Serve("/games/feed.json", "[1]");
    Run(GetRequest(server.Url("/games/feed.json?key=se/cret"), note));
    Run(GetRequest(server.Url("/games/gone"), note));
    Run(GetRequest(LoopbackServer::DeadUrl() + "far", note));
    Run(GetRequest(server.Url("/games/feed.json"), nullptr));

    EXPECT_THAT(answers, ElementsAre(Pair(true, 200), Pair(false, 404), Pair(false, 0)));
    EXPECT_EQ(Logged(Log::Level::Info, "feed.json:\nReceived: [1]"), 2);
    EXPECT_EQ(Logged(Log::Level::Error, "gone: HTTP Error: "), 1);
    EXPECT_EQ(Logged(Log::Level::Error, "far: Error: "), 1);
    EXPECT_EQ(Logged("cret"), 0);
}

TEST_F(WebTest, PostsCarryTheirFormAndHeader) {
    Run(PostRequest(server.Url("/in"), "a=1&b=2", note));
    Run(PostRequest(server.Url("/in"), "X-Token", "t", HttpForm{.fields = {{"c", "3"}}}, note));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_THAT(requests[0].fields, ElementsAre(Pair("a", "1"), Pair("b", "2")));
    EXPECT_THAT(requests[1].fields, ElementsAre(Pair("c", "3")));
    EXPECT_EQ(requests[1].headers.at("X-Token"), "t");
}

TEST_F(WebTest, OnlyAPictureGivesATextureAndOnlyToACallerStillThere) {
    server.Serve("/icon", Files::Read(Resources::Path("sprites/ui/circle@0.png")));
    server.Serve("/text", "no picture");
    std::vector<std::pair<bool, bool>> results;
    const TextureCallback keep = [&](bool success, Sprite texture) {
        results.emplace_back(success, texture);
    };
    for (const char* path : {"/icon", "/text", "/gone"}) Run(GetTexture(server.Url(path), keep));

    Caller& leaving = SpawnWith<Caller>();
    leaving.StartRoutine(GetTexture(server.Url("/icon"), keep));
    leaving.GetObject().SetActive(false);
    RunFrames(3);
    EXPECT_THAT(results, ElementsAre(Pair(true, true), Pair(false, false), Pair(false, false)));
}

class WebThreadsTest : public WebTest {
protected:
    WebThreadsTest() {
        options.lockstep = false;
        decoded = decodedOnTheMainThread = 0;
    }
};

TEST_F(WebThreadsTest, PicturesAreDecodedAndShrunkOffTheMainThread) {
    // Wider than a download may be, so that it is halved as well.
    Bitmap(5000, 6, Color32::From(kWhite)).SavePng(options.dataFolder + "/wide.png");
    server.Serve("/wide", Files::Read(options.dataFolder + "/wide.png"));
    const std::string icon = Files::Read(Resources::Path("sprites/ui/circle@0.png"));
    server.Serve("/icon", icon);
    // A spoilt one fails on the worker too, and leaves nothing behind there for the leak check to find.
    server.Serve("/spoilt", icon.substr(0, icon.size() / 2));
    std::set<std::pair<float, float>> sizes;
    for (const char* path : {"/wide", "/icon", "/spoilt"}) {
        SpawnWith<Caller>().StartRoutine(GetTexture(server.Url(path), [&](bool, Sprite texture) {
            sizes.emplace(texture.Size().x, texture.Size().y);
        }));
    }
    ASSERT_TRUE(RunUntil([&] { return sizes.size() == 3; }));
    EXPECT_EQ(decoded, 3);
    EXPECT_EQ(decodedOnTheMainThread, 0);
    EXPECT_TRUE(sizes.contains({2500, 3}));
}

}  // namespace
