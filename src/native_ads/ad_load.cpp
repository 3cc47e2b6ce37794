#include "native_ads/ad_load.h"

#include "engine/platform/log.h"

namespace {

std::mutex keptMutex;
std::vector<std::shared_ptr<void>> kept;

}  // namespace

namespace AdLoad {

void Keep(std::shared_ptr<void> client) {
    const std::lock_guard lock(keptMutex);
    kept.push_back(std::move(client));
}

void Release(const void* client) {
    const std::lock_guard lock(keptMutex);
    std::erase_if(kept, [client](const auto& each) { return each.get() == client; });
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
