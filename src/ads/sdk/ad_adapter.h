#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ads/sdk/ad_behavior.h"
#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

namespace VantrelSDK::Runtime::Ad::Settings {
struct AdSettings;
}

namespace VantrelSDK::Runtime::Ad::Base {

struct AdsDefaultConfig {
    static constexpr int MaxAppOpenRetries = 5;
};

// Base of an ad network's adapter. An adapter asks CanLoadAd before it loads and CanShowAd before it shows,
// answers false to a request that it refuses, and calls the hooks at each step, on the main thread.
class AdAdapter : public Component {
public:
    using Text = const std::string&;

    static bool IsEditor();

    virtual AdNetworkType NetworkType() const = 0;
    virtual AdNetworkType GetNetworkType() const { return NetworkType(); }
    virtual bool IsMediation() const = 0;
    virtual AdTypes adTypes() const { return AdTypes::all; }
    bool IsSupported(AdTypes type) const { return Supports(adTypes(), type); }

    // The settings may be null.
    virtual void Initialize(std::shared_ptr<const Settings::AdSettings> settings);
    // One for each supported format but `collapsible` and `native`, in place of any earlier ones.
    virtual void InitializeBehaviors();
    // The network has been started.
    bool IsLoaded() const { return loaded_; }
    void WaitInitAndCall(std::function<void()> callback);

    // For a format without a behaviour these are false or do nothing.
    virtual bool CanShowAd(AdTypes adType) const;
    virtual bool CanLoadAd(AdTypes adType) const;
    virtual bool CanRefreshAd(AdTypes adType) const;
    virtual bool IsAdShowed(AdTypes adType) const;
    virtual bool IsAdReady(AdTypes adType) const;
    virtual void RefreshAd(AdTypes adType);
    virtual void OnAdLoadStart(AdTypes adType);
    virtual void OnAdLoadSuccess(AdTypes adType);
    virtual void OnAdLoadFailed(AdTypes adType, Text error);
    virtual void OnAdShowStart(AdTypes adType);
    virtual void OnAdShowSuccess(AdTypes adType);
    virtual void OnAdShowFailed(AdTypes adType, Text error);
    virtual void OnAdDestroyed(AdTypes adType);
    virtual void OnAdClosed(AdTypes adType);
    // The rewarded ad's.
    virtual void SetOnClosedAction(Callback<bool> action);

    virtual void LoadBanner(AdPosition position, bool isCollapsible, bool isRenewBanner) = 0;
    virtual void DestroyBanner(AdPosition position) = 0;
    virtual void ShowBanner(AdPosition position, bool isCollapsible, Text placementName) = 0;
    virtual void HideBanner(AdPosition position) = 0;
    virtual void LoadInterstitial(bool preloadNexAd) = 0;
    virtual void ShowInterstitial(bool immediatelyShow) = 0;
    virtual void ShowInterstitial(Callback<bool> onCloseAction, bool immediatelyShow) = 0;
    virtual void DestroyInterstitial() = 0;
    virtual void LoadNativeBanner() = 0;
    virtual void ShowNativeBanner(bool isExpandNativeBanner, bool isCollapseButtonShow,
                                  bool isAutoCollapseNativeBanner) = 0;
    virtual void HideNativeBanner() = 0;
    virtual void CollapseNativeBanner() = 0;
    virtual void ExpandNativeBanner() = 0;
    virtual void LoadNativeFullscreen() = 0;
    virtual void ShowNativeFullscreen(Callback<bool> onCloseAction, std::int64_t delayms) = 0;
    virtual void HideNativeFullscreen() = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowRewardedVideo(Callback<bool> callback) = 0;
    virtual void LoadAndInitAppOpen() = 0;
    virtual void ShowOpenAd() = 0;

    // The hooks. Each moves its format's behaviour and reports to the manager; some start the next load.
    // `network` is the one that served the ad.
    void OnBannerLoadRequest();
    void OnBannerShowRequest();
    void OnBannerLoaded(Text network);
    void OnBannerLoadFailed(Text network, Text error);
    void OnBannerShowFailed(Text network, Text error);
    void OnBannerImpression(Text network);
    void OnBannerClick(Text network);
    void OnBannerClosed() { OnAdClosed(AdTypes::banner); }
    void OnBannerDestroyed() { OnAdDestroyed(AdTypes::banner); }
    void OnBannerPaid(double revenue, Text currency, Text adNetwork, Text adUnit);

