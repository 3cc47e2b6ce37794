/*
 * Gives adapters hooks for the steps in an ad's life and turns each call into a tracking event. A
 * hook only fixes the format and the state; Report adds the adapter's network type as the
 * mediation, and TrackingAdEvent sends it with the game's current state. Paid impressions skip
 * that path and go through OnAdPaid. The class holds no data and does not check the order of the
 * steps, so an adapter must call each hook when its step happens. AdManager inherits the hooks and
 * declares three more of its own.
 */
#pragma once

#include <string>

#include "ads/sdk/ad_adapter.h"

namespace VantrelSDK::Runtime::Ad::Managers {

// The manager's hooks for adapters, not for the game. Each step of an ad becomes the event "ads", and each
// paid impression a revenue report. An unnamed text is the network's error, which is never sent.
class AdReporter {
public:
    using Adapter = const Base::AdAdapter&;
    using Text = const std::string&;

    void OnAppOpenLoadRequest(Adapter adapter, Text network) {
        Report(adapter, app_open, RequestLoad, network);
    }
    void OnAppOpenShowRequest(Adapter adapter, Text network) {
        Report(adapter, app_open, RequestShow, network);
    }
    void OnAppOpenLoaded(Adapter adapter, Text network) { Report(adapter, app_open, Loaded, network); }
    void OnAppOpenLoadFailed(Adapter adapter, Text network, Text) {
        Report(adapter, app_open, LoadFailed, network);
    }
    void OnAppOpenShowed(Adapter adapter, Text network) { Report(adapter, app_open, ShowSuccess, network); }
    void OnAppOpenShowFailed(Adapter adapter, Text network, Text) {
        Report(adapter, app_open, ShowFailed, network);
    }
    void OnAppOpenClosed(Adapter adapter, Text network) { Report(adapter, app_open, Close, network); }
    void OnAppOpenClick(Adapter adapter, Text network) { Report(adapter, app_open, Click, network); }

    // The unnamed position is not reported: banners at Top and at Bottom give the same event.
    void OnBannerLoadRequest(Adapter adapter, AdPosition, Text network) {
        Report(adapter, banner, RequestLoad, network);
    }
    void OnBannerShowRequest(Adapter adapter, AdPosition, Text network) {
        Report(adapter, banner, RequestShow, network);
    }
    void OnBannerLoaded(Adapter adapter, AdPosition, Text network) {
        Report(adapter, banner, Loaded, network);
    }
    void OnBannerLoadFailed(Adapter adapter, AdPosition, Text network, Text) {
        Report(adapter, banner, LoadFailed, network);
    }
    void OnBannerShowed(Adapter adapter, AdPosition, Text network) {
        Report(adapter, banner, ShowSuccess, network);
    }
    void OnBannerShowFailed(Adapter adapter, AdPosition, Text network, Text) {
        Report(adapter, banner, ShowFailed, network);
    }
    void OnBannerClose(Adapter adapter, AdPosition, Text network) { Report(adapter, banner, Close, network); }
    void OnBannerClick(Adapter adapter, AdPosition, Text network) { Report(adapter, banner, Click, network); }

    // The hooks of this format take no network, so Report's defaults apply: an empty ad_network
    // and the placement "none".
    void OnNativeFullscreenAdLoadRequest(Adapter adapter) { Report(adapter, native_fullscreen, RequestLoad); }
    void OnNativeFullscreenAdShowRequest(Adapter adapter) { Report(adapter, native_fullscreen, RequestShow); }
    void OnNativeFullscreenAdLoaded(Adapter adapter) { Report(adapter, native_fullscreen, Loaded); }
    // The only text is the error, not a network as in the other formats' failure hooks, where the
    // network comes first.
    void OnNativeFullscreenAdLoadFailed(Adapter adapter, Text) {
        Report(adapter, native_fullscreen, LoadFailed);
    }
    void OnNativeFullscreenAdOpened(Adapter adapter) { Report(adapter, native_fullscreen, ShowSuccess); }
    void OnNativeFullscreenAdClosed(Adapter adapter) { Report(adapter, native_fullscreen, Close); }
    void OnNativeFullscreenAdClick(Adapter adapter) { Report(adapter, native_fullscreen, Click); }

