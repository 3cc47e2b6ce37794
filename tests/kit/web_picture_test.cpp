#include <dlfcn.h>

#include <atomic>
#include <new>

#include "engine/assets/resources.h"
#include "engine/platform/files.h"
#include "engine/render/sprite.h"
#include "kit/web/api_call_web_controller.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace {

// Set while a test wants the decoder to run out of memory on its way into a picture.
std::atomic<bool> decodingRunsOutOfMemory = false;

}  // namespace

// Only the decoding of downloads reads pictures out of memory, and the linker sends that call through here.
extern "C" void* SDL_RWFromConstMem(const void* memory, int size) {
    if (decodingRunsOutOfMemory) throw std::bad_alloc();
    using Open = void* (*)(const void*, int);
    static const auto open = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "SDL_RWFromConstMem"));
    return open(memory, size);
}

namespace {

struct Caller : Component {};

struct Failure {
    const char* name;
    void (*arrange)();
    const char* logged;
};

class WebPictureFailureTest : public EngineTest, public testing::WithParamInterface<Failure> {
protected:
    ~WebPictureFailureTest() override { decodingRunsOutOfMemory = false; }
};

// The caller hears of a picture that was never made, and the log says why, rather than waiting for ever.
TEST_P(WebPictureFailureTest, APictureThatCannotBeMadeIsAnsweredWithNone) {
    LoopbackServer server;
    server.Serve("/icon", Files::Read(Resources::Path("sprites/ui/circle@0.png")));
    GetParam().arrange();

    std::vector<std::pair<bool, bool>> answers;
    SpawnWith<Caller>().StartRoutine(APICallWebController::GetTexture(
        server.Url("/icon"), [&](bool success, Sprite texture) { answers.emplace_back(success, texture); }));
    // Counted in frames: a picture is decoded within a frame or two of its download.
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }, 1)) << "no answer";
    EXPECT_THAT(answers, testing::ElementsAre(testing::Pair(false, false)));
    EXPECT_EQ(Logged(Log::Level::Warning, GetParam().logged), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Web, WebPictureFailureTest,
    testing::Values(Failure{"DecoderClosed", [] { Sprite::CloseDecoder(); }, "the decoder has stopped"},
                    Failure{"OutOfMemory", [] { decodingRunsOutOfMemory = true; }, "bad_alloc"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
