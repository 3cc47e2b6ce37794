#include "services/local/local_support.h"

#include <fmt/core.h>

#include "engine/platform/device.h"
#include "engine/routine/threads.h"
#include "engine/routine/time.h"
#include "engine/scene/scenes.h"

void AnswerLater(std::function<void()> answer) {
    // What is posted early in a frame runs in that same frame.
    MainThread::Post([asked = Time::Frame(), answer = std::move(answer)] {
        // Asked and first run in frame 7, the answer is posted once more; first run in frame 8, it
        // is given at once.
        if (Time::Frame() == asked) {
            MainThread::Post(answer);
        } else {
            answer();
        }
    });
}

std::string LocalId(std::string_view purpose) {
    return fmt::format("{:016x}", std::hash<std::string>()(Device::UniqueId() + std::string(purpose)));
}

namespace {

class AppStateNotifier final : public Component {
public:
    void OnPause(bool isPaused) override { paused.Emit(isPaused); }

    Signal<bool> paused;
};

}  // namespace

Signal<bool>& AppPaused() {
    AppStateNotifier* notifier = Scenes::Find<AppStateNotifier>();
    // Created on first use under the kept root; later calls find the same component.
    return (notifier ? *notifier : Scenes::KeptRoot().AddChild("AppState").Add<AppStateNotifier>()).paused;
}
