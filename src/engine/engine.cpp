/*
 * Opens the engine's systems in a fixed order, takes each frame through them phase by phase and
 * closes them again. A frame moves the clock, carries out scene changes and posted work, then goes
 * through input, updates, scheduled work and tweens, and draws before the audio is stepped.
 */
#include "engine/engine.h"

#include <chrono>

#include "engine/net/http.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/process_state.h"
#include "engine/render/atlas.h"
#include "engine/render/sprite.h"
#include "engine/routine/random.h"
#include "engine/routine/scheduler.h"
#include "engine/routine/threads.h"
#include "engine/routine/time.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"
#include "engine/ui/view.h"

Engine::Engine(const EngineOptions& options) : lockstep_(options.lockstep) {
    ProcessState::StartAll();
    // Comes before the device and the preferences are opened, so a folder that cannot be had ends
    // the start before they are reached.
    folder_.emplace(options.dataFolder);
    Device::Open(options.dataFolder, options.editor, options.idWitness);
    Preferences::Load();
    Random::Seed(options.seed);
    if (options.now) Calendar::SetNow(*options.now);
    Worker::SetLockstep(lockstep_, options.longestSettle);
    Http::Open(options.http);
    Sprite::OpenDecoder();
    Audio::Open(options.audio);
    Scenes::Open();
}

Engine::~Engine() {
    Http::AbortAll();
    Scenes::Close();
    Tweens::Close();
    Audio::Close();
    Worker::StopAll();
    Sprite::CloseDecoder();
    MainThread::DropPosted();
    Preferences::Save();
}

void Engine::Step(double seconds) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
    Time::Advance(seconds);
    // Taken before the operations run: if they do away with this scene the reference turns empty,
    // which is how the change is noticed below.
    const Ref<Object> scene = Scenes::ActiveRoot();
    Scenes::RunOperations();
    // The last scene's pictures would crowd the new one's onto a second page.
    if (!scene) Atlas::Shared().Repack();
    Lifecycle::RunStarts();
    MainThread::RunPosted();

    // Whatever a phase has made gets its first frame before the next phase.
    Lifecycle::RunStarts();
    Pointer::Dispatch();
    Lifecycle::RunStarts();
    Lifecycle::RunUpdates();
    Scheduler::Step();
    Tweens::Step();

    Lifecycle::RunStarts();
    Lifecycle::RunLateUpdates();

    Lifecycle::RunStarts();
    Lifecycle::Sweep();
    View::Draw(drawList_);

    if (lockstep_) {
        const Clock::time_point waitStart = Clock::now();
        Worker::SettleAll();
        // Moving the start on by the wait leaves it out of the cost: a frame of 12 ms that waited
        // for 5 counts as 7.
        start += Clock::now() - waitStart;
    }
    Audio::Step();
    frameSeconds_ = std::chrono::duration<double>(Clock::now() - start).count();
}

void Engine::StepInBackground(double seconds) {
    // The hold lasts until the function returns, so it covers both the clock's advance and the
    // audio step.
    const Hold frozen = Time::Freeze();
    Time::Advance(seconds);
    Audio::Step();
}

void Engine::SetFocused(bool focused) {
    // Being told the same thing twice does nothing. The new value is stored first, so Focused()
    // already gives it while the objects are being told.
    if (std::exchange(focused_, focused) == focused) return;
    Audio::SetSuspended(!focused);
    if (!focused) Pointer::Cancel();
    // Comes before the save, so that a preference set in answer to the loss of focus is written
    // too.
    for (Object* root : Scenes::Roots()) Lifecycle::TellFocus(*root, focused);
    // A phone may end an app that it has sent away without a word: what a quit would save is saved now.
    if (!focused) Preferences::Save();
}
