#pragma once

#include "engine/scene/component.h"
#include "native_ads/controllers/controller_support.h"
#include "native_ads/native_full.h"
#include "native_ads/native_multi_id_banner.h"

namespace VSDK::Extensions::NativeAds {

// Keeps one native banner and one native full-screen ad for the ad facade: loads them, retries, refreshes and
// collapses, and reports through assignable slots. The editor has no two-id banner and no full-screen ad.
class CompatAdsManager : public Component {
public:
    struct NativeBannerSettings {
        bool IsCollapsible = true;
        int MaxRetries = 3;
        int Height = 150;
        std::string Template = NativeTemplateId::BannerFull;
        int AdChoicePosition = -1;
        float AutoCollapseDuration = 5;  // below 1 is never
        bool AutoCollapse = true;
        bool TurnOffRefresh = false;
        bool ForceDisableCollapsible = false;
    };

    struct NativeFullscreenSettings {
        std::string Template = NativeTemplateId::FullScreenAuto;
        int CountDownDuration = 5;
        bool IsManualCountdown = false;
        int MaxRetries = 3;
    };

    // From here on the plug-in's reports reach the game on the main thread. The facade loads nothing before.
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;

    void SetupAdapters() {}
    void OnPurchaseRemoveAds();

    // The banner. Its mode is chosen before the first load.
    void SetNativeBannerIds(AdUnitIds bannerIds) { _nativeBannerAdIds = std::move(bannerIds); }
    // 0 or less is never.
    void SetNativeBannerTimeInterval(float seconds) { _nativeBannerRefreshTimeInterval = seconds; }
    void SetNativeBannerAutoCollapseTime(float seconds) { BannerSettings.AutoCollapseDuration = seconds; }
    void UseNativeBannerMultiIds(bool useFakeCollapseButton = false, bool useMultiExpandedBanner = true);
    void UseHighFloorBanner();

    void LoadNativeBanner(bool isCollapsible);
    // Loads a banner first when there is none.
    void ShowNativeBanner(bool isExpanded = false, Callback<> onShowed = nullptr);
    void ExpandNativeBanner();
    void CollapseNativeBanner();
    void HideNativeBanner();
    void SetCollapseButtonState(bool isShow);
    void UpdateNativeBannerPosition(const std::string& position);

    bool GetCollapseButtonState() const { return AskBanner(&BannerAd::GetCloseButtonState); }
    bool IsNativeBannerShowing() const { return AskBanner(&BannerAd::IsShow); }
    bool IsShowExpanded() const { return IsNativeBannerShowing() && AskBanner(&BannerAd::IsExpanded); }
    bool IsNativeBannerReady() const { return AskBanner(&BannerAd::IsReady); }
    bool IsNativeBannerExpanded() const;

    // The full-screen ad.
    void SetFullScreenIds(AdUnitIds fullScreenIds) { _nativeFullscreenIds = std::move(fullScreenIds); }
    void UseHighFloorFullscreen();
    void ChangeFullscreenTemplate(std::string fullScreenTemplate);

    void LoadNativeFullscreen();
    // The callback gets true when the ad closes, false when it fails to load or show, or is still loading
    // again. The delay is in milliseconds.
    void ShowNativeFullScreen(std::int64_t delay, Callback<bool> callback = nullptr);
    void ShowNativeFullScreen(Callback<bool> callback = nullptr);
    void StartNativeFullscreenCountdown();
    bool IsNativeFullscreenShowing() const { return _nativeFullscreen && _nativeFullscreen->IsVisible(); }
    void DestroyNativeFullScreen();

    bool useDoubleAds = false;
    bool IsRemoveAdPurchased = false;
    NativeBannerSettings BannerSettings;
    NativeFullscreenSettings FullscreenSettings;
    NativeBanner::Options NativeBannerOptions;

    Callback<> OnNativeBannerLoaded;
    Callback<int /*count*/, bool /*reload*/, std::string /*reason*/> OnNativeBannerLoadedFailed;
    Callback<> OnNativeBannerHide;
    Callback<> OnNativeBannerShow;
    Callback<> OnNativeBannerClicked;
    Callback<std::string /*adUnitId*/> OnNativeBannerRefreshed;
    Callback<AdValue> OnNativeBannerPaid;

    Callback<> OnNativeFullscreenLoaded;
    Callback<> OnNativeFullscreenLoadedFailed;
    Callback<> OnNativeFullscreenHide;
    Callback<> OnNativeFullscreenShow;
    Callback<> OnNativeFullscreenShowFailed;
    Callback<> OnNativeFullscreenClicked;
    Callback<AdValue> OnNativeFullscreenPaid;

private:
    static bool IsEditor();
    // The banner and the full-screen ad share one retry: a banner retry stops the one held, whichever kind it
    // is, while a full-screen retry takes its place and lets it run on. Either kind's retry stands down once
    // an ad of its kind has arrived since it began.
    void StartRetry(Routine retry, bool stopHeld);
    // Logs why not.
    static bool MayUseHighFloor(bool alreadyLoaded, const char* adName, const AdUnitIds& ids);

    bool IsUseDoubleAds() const { return useDoubleAds && _nativeBannerAdIds.size() >= 2; }
    bool CanUseHighFloorBanner() const { return _useHighFloorBanner && _nativeBannerAdIds.size() >= 2; }
    std::string HighFloorBannerAdUnitId() const { return _nativeBannerAdIds[0]; }
    std::string AllPricesBannerAdUnitId() const { return _nativeBannerAdIds[1]; }
    // Shared, because whatever is asked of it may bring its successor.
    std::shared_ptr<BannerAd> CurrentBanner() const;
    bool AskBanner(bool (BannerAd::*question)() const) const;

