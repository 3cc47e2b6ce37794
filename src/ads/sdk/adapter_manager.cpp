/*
 * Keeps the adapters in two views: the primary and an ordered list for choosing by format, and a
 * map by network for direct lookup and for refusing duplicates. Set the primary before adding
 * secondaries, so that a secondary of the same network is refused. A remembered choice for a
 * format is used before any search.
 */
#include "ads/sdk/adapter_manager.h"

#include <stdexcept>

#include "remote/vantrel_logger.h"

namespace VantrelSDK::Runtime::Ad::Managers {
namespace {

using Base::AdAdapter;

constexpr float kMediationTimeout = 30;
constexpr float kNetworkTimeout = 15;

template <class Key>
AdAdapter* LookUp(const std::map<Key, Ref<AdAdapter>>& adapters, Key key) {
    // Uses find, not [], so a lookup adds no entry. Null means either no entry or one whose object
    // has gone.
    const auto found = adapters.find(key);
    return found == adapters.end() ? nullptr : found->second.Get();
}

}  // namespace

void AdapterManager::SetPrimaryAdapter(AdAdapter& primaryAdapter) {
    _primaryAdapter = primaryAdapter;
    Register(primaryAdapter, true);
}

void AdapterManager::AddSecondaryAdapter(AdAdapter& secondaryAdapter) {
    // A secondary that has gone looks up as null, so its network can be registered again; the old
    // list entry stays and searches skip it.
    if (LookUp(_adAdapters, secondaryAdapter.GetNetworkType())) {
        VantrelLogger::LogError("Secondary adapter already exists");
        return;
    }
    _secondaryAdapters.emplace_back(secondaryAdapter);
    Register(secondaryAdapter, false);
}

void AdapterManager::Register(AdAdapter& adapter, bool isPrimary) {
    _adAdapters[adapter.GetNetworkType()] = adapter;
    adapter.isPrimary = isPrimary;
    ConfigureAdapterTimeout(adapter);
}

void AdapterManager::ConfigureAdapterTimeout(const AdAdapter& adapter) {
    // In seconds: a mediation gets 30 and a single network 15, which is also the answer for a
    // network that was never registered.
    _adapterTimeouts[adapter.GetNetworkType()] = adapter.IsMediation() ? kMediationTimeout : kNetworkTimeout;
}

float AdapterManager::GetAdapterTimeout(AdNetworkType networkType) const {
    const auto found = _adapterTimeouts.find(networkType);
    return found == _adapterTimeouts.end() ? kNetworkTimeout : found->second;
}

AdAdapter& AdapterManager::GetAdapter(AdNetworkType adNetworkType) const {
    AdAdapter* adapter = LookUp(_adAdapters, adNetworkType);
    if (!adapter) throw std::logic_error("No adapter found for network type: " + EnumName(adNetworkType));
    return *adapter;
}

AdAdapter* AdapterManager::FindAdapter(AdTypes adTypes, bool isSet) {
    // The remembered choice answers even when isSet is false. The key is the exact mask, so banner
    // and banner | interstitial are remembered apart.
    if (AdAdapter* remembered = GetCurrentAdapter(adTypes)) return remembered;
    AdAdapter* choice = FindAdapter([&](AdAdapter& adapter) { return adapter.IsSupported(adTypes); });
    // A failed search is not remembered, so an adapter added later can still be found.
    if (choice && isSet) _currentAdapters[adTypes] = choice;
    return choice;
}

AdAdapter* AdapterManager::FindAdapter(const std::function<bool(AdAdapter&)>& condition) const {
    if (_primaryAdapter && condition(*_primaryAdapter)) return _primaryAdapter;
    for (AdAdapter* adapter : _secondaryAdapters) {
        if (adapter && condition(*adapter)) return adapter;
    }
    return nullptr;
}

AdAdapter* AdapterManager::GetCurrentAdapter(AdTypes adTypes) const {
    return LookUp(_currentAdapters, adTypes);
}

void AdapterManager::TraverseAllAdapters(const std::function<void(AdAdapter&)>& action) const {
    FindAdapter([&](AdAdapter& adapter) {
        action(adapter);
        // False on each visit keeps FindAdapter going to the last adapter.
        return false;
    });
}

bool AdapterManager::IsAdReady(AdTypes adTypes) {
    // Asks one adapter only: if the chosen one is not ready the answer is false, even when another
    // is.
    const AdAdapter* adapter = FindAdapter(adTypes, false);
    return adapter && adapter->IsAdReady(adTypes);
}

bool AdapterManager::HasInterOrRewardShowing() const {
    return _primaryAdapter && (_primaryAdapter->IsAdShowed(AdTypes::interstitial) ||
                               _primaryAdapter->IsAdShowed(AdTypes::native_fullscreen) ||
                               _primaryAdapter->IsAdShowed(AdTypes::rewarded));
}

}  // namespace VantrelSDK::Runtime::Ad::Managers
