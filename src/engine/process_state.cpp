#include "engine/process_state.h"

#include <mutex>
#include <vector>

namespace ProcessState {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<std::function<void()>> starts;
};

// Made by the first registration, so it outlives every static that registers with it.
Registry& Shared() {
    static Registry registry;
    return registry;
}

}  // namespace

void OnStart(std::function<void()> start) {
    Registry& registry = Shared();
    const std::lock_guard lock(registry.mutex);
    registry.starts.push_back(std::move(start));
}

void StartAll() {
    Registry& registry = Shared();
    std::vector<std::function<void()>> starts;
    {
        const std::lock_guard lock(registry.mutex);
        starts = registry.starts;
    }
    // A start may touch a function-local Fresh for the first time, which registers while this runs.
    for (const std::function<void()>& start : starts) start();
}

}  // namespace ProcessState
