#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "remote/vantrel_settings.h"

class YandexAppOpenAd;
class YandexAppOpenAdLoader;

// An impression's raw data, as the network sends it.
struct AdData {
    struct Network {
        std::string name;
        std::string adapter;
        std::string ad_unit_id;
        REFLECT(name, adapter, ad_unit_id)
    };

    std::string currency;
    std::string revenueUSD;
    std::string precision;
    std::string revenue;
    std::string requestId;
    std::string blockId;
    std::string adType;
    std::string ad_unit_id;
    Network network;
    REFLECT(currency, revenueUSD, precision, revenue, requestId, blockId, adType, ad_unit_id, network)
};

// Loads, holds, shows and reloads the app-open ad of one Yandex ad unit.
class YandexAppOpenUnitLoader : public Component {
public:
    void InitAppOpen(std::string ID, int maxTimeLoadAppOpen, AdPlace placement);
    // One attempt. Failures go on at once until the series is used up; the next request starts a new one.
    void RequestAppOpenAd();
    void ShowAppOpenAd();
    void DestroyAppOpenAd();

    bool IsAppOpenUnitShowing() const { return _appOpenShowing; }
    bool AppOpenAdIsVailable() const { return _appOpenLoaded; }
    AdPlace Placement() const { return _placement; }

private:
    void HandleAdLoaded(std::shared_ptr<YandexAppOpenAd> ad);
    void HandleAdFailedToLoad(const std::string& message);
    void HandleAdShown();
    void HandleAdClicked();
    void HandleAdFailedToShow();
    void HandleAdDismissed();
    void HandleImpression(const std::string& rawData);
    // 0 when the data does not tell.
    double ReadRevenue(const std::string& rawData) const;
    void LogStep(std::string_view step) const;

    std::string AD_UNIT_ID;
    std::shared_ptr<YandexAppOpenAdLoader> appOpenAdLoader;
    std::shared_ptr<YandexAppOpenAd> appOpenAd;
    // The attempts that a series may make, and has made.
    int _maxTimeLoadAppOpen = 3;
    int _currentTimeLoadAppOpen = 0;
    bool _appOpenLoading = false;
    bool _appOpenLoaded = false;
    bool _appOpenShowing = false;
    AdPlace _placement = AdPlace::start_game;
};
