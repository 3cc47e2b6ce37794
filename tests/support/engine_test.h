#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/platform/log.h"
#include "engine/render/bitmap.h"
#include "engine/scene/scenes.h"

// A running engine with an empty scene, a data folder of its own and a captured log. A test fails if
// anything in the game threw, unless it has said that it expects that.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    // Starts the engine; a fixture's constructor may change `options` before that.
    void SetUp() override;
    void TearDown() override;
    // As if the app were closed and opened again, on the same data folder: the process's state starts as at
    // an app start, while the content (with the test's overrides) stays that of the same build.
    void Restart();

    // A new object in the active scene.
    Object& Spawn(const Builder& build = nullptr) { return Scenes::ActiveRoot().AddChild("Spawned", build); }
    // A new object with one component, which `wire` sets up before it is created.
    template <class T>
    T& SpawnWith(const std::function<void(T&)>& wire = nullptr) {
        return *Spawn([&](Object& object) {
                    T& component = object.Add<T>();
                    if (wire) wire(component);
                }).template Get<T>();
    }

    void RunFrames(int frames = 1);
    void RunSeconds(double seconds);
    // False when that much game time has passed without it.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double seconds = 60);

    // Through the real input path, at once: nothing happens if something is in the way.
    void Tap(Vec2 position);
    void Tap(const Object& object) { Tap(object.GetTransform().WorldRect().Center()); }
    void Drag(Vec2 from, Vec2 to);
    void Drag(const Object& from, const Object& to);
    // Runs a driver script, such as "tap btnNext", which waits for its moment. Gives its output.
    std::string Drive(const std::string& script);
    // The last frame's pixels, 540 x 960.
    Bitmap Screenshot();

    std::vector<std::string> LogLines() const;
    // How many lines contain the text.
    int Logged(std::string_view text) const;
    int Logged(Log::Level level, std::string_view text) const;

    EngineOptions options;
    std::shared_ptr<Engine> engine;
    int expectedExceptions = 0;

private:
    mutable std::mutex logMutex_;
    std::vector<std::pair<Log::Level, std::string>> log_;
    int exceptionsBefore_ = Log::ExceptionCount();
};