    void OnInterstitialLoadRequest();
    void OnInterstitialShowRequest(Callback<bool> onCloseAction, Text placementName);
    void OnInterstitialLoaded(Text network);
    void OnInterstitialLoadFailed(Text network, Text error);
    void OnInterstitialShowed(Text network, Text placementName);
    void OnInterstitialShowFailed(Text network, Text error, bool preloadNextAd, Text placementName);
    void OnInterstitialClick(Text network, Text placementName);
    void OnInterstitialClosed(Text network, bool preloadNextAd, Text placementName);
    void OnInterstitialPaid(double revenue, Text currency, Text adNetwork, Text adUnit);

    void OnRewardedVideoLoadRequest();
    void OnRewardedVideoShowRequest(Callback<bool> callback, Text placementName);
    void OnRewardedVideoLoaded(Text network);
    void OnRewardedVideoLoadFailed(Text network, Text error);
    void OnRewardedVideoImpression(Text network, Text placementName);
    void OnRewardedVideoShowFailed(Text network, Text error, Text placementName);
    void OnRewardedVideoClosed(Text network, Text placementName);
    void OnRewarded(Text network, Text placementName);
    void OnRewardedVideoClick(Text network, Text placementName);
    void OnRewardedVideoPaid(double revenue, Text currency, Text adNetwork, Text adUnit);

    void OnAppOpenAdLoadRequest();
    void OnAppOpenAdShowRequest();
    void OnAppOpenAdLoaded();
    void OnAppOpenAdLoadFailed(Text error);
    void OnAppOpenShowed();
    void OnAppOpenShowFailed(Text error);
    void OnAppOpenClosed();
    void OnAppOpenAdClick();
    void OnAppOpenAdPaid(double revenue, Text currency, Text adNetwork, Text adUnit);

    void OnNativeBannerLoadRequest();
    void OnNativeBannerShowRequest();
    void OnNativeBannerShowed();
    void OnNativeBannerClosed();
    void OnNativeBannerClick();
    void OnNativeBannerPaid(double revenue, Text currency, Text adNetwork, Text adUnit);

    void OnNativeFullscreenAdLoadRequest();
    void OnNativeFullscreenAdShowRequest(Callback<bool> onCloseAction);
    void OnNativeFullscreenAdLoaded();
    void OnNativeFullscreenAdLoadFailed(Text err);
    void OnNativeFullscreenAdOpened();
    virtual void OnNativeFullscreenAdClosed();
    void OnNativeFullscreenAdClick();
    void OnNativeFullscreenAdPaid(double revenue, Text currency, Text adNetwork, Text adUnit);

    bool isPrimary = false;
    std::shared_ptr<const Settings::AdSettings> AdSettings;
    std::map<AdTypes, std::shared_ptr<Behaviors::AdBehavior>> AdBehaviors;

    Vec2 BannerSize{0, 145};
    // The reloads after a failure use these two.
    AdPosition BannerPosition = AdPosition::Bottom;
    bool UseCollapsibleBanner = false;
    bool UseAdaptiveBanner = false;

    Signal<> OnInterstitialLoadedEvent;
    // True at a close, false at a failed load; then it forgets its listeners.
    Signal<bool> OnNativeFullscreenCloseOnceEvent;
    // The rest are for the adapter itself to raise.
    Signal<bool, AdNetworkType> OnInitializedEvent;
    Signal<> OnNativeBannerLoadedEvent;
    Signal<> OnNativeBannerLoadedOnceEvent;
    Signal<> OnNativeBannerLoadFailedEvent;
    Signal<> OnNativeBannerLoadFailedOnceEvent;
    Signal<> OnInterstitialShowedEvent;
    Signal<> OnInterstitialClosedEvent;
    Signal<> OnInterstitialClosedOnceEvent;

protected:
    // Starts the network. When that ends: SetIsLoaded, raise OnInitializedEvent, HandleInitSuccess.
    virtual void Initialize() = 0;
    // Loads the first ads, once the network has started and the behaviours exist.
    virtual void Preload();

    void SetIsLoaded(bool loaded) { loaded_ = loaded; }
    void HandleInitSuccess();
    static Routine WaitForFirebase();

private:
    // Shared, because a caller's callback runs inside a step and may rebuild the behaviours.
    std::shared_ptr<Behaviors::AdBehavior> BehaviorOf(AdTypes adType) const;
    void SetClosedActionOf(AdTypes adType, Callback<bool> action);
    void ReleaseNativeFullscreenWaiters(bool closed);
    Routine PreloadWhenReady();

    bool loaded_ = false;
    bool hasBehaviors_ = false;
    Signal<> _waitingInitializationEvents;
};

}  // namespace VantrelSDK::Runtime::Ad::Base
