#pragma once

#include <atomic>
#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace Vantrel {

// Runs queued actions on the main thread, once a frame. The newest dispatcher replaces the one before it.
class Dispatcher : public Component {
public:
    static Ref<Dispatcher> Current();

    // From any thread.
    void BeginInvoke(std::function<void()> action);

    void OnCreate() override;
    void OnUpdate() override;

private:
    std::atomic<int> m_lock = 0;
    std::atomic<bool> m_run = false;
    std::vector<std::function<void()>> m_wait;
};

}  // namespace Vantrel
