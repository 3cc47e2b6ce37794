#pragma once

#include <functional>
#include <map>
#include <vector>

#include "ads/sdk/ad_adapter.h"

namespace VantrelSDK::Runtime::Ad::Managers {

// The registry of adapters: the primary one, then the secondaries in the order added, one to a network. An
// adapter whose object has gone counts as absent.
class AdapterManager {
public:
    using AdAdapter = Base::AdAdapter;

    AdAdapter* PrimaryAdapter() const { return _primaryAdapter; }
    const std::vector<Ref<AdAdapter>>& SecondaryAdapters() const { return _secondaryAdapters; }
    void SetPrimaryAdapter(AdAdapter& primaryAdapter);
    void AddSecondaryAdapter(AdAdapter& secondaryAdapter);

    void ConfigureAdapterTimeout(const AdAdapter& adapter);
    // In seconds.
    float GetAdapterTimeout(AdNetworkType networkType) const;

    // Throws when that network has none.
    AdAdapter& GetAdapter(AdNetworkType adNetworkType) const;
    // The first that supports all those formats. With `isSet` the choice stands until ClearCaches.
    AdAdapter* FindAdapter(AdTypes adTypes, bool isSet);
    AdAdapter* FindAdapter(const std::function<bool(AdAdapter&)>& condition) const;
    AdAdapter* GetCurrentAdapter(AdTypes adTypes) const;
    void TraverseAllAdapters(const std::function<void(AdAdapter&)>& action) const;
    void ClearCaches() { _currentAdapters.clear(); }

    bool IsAdReady(AdTypes adTypes);
    // Asks the primary adapter alone.
    bool HasInterOrRewardShowing() const;

private:
    void Register(AdAdapter& adapter, bool isPrimary);

    Ref<AdAdapter> _primaryAdapter;
    std::vector<Ref<AdAdapter>> _secondaryAdapters;
    std::map<AdNetworkType, Ref<AdAdapter>> _adAdapters;
    std::map<AdTypes, Ref<AdAdapter>> _currentAdapters;
    std::map<AdNetworkType, float> _adapterTimeouts;
};

}  // namespace VantrelSDK::Runtime::Ad::Managers
