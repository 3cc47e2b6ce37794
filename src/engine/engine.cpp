#include "engine/engine.h"

#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/routine/random.h"
#include "engine/routine/scheduler.h"
#include "engine/routine/threads.h"
#include "engine/routine/time.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

Engine::Engine(const EngineOptions& options) : lockstep_(options.lockstep) {
    Device::Open(options.dataFolder, options.editor);
    Preferences::Load();
    Random::Seed(options.seed);
    if (options.now) Calendar::SetNow(*options.now);
    Worker::SetLockstep(lockstep_);
    Scenes::Open();
}

Engine::~Engine() {
    Scenes::Close();
    Worker::StopAll();
    MainThread::DropPosted();
    Preferences::Save();
}

void Engine::Step(double seconds) {
    Time::Advance(seconds);
    Scenes::RunOperations();
    Lifecycle::RunStarts();
    MainThread::RunPosted();

    // Whatever a phase has made gets its first frame before the next phase.
    Lifecycle::RunStarts();
    Lifecycle::RunUpdates();
    Scheduler::Step();

    Lifecycle::RunStarts();
    Lifecycle::RunLateUpdates();

    Lifecycle::RunStarts();
    Lifecycle::Sweep();

    if (lockstep_) Worker::SettleAll();
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(focused_, focused) == focused) return;
    for (Object* root : Scenes::Roots()) Lifecycle::TellFocus(*root, focused);
}