    void OnInterstitialLoadRequest(Adapter adapter) { Report(adapter, interstitial, RequestLoad); }
    void OnInterstitialShowRequest(Adapter adapter, Text placementName) {
        // The empty network has to be written out, since C++ lets only trailing arguments default
        // and the placement comes after it.
        Report(adapter, interstitial, RequestShow, "", placementName);
    }
    void OnInterstitialLoaded(Adapter adapter, Text network) {
        Report(adapter, interstitial, Loaded, network);
    }
    void OnInterstitialLoadFailed(Adapter adapter, Text network, Text) {
        Report(adapter, interstitial, LoadFailed, network);
    }
    // The texts share one type, so the compiler accepts them in any order: the first is sent as
    // the network, the second is dropped and the third is sent as the placement.
    void OnInterstitialShowed(Adapter adapter, Text network, Text, Text placementName) {
        Report(adapter, interstitial, ShowSuccess, network, placementName);
    }
    void OnInterstitialShowFailed(Adapter adapter, Text network, Text, Text placementName) {
        Report(adapter, interstitial, ShowFailed, network, placementName);
    }
    // No placement is sent for a click or a close. An interstitial shown for "shop" reports "shop"
    // with RequestShow and ShowSuccess, then "none" with Click and Close.
    void OnInterstitialClick(Adapter adapter, Text network, Text) {
        Report(adapter, interstitial, Click, network);
    }
    void OnInterstitialClosed(Adapter adapter, Text network, Text) {
        Report(adapter, interstitial, Close, network);
    }

    // The showed and closed steps of this format are in AdManager.
    void OnNativeBannerLoadRequest(Adapter adapter, Text network) {
        Report(adapter, native_banner, RequestLoad, network);
    }
    void OnNativeBannerShowRequest(Adapter adapter, Text network) {
        Report(adapter, native_banner, RequestShow, network);
    }
    void OnNativeBannerLoadFailed(Adapter adapter, Text network, Text) {
        Report(adapter, native_banner, LoadFailed, network);
    }
    void OnNativeBannerClick(Adapter adapter, Text network) {
        Report(adapter, native_banner, Click, network);
    }

    // A failed show of this format is handled in AdManager, not here.
    void OnRewardedVideoLoadRequest(Adapter adapter) { Report(adapter, rewarded, RequestLoad); }
    void OnRewardedVideoShowRequest(Adapter adapter, Text placementName) {
        Report(adapter, rewarded, RequestShow, "", placementName);
    }
    void OnRewardedVideoLoaded(Adapter adapter, Text network) { Report(adapter, rewarded, Loaded, network); }
    void OnRewardedVideoLoadFailed(Adapter adapter, Text network, Text) {
        Report(adapter, rewarded, LoadFailed, network);
    }
    void OnRewardedVideoOpened(Adapter adapter, Text network, Text placementName) {
        Report(adapter, rewarded, ShowSuccess, network, placementName);
    }
    void OnRewardedVideoClosed(Adapter adapter, Text network, Text placementName) {
        Report(adapter, rewarded, Close, network, placementName);
    }
    void OnRewardedVideoClick(Adapter adapter, Text network, Text placementName) {
        Report(adapter, rewarded, Click, network, placementName);
    }
    // The sole hook that sends Completed. A close does not imply it: a video that is left early
    // gives ShowSuccess and Close only, so an adapter must call this as well when the reward is
    // earned.
    void OnRewarded(Adapter adapter, Text network, Text placementName) {
        Report(adapter, rewarded, Completed, network, placementName);
    }

    // Static, so it can be called without the manager object; it takes the mediation directly
    // instead of an adapter.
    static void OnAdPaid(AdNetworkType adMediation, AdTypes adFormat, double revenue, Text adNetwork,
                         Text currency, Text adUnit);
    // These names are references to one function, so the format reported is the adFormat argument,
    // whatever name is used: OnBannerPaid called with interstitial reports an interstitial.
    static constexpr auto& OnAppOpenPaid = OnAdPaid;
    static constexpr auto& OnBannerPaid = OnAdPaid;
    static constexpr auto& OnNativeFullscreenAdPaid = OnAdPaid;
    static constexpr auto& OnInterstitialPaid = OnAdPaid;
    static constexpr auto& OnNativeBannerPaid = OnAdPaid;
    static constexpr auto& OnRewardedVideoPaid = OnAdPaid;

protected:
    using enum AdState;
    using enum AdTypes;

    // The mediation is the adapter's own network type, while adNetwork is the name the adapter
    // passes: an admob adapter that passes "x" reports mediation admob and ad_network "x". The
    // texts are references, and a defaulted one lives only until the call ends, so they must not
    // be kept for later.
    static void Report(Adapter adapter, AdTypes adFormat, AdState state, Text adNetwork = "",
                       Text placementName = "none") {
        TrackingAdEvent(adapter.GetNetworkType(), adNetwork, adFormat, state, placementName);
    }

private:
    static void TrackingAdEvent(AdNetworkType mediation, Text adNetwork, AdTypes adFormat, AdState state,
                                Text placementName);
};

}  // namespace VantrelSDK::Runtime::Ad::Managers
