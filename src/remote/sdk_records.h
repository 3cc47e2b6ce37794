/*
 * Holds the tuning values for ads, messaging and full-screen native ads that the SDK takes from
 * its remote configuration. Each struct is plain data with no logic of its own. Its initialisers,
 * all zero or false, are what a record holds before anything is read into it, and its REFLECT list
 * names the fields for the JSON code.
 */
#pragma once

#include "engine/assets/reflect.h"

// The SDK's own remote records. Each lies under its class's name.
namespace VantrelSDK::Runtime::RemoteConfig::DataTypes {

struct AdsConfig {
    float interstitialInterval = 0;
    float admobInterstitialInterval = 0;
    float appOpenInterval = 0;
    float collapsibleBannerInterval = 0;
    float timeLoading = 0;
    bool appOpenAfterAds = false;
    int levelStartShowInter = 0;
    int levelStartShowBanner = 0;
    int levelStartShowCollapsibleBanner = 0;
    int levelStartShowNative = 0;
    int levelStartShowPubScaleNative = 0;
    int levelStartShowAppOpen = 0;
    int levelStartShowMrec = 0;
    int timeIntervalLevelShowMrecCollap = 0;
    int bannerSizeId = 0;
    // A field has to be declared above and named here as well, since REFLECT sees only the names
    // it is given.
    REFLECT(interstitialInterval, admobInterstitialInterval, appOpenInterval, collapsibleBannerInterval,
            timeLoading, appOpenAfterAds, levelStartShowInter, levelStartShowBanner,
            levelStartShowCollapsibleBanner, levelStartShowNative, levelStartShowPubScaleNative,
            levelStartShowAppOpen, levelStartShowMrec, timeIntervalLevelShowMrecCollap, bannerSizeId)
};

// The game has a record of its own under the same key.
struct FirebaseConfig {
    bool LogFirebaseMessagingToken = false;
    REFLECT(LogFirebaseMessagingToken)
};

struct NativeFullScreenConfig {
    bool useNativeFullscreenAfterInterstitial = false;
    bool useNativeFullscreenAfterRewarded = false;
    // Counted in ads, not in seconds.
    int nativeFullscreenAfterInterstitialIntervalTime = 0;
    int nativeFullscreenAfterRewardedIntervalTime = 0;
    REFLECT(useNativeFullscreenAfterInterstitial, useNativeFullscreenAfterRewarded,
            nativeFullscreenAfterInterstitialIntervalTime, nativeFullscreenAfterRewardedIntervalTime)
};

}  // namespace VantrelSDK::Runtime::RemoteConfig::DataTypes
