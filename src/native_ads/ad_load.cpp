#include "native_ads/ad_load.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <typeindex>

#include "engine/platform/log.h"
#include "engine/process_state.h"

namespace AdLoad {

struct Held {
    ~Held() {
        if (failed) --failedCount;
    }

    std::weak_ptr<void> latest;  // the client of the slot's latest load
    std::shared_ptr<void> failed;

    static inline std::atomic<std::size_t> failedCount = 0;
};

namespace {

// Guards the lists and every slot's two fields. What is let go is destroyed after it is unlocked: the locals
// that take it are made before the lock.
std::mutex keptMutex;
std::vector<std::shared_ptr<void>> loading;
std::map<std::type_index, std::shared_ptr<Held>> ownerless;

// Nothing that one engine's loads kept reaches the next.
const ProcessState::Starter keptStarts([] {
    std::vector<std::shared_ptr<void>> loads;
    std::map<std::type_index, std::shared_ptr<Held>> slots;
    const std::lock_guard lock(keptMutex);
    loads.swap(loading);
    slots.swap(ownerless);
});

std::shared_ptr<void> TakeLoading(const void* client) {
    const auto found =
        std::ranges::find_if(loading, [client](const auto& each) { return each.get() == client; });
    if (found == loading.end()) return nullptr;
    auto taken = std::move(*found);
    loading.erase(found);
    return taken;
}

// By owner, so that neither a client gone nor one at the same address can pass for it. Under the lock.
bool IsLatest(const Held& held, const std::shared_ptr<void>& client) {
    return !held.latest.owner_before(client) && !client.owner_before(held.latest);
}

// Under the lock.
std::shared_ptr<void> SetFailed(Held& held, std::shared_ptr<void> client) {
    if (!held.failed && client) ++Held::failedCount;
    if (held.failed && !client) --Held::failedCount;
    return std::exchange(held.failed, std::move(client));
}

}  // namespace

Slot::Slot() : held_(std::make_shared<Held>()) {}

void Begin(const std::shared_ptr<Held>& slot, std::shared_ptr<void> client) {
    std::shared_ptr<void> letGo;
    const std::lock_guard lock(keptMutex);
    slot->latest = client;
    letGo = SetFailed(*slot, nullptr);
    loading.push_back(std::move(client));
}

void Abandon(const void* client) {
    std::shared_ptr<void> letGo;
    const std::lock_guard lock(keptMutex);
    letGo = TakeLoading(client);
}

void Loaded(const std::weak_ptr<Held>& slot, const void* client) {
    std::shared_ptr<void> wasLoading;
    std::shared_ptr<void> wasFailed;
    std::shared_ptr<Held> held;
    const std::lock_guard lock(keptMutex);
    wasLoading = TakeLoading(client);
    held = slot.lock();
    if (held && held->failed.get() == client) wasFailed = SetFailed(*held, nullptr);
}

void Failed(const std::weak_ptr<Held>& slot, const std::shared_ptr<void>& client) {
    std::shared_ptr<void> wasLoading;
    std::shared_ptr<void> letGo;
    std::shared_ptr<Held> held;
    const std::lock_guard lock(keptMutex);
    wasLoading = TakeLoading(client.get());
    held = slot.lock();
    if (held && IsLatest(*held, client)) letGo = SetFailed(*held, client);
}

std::shared_ptr<Held> Ownerless(const std::type_info& kind) {
    const std::lock_guard lock(keptMutex);
    auto& held = ownerless[kind];
    if (!held) held = std::make_shared<Held>();
    return held;
}

std::size_t KeptCount() {
    const std::lock_guard lock(keptMutex);
    return loading.size() + Held::failedCount;
}

bool CheckCallback(bool given) {
    if (!given) Log::Error("adLoadCallback is null. No ad was loaded.");
    return given;
}

bool CheckAdUnitId(const std::string& adUnitId) {
    if (adUnitId.empty()) Log::Error("adUnitId cannot be null or empty.");
    return !adUnitId.empty();
}

}  // namespace AdLoad
