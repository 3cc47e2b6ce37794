#pragma once

#include "ads/sdk/ad_behavior.h"
#include "engine/routine/hold.h"

namespace VantrelSDK::Runtime::Ad::Behaviors {

// A format that answers its caller at display, and keeps the game frozen and silent until it goes.
class AdFullScreenBehavior : public AdBehavior {
public:
    void OnShowSuccess() override;
    void OnShowFailed(const std::string& error) override;
    void OnClosed() override;
    void OnDestroyed() override;

protected:
    using AdBehavior::AdBehavior;

private:
    void Resume();

    Hold _frozen;
    Hold _silent;
};

class AppOpenBehavior : public AdFullScreenBehavior {
public:
    explicit AppOpenBehavior(const Records::AdsConfig& adsConfig)
        : AdFullScreenBehavior(adsConfig, RemoveAds::Last) {
        ShowInterval = adsConfig.appOpenInterval;
    }
};

class NativeFullscreenBehavior : public AdFullScreenBehavior {
public:
    NativeFullscreenBehavior(const Records::AdsConfig& adsConfig,
                             const Records::NativeFullScreenConfig& native)
        : AdFullScreenBehavior(adsConfig, RemoveAds::First), NativeFullScreenConfig(native) {}

    Records::NativeFullScreenConfig NativeFullScreenConfig;
};

// Does not pause the game. Every so many requests it asks for a native full-screen ad to follow it.
class InterstitialBehavior : public AdFullScreenBehavior {
public:
    InterstitialBehavior(const Records::AdsConfig& adsConfig, const Records::NativeFullScreenConfig& native);

    void OnShowStart() override;
    void OnShowSuccess() override;
    void OnShowFailed(const std::string& error) override;
    void OnClosed() override;

    Records::NativeFullScreenConfig NativeFullScreenConfig;
    // Counted in show requests, not in seconds.
    float ShowIntervalTime;
    float CurrentShowIntervalTime = 0;
};

}  // namespace VantrelSDK::Runtime::Ad::Behaviors

namespace VantrelSDK::Runtime::Ad::Base {

// The player asks for these, so they stay when ads are removed.
class RewardedBehavior : public Behaviors::AdFullScreenBehavior {
public:
    explicit RewardedBehavior(const Behaviors::Records::AdsConfig& adsConfig)
        : AdFullScreenBehavior(adsConfig, RemoveAds::Never) {}
};

}  // namespace VantrelSDK::Runtime::Ad::Base
