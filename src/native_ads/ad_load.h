#pragma once

#include <optional>

#include "engine/scene/signal.h"
#include "native_ads/ad_clients.h"

// Gets a new ad object or the error, at every load that the client reports: possibly more than once.
// It gets neither when the platform has no such kind of ad.
template <class Ad>
using AdLoadCallback = Callback<std::shared_ptr<Ad>, std::optional<LoadAdError>>;

// What the four kinds of ad object share in loading.
namespace AdLoad {

// Ad objects own their client. Until the first of them exists it is kept here. From any thread.
void Keep(std::shared_ptr<void> client);
void Release(const void* client);

// Both log an error when they answer false.
bool CheckCallback(bool given);
bool CheckAdUnitId(const std::string& adUnitId);

// Subscribes the callback to the client for the client's whole life, then calls `load`.
template <class Ad, class Client, class Load>
void Start(const std::shared_ptr<Client>& client, const AdLoadCallback<Ad>& callback, Load load) {
    const void* key = client.get();
    client->OnAdLoaded.Add([key, weak = std::weak_ptr(client), callback] {
        auto reporter = weak.lock();
        if (!reporter) return;
        Release(key);
        // Made on the reporting thread, so that it misses none of the reports that follow.
        auto ad = std::make_shared<Ad>(std::move(reporter));
        NativeMobileAds::RaiseAction([callback, ad = std::move(ad)] { callback(ad, std::nullopt); });
    });
    // A failed client stays kept: it may still report a later load.
    client->OnAdFailedToLoad.Add([callback](const LoadErrorEventData& data) {
        NativeMobileAds::RaiseAction(
            [callback, error = LoadAdError(data.LoadError)] { callback(nullptr, error); });
    });

    Keep(client);
    try {
        load();
    } catch (...) {
        Release(key);
        throw;
    }
}

}  // namespace AdLoad
