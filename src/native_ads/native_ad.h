#pragma once

#include "native_ads/ad_load.h"

// The events that every ad object has. They are its client's, raised again through RaiseAction.
class NativeAd {
public:
    NativeAd(const NativeAd&) = delete;
    NativeAd& operator=(const NativeAd&) = delete;

    AdEvent<AdValue> OnAdPaid;
    AdEvent<> OnAdClicked;
    AdEvent<> OnAdImpressionRecorded;

protected:
    NativeAd() = default;
    ~NativeAd() = default;

    void RegisterAdEvents(AdClientEvents& client);
    void RemoveListeners(const Referable& owner);
};

// Those of an ad that can open full-screen content.
class FullScreenContentEvents {
public:
    AdEvent<> OnAdFullScreenContentOpened;
    AdEvent<> OnAdFullScreenContentClosed;
    AdEvent<AdError> OnAdFullScreenContentFailed;

protected:
    void RegisterAdEvents(AdClientEvents& client, AdEvent<ShowErrorEventData>& failedToPresent);
    void RemoveListeners(const Referable& owner);
};

// Those of an ad that lies over a part of the screen.
class AdViewEvents {
public:
    AdEvent<> OnViewUpdated;
    AdEvent<> OnAdOpened;
    AdEvent<> OnAdClosed;

protected:
    void RegisterAdEvents(AdViewClientEvents& client);
    void RemoveListeners(const Referable& owner);
};
