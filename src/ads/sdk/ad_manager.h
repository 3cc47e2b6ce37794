#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ads/sdk/ad_reporter.h"
#include "ads/sdk/adapter_manager.h"
#include "engine/process_state.h"
#include "remote/sdk_singleton.h"

namespace VantrelSDK::Runtime::Ad::Managers {

// The front of the SDK's own ad layer, which the game does not use: its ads go through API. To use it, write
// an AdAdapter, put the SDK's RemoteConfig in the scene and call Init.
//
// A request goes to the first adapter that supports its format, or in the editor to EditorAds. Its callback
// says whether the ad was displayed, not whether a reward was earned: false when no adapter supports the
// format, and true when ads are removed. Naming a network that has no adapter throws.
class AdManager : public Singleton::SingletonComponent<AdManager>, public AdReporter {
public:
    using AdAdapter = Base::AdAdapter;

    // Closes every format but rewarded ads. The host sets it; it is not saved.
    static inline Fresh<bool> IsAdsRemovePurchased{false};
    static inline Fresh<bool> AdsConfigLoaded{false};

    static bool IsEditor() { return AdAdapter::IsEditor(); }

    // Once. OnInitSuccessEvent follows when the adapters have their behaviours and have started or timed out.
    void Init(AdAdapter& primaryAdapter, const std::vector<AdAdapter*>& secondaryAdapter = {});
    Routine LoadConfig();
    // Null when the build has none.
    std::shared_ptr<const Settings::AdSettings> GetCurrentSettings();
    bool IsAdShowing(AdTypes adType) const;

    void ShowBanner(AdPosition position, bool isCollapsible);
    void ShowBanner(AdNetworkType adNetworkType, AdPosition position, bool isCollapsible, Text placementName);
    void HideBanner(AdPosition position = AdPosition::Bottom);
    void HideBanner(AdNetworkType adNetworkType, AdPosition position);
    void DestroyBanner();
    void DestroyBanner(AdNetworkType adNetworkType);

    // `location` and `immediatelyShow` have no effect.
    void LoadInterstitial(bool preloadNextAd);
    void ShowInterstitial(Text location, bool immediatelyShow = false);
    void ShowInterstitial(Callback<bool> onClosedAction, Text location, bool immediatelyShow = false);
    void ShowInterstitial(AdNetworkType adNetworkType, Text location, bool immediatelyShow = false);
    void ShowInterstitial(AdNetworkType adNetworkType, Callback<bool> onClosedAction, Text location,
                          bool immediatelyShow = false);
    void DestroyInterstitial();
    void DestroyInterstitial(AdNetworkType adNetworkType);

    // Native banners and app-open ads go to the adapters in the editor too.
    void LoadNativeBanner();
    void ShowNativeBanner(bool isExpandNativeBanner, bool isCollapseButtonShow,
                          bool isAutoCollapseNativeBanner);
    void CollapseNativeBanner();
    void ExpandNativeBanner();
    void HideNativeBanner();
    void ShowAppOpen();

    void ShowNativeFullscreen(Callback<bool> onCloseAction);
    void HideNativeFullscreen();

    void ShowRewarded(Callback<bool> onResponse, Text location);
    void ShowRewarded(AdNetworkType adNetworkType, Callback<bool> onResponse, Text location);

    // The adapters' hooks that do more than report.
    void OnNativeBannerShowed(Adapter adapter, Text network);
    void OnNativeBannerClosed(Adapter adapter, Text network);
    void OnRewardedVideoShowFailed(Adapter adapter, Text network, Text error, Text placementName);

    void OnCreate() override;

    // Loaded by name unless the scene sets them.
    std::shared_ptr<const Settings::AdSettings> _settings;
    float InitTimeoutDuration = 20;

    Signal<> OnInitSuccessEvent;
    Signal<> OnNativeBannerShowFailedEvent;
    Signal<> OnRewardedVideoShowFailedEvent;
    // The rest are for adapters and hosts to raise.
    Signal<const Types::AdActionInfo&> OnAdEvent;
    Signal<AdNetworkType, Types::AdAdapterAction> OnAdAdapterEvent;
    Signal<> OnNativeAdHideEvent;
    Signal<AdTypes> OnNativeBannerShowedEvent;
    Signal<int> OnNativeBannerSizeChangedEvent;

private:
    void StartAdapter(AdAdapter& adapter);
    Routine FinishInit();
    void ApplyConfig();
    void OnAdapterInitDone(bool isSuccess, AdNetworkType networkType);
    bool AreAdaptersLoaded() const;
    void DeclareInitialized();

    AdAdapter* AdapterFor(AdTypes adType) { return _adapterManager.FindAdapter(adType, true); }
    // Logs an error when there is none.
    AdAdapter* NativeBannerAdapter();
    void LoadReward();
    void LoadReward(AdNetworkType adNetworkType);

    bool _isInitialized = false;
    bool _hasCallInitialized = false;
    // Every adapter is registered and has its behaviours.
    bool configured_ = false;
    std::optional<RemoteConfig::DataTypes::AdsConfig> _adsConfig;
    AdapterManager _adapterManager;
};

}  // namespace VantrelSDK::Runtime::Ad::Managers