    void LoadNativeBanner(const std::string& nativeAdId, bool isCollapsible, int loadCount);
    void HandleNativeBannerLoadFailed(const std::string& adUnitId, int retryCount, const std::string& error);
    Routine RetryLoadNativeBanner(std::string adUnitId, int loadCount, float seconds);
    void LoadNativeBannerDouble(bool isCollapsible, int retries = 0);
    void HandleNativeBannerDoubleLoadFailed(bool isCollapsible, int retries, const std::string& error);
    Routine ReloadNativeBannerDouble(bool isCollapsible, int retryCount);
    void SwapBanner(std::shared_ptr<BannerAd> previous, BannerAd& banner);
    void RegisterNativeBannerEventHandlers(BannerAd& banner);
    void RemoveNativeBannerEventHandlers(BannerAd& banner) { banner.RemoveListeners(*this); }
    void HandleNativeBannerPaid(const AdValue& value) { OnNativeBannerPaid(value); }
    void HandleNativeBannerOpened() { OnNativeBannerShow(); }
    void HandleNativeBannerClosed() { OnNativeBannerHide(); }
    void HandleNativeBannerClicked() { OnNativeBannerClicked(); }
    void HandleNativeBannerRefreshed(const std::string& adUnitId);
    void HandleNativeBannerRefreshFailed(const LoadErrorEventData&) { EndRefresh(); }

    bool NeedRefreshNativeBannerAd() const;
    void CheckRefreshNativeBanner();
    void EndRefresh();
    void CheckAutoCollapse();
    void ResetAutoCollapseTimer() { _nativeBannerAutoCollapseTimer = BannerSettings.AutoCollapseDuration; }

    bool CanUseHighFloorFullscreen() const {
        return _useHighFloorFullscreen && _nativeFullscreenIds.size() >= 2;
    }
    std::string HighFloorFullscreenAdUnitId() const { return _nativeFullscreenIds[0]; }
    std::string AllPricesFullscreenAdUnitId() const { return _nativeFullscreenIds[1]; }
    std::string GetNativeFullscreenAdUnitId() {
        return TakeNextId(_nativeFullscreenIds, _currentNativeFullscreenId);
    }

    void LoadNativeFullscreen(const std::string& nativeAdId, int loadCount = 0);
    void HandleNativeFullscreenLoaded(std::shared_ptr<NativeFull> full);
    void HandleNativeFullscreenLoadFailed(const std::string& nativeAdId, int loadCount,
                                          const LoadFailure& failure);
    Routine RetryLoadNativeFullscreen(std::string nativeAdId, int loadCount);
    void RequestFullscreen(std::optional<std::int64_t> delay, Callback<bool> callback);
    void PresentFullscreen(std::optional<std::int64_t> delay);
    void ForgetFullscreen();
    void RegisterNativeFullscreenEvents(NativeFull& full);
    void UnregisterNativeFullscreenEvents(NativeFull& full) { full.RemoveListeners(*this); }
    void HandleNativeFullscreenClicked() { OnNativeFullscreenClicked(); }
    void HandleNativeFullscreenShow() { OnNativeFullscreenShow(); }
    void HandleNativeFullscreenPaid(const AdValue& value);
    void HandleNativeFullscreenClosed();
    void HandleNativeFullscreenFailed(const AdError& error);
    void EndFullscreenShow(bool closed);

    bool _useFakeCollapseButton = false;
    bool _useHighFloorBanner = false;
    bool _useMultiExpandedBanner = false;
    AdUnitIds _nativeBannerAdIds;
    int _nativeBannerAdIndex = 0;
    std::shared_ptr<NativeBanner> _nativeBanner;
    std::shared_ptr<NativeMultiIdBanner> _nativeBannerDouble;
    OnceList<BannerAd&> _onNativeBannerLoadedOnceEvent;  // for a banner of either kind
    bool _isNativeBannerAdLoading = false;
    bool _isNativeBannerAdLoaded = false;
    bool _isNativeBannerRefreshing = false;
    float _nativeBannerRefreshTimeInterval = 10;
    double _lastTimmeShowNativeBanner = -10;  // unscaled
    float _nativeBannerAutoCollapseTimer = 5;

    bool _useHighFloorFullscreen = false;
    AdUnitIds _nativeFullscreenIds;
    int _currentNativeFullscreenId = 0;
    std::shared_ptr<NativeFull> _nativeFullscreen;
    OnceList<> _onNativeFullscreenLoadedOnceEvent;
    OnceList<bool> _onNativeFullscreenClosedOnceEvent;
    bool _isNativeFullscreenLoading = false;  // into a new client
    bool fullscreenReloading_ = false;        // into the present one
    bool fullscreenPresented_ = false;        // from the show, delay included, to its close or failure

    std::string _currentRetryRoutine;  // the name of the retry held
    int retriesStarted_ = 0;
    int bannersLoaded_ = 0;  // of either kind
    int fullscreensLoaded_ = 0;

    AdLoad::Slot bannerSlot_;  // of either kind
    AdLoad::Slot fullscreenSlot_;
};

}  // namespace VSDK::Extensions::NativeAds

using VSDK::Extensions::NativeAds::CompatAdsManager;
