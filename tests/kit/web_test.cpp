#include <dlfcn.h>

#include <atomic>
#include <future>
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
// Atomic, as the decoding may happen on several threads at once.
std::atomic<int> decodedOnTheMainThread = 0;

// Each path answers only once it is let go, or as the test ends.
class Gates {
public:
    Gates(LoopbackServer& server, const std::string& answer, int count) : gates_(count) {
        for (int i = 0; i < count; ++i) {
            // The answer is copied into the handler. The future is shared so that more than one
            // request for the same path can wait on it.
            server.Handle(Path(i), [answer, opened = gates_[i].get_future().share()](const auto&) {
                opened.wait();
                return LoopbackServer::Reply{answer};
            });
        }
    }
    // The gates are local to a test body and so go before the fixture's server. Requests still
    // waiting are answered even when a failed ASSERT leaves the test early.
    ~Gates() {
        for (int i = 0; i < std::ssize(gates_); ++i) Open(i);
    }

    static std::string Path(int i) { return "/icon" + std::to_string(i); }
    void Open(int i) {
        // Setting a promise twice throws, so a second opening is ignored. The destructor and the
        // tests rely on this when they open every path, including those already let go.
        if (!opened_.insert(i).second) return;
        gates_[i].set_value();
    }

private:
    std::vector<std::promise<void>> gates_;
    std::set<int> opened_;
};

}  // namespace

// The linker sends the engine's calls to SDL_image through here.
extern "C" void* IMG_Load_RW(void* source, int freeSource) {
    // Counted before the load, so pictures that fail to decode are included.
    ++decoded;
    if (MainThread::IsCurrent()) ++decodedOnTheMainThread;
    using Load = void* (*)(void*, int);
    // RTLD_NEXT finds the library's own function behind this one; calling it by name would only
    // come back here. The static is looked up once, even with several threads arriving together.
    static const auto load = reinterpret_cast<Load>(dlsym(RTLD_NEXT, "IMG_Load_RW"));
    return load(source, freeSource);
}

namespace {

struct Caller : Component {};

class WebTest : public EngineTest {
protected:
    // The routine belongs to a Caller of its own, so that one request cannot stop another.
    void Run(Routine request) {
        SpawnWith<Caller>().StartRoutine(std::move(request));
        RunFrames(2);
    }

    LoopbackServer server;
    std::vector<std::pair<bool, int>> answers;
    // The status is 0 when no server answered, as for the dead address below.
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
    // The second line comes from the request with a null callback, which is logged all the same.
    EXPECT_EQ(Logged(Log::Level::Info, "feed.json:\nReceived: [1]"), 2);
    EXPECT_EQ(Logged(Log::Level::Error, "gone: HTTP Error: "), 1);
    EXPECT_EQ(Logged(Log::Level::Error, "far: Error: "), 1);
    // The key holds a slash, so a log name cut at the last slash of the whole address would read
    // "cret". The query has to go first.
    EXPECT_EQ(Logged("cret"), 0);
}

TEST_F(WebTest, PostsCarryTheirFormAndHeader) {
    Run(PostRequest(server.Url("/in"), "a=1&b=2", note));
    Run(PostRequest(server.Url("/in"), "X-Token", "t", HttpForm{.fields = {{"c", "3"}}}, note));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    // A form given as text arrives as the same kind of fields as one given as an HttpForm.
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
    // Switching the object off ends its routine before the answer is handed over, so the results
    // below hold three entries and not four.
    leaving.GetObject().SetActive(false);
    RunFrames(3);
    EXPECT_THAT(results, ElementsAre(Pair(true, true), Pair(false, false), Pair(false, false)));
}

class WebThreadsTest : public WebTest {
protected:
    WebThreadsTest() {
        options.lockstep = false;
        // The counters are global and would otherwise carry over from an earlier test.
        decoded = decodedOnTheMainThread = 0;
    }
};

// A long list of pictures holds a few threads and sockets, however slow their server: the rest wait their
// turn, in the order asked, and one whose caller has gone gives its turn up.
TEST_F(WebThreadsTest, PicturesAreFetchedAFewAtATimeInTheOrderAsked) {
    constexpr int kPictures = 10;
    Gates gates(server, Files::Read(Resources::Path("sprites/ui/circle@0.png")), kPictures);
    std::vector<int> answered;
    std::vector<Caller*> callers;
    for (int i = 0; i < kPictures; ++i) {
        Caller& caller = SpawnWith<Caller>();
        caller.StartRoutine(GetTexture(server.Url(Gates::Path(i)), [&answered, i](bool success, Sprite) {
            if (success) answered.push_back(i);
        }));
        callers.push_back(&caller);
    }
    // Number 5 is beyond the first four, so its caller leaves while it is still waiting for a
    // turn.
    callers[5]->GetObject().SetActive(false);
    const auto asked = [&] {
        std::vector<std::string> paths;
        for (const auto& request : server.Requests()) paths.push_back(request.path);
        return paths;
    };

    ASSERT_TRUE(RunUntil([&] { return asked().size() == 4; }));
    // Gives a fifth request time to turn up, which would show that the limit is not kept. The
    // first four travel side by side, so their order of arrival is not fixed.
    RunSeconds(0.5);
    EXPECT_THAT(asked(), testing::UnorderedElementsAre("/icon0", "/icon1", "/icon2", "/icon3"));
    gates.Open(0);
    ASSERT_TRUE(RunUntil([&] { return asked().size() == 5; }));
    EXPECT_EQ(asked().back(), "/icon4");
    gates.Open(1);
    ASSERT_TRUE(RunUntil([&] { return asked().size() == 6; }));
    // Each opened gate frees one place: the first went to 4, and this one passes over 5 and goes
    // to 6.
    EXPECT_EQ(asked().back(), "/icon6");

    for (int i = 0; i < kPictures; ++i) gates.Open(i);
    ASSERT_TRUE(RunUntil([&] { return answered.size() == kPictures - 1; }));
    RunSeconds(0.5);
    // Nine requests for ten pictures: the one given up never reached the server.
    EXPECT_EQ(asked().size(), kPictures - 1u);
    EXPECT_THAT(answered, testing::Not(testing::Contains(5)));
}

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
    // A set drops equal sizes, so this waits for three different ones: the halved picture, the
    // icon, and the empty texture of the spoilt file.
    ASSERT_TRUE(RunUntil([&] { return sizes.size() == 3; }));
    EXPECT_EQ(decoded, 3);
    EXPECT_EQ(decodedOnTheMainThread, 0);
    // Both sides are halved, 5000 by 6 becoming 2500 by 3.
    EXPECT_TRUE(sizes.contains({2500, 3}));
}

}  // namespace
