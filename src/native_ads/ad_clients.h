/*
 * Declares the interfaces through which the game drives native ads, and the events by which they
 * answer. Requests are pure virtual calls; results come back through event members inherited from
 * a chain of structs, from what all ads share to what only banners have. A listener that touches
 * the scene must therefore allow for being called on another thread.
 */
#pragma once

#include "core/not_implemented_error.h"
#include "native_ads/ad_event.h"
#include "services/admob_types.h"

// What each kind of native ad needs of a platform. Clients raise their events on the thread that reported.

struct LoadErrorEventData {
    // Shared, so a listener may keep the error after the event.
    std::shared_ptr<ILoadAdErrorClient> LoadError;
};

struct ShowErrorEventData {
    // None when the platform gave no detail.
    std::shared_ptr<IAdErrorClient> ShowError;
};

// The events are plain members: a client raises them and has nothing to override.
struct AdClientEvents {
    AdEvent<> OnAdLoaded;
    AdEvent<LoadErrorEventData> OnAdFailedToLoad;
    AdEvent<> OnAdDidPresentFullScreenContent;
    AdEvent<> OnAdDidDismissFullScreenContent;
    AdEvent<> OnAdDidRecordImpression;
    AdEvent<> OnAdClicked;
    AdEvent<AdValue> OnPaidEvent;
};

// Those of an ad that lies over a part of the screen.
struct AdViewClientEvents : AdClientEvents {
    AdEvent<> OnViewUpdated;
    AdEvent<> OnAdOpened;
    AdEvent<> OnAdClosed;
};

// IBannerClient inherits these virtually, so a class that reaches it by two paths still has one
// set of events.
struct BannerClientEvents : AdViewClientEvents {
    AdEvent<ShowErrorEventData> OnAdFailedToPresentFullScreenContent;
    // A refresh reports through events of its own, so that a listener can tell it from a load.
    AdEvent<LoadErrorEventData> OnAdRefreshFailed;
    AdEvent<std::string> OnAdRefreshed;  // with the ad unit id
};

// What the two banners have in common.
class IBannerClient : public virtual BannerClientEvents {
public:
    virtual ~IBannerClient() = default;

    virtual void Show() = 0;
    // A class that declares only one Show hides the other in calls made through its own type.
    virtual void Show(bool isExpanded) = 0;
    virtual void Hide() = 0;
    virtual void DestroyNativeBanner() = 0;
    virtual bool IsShow() = 0;
    virtual bool IsExpanded() = 0;
    virtual void SetExpanded(bool expanded) = 0;
    virtual void SetCloseButtonEnabled(bool enabled) = 0;
    virtual bool GetCloseButtonState() = 0;
    virtual bool IsReady() = 0;
    virtual void UpdatePosition(const std::string& gravity) = 0;
};

// A banner for one ad unit, named at each load and refresh.
class INativeBannerClient : public IBannerClient {
public:
    virtual void CreateNativeBanner() = 0;
    virtual bool IsAdAvailable(const std::string& adUnitId) = 0;
    virtual void LoadAd(const std::string& adUnitId, const AdRequest& request) = 0;
    virtual void Refresh(const std::string& adUnitId, const AdRequest& request) = 0;
    virtual std::string GetAdUnitID() = 0;
    virtual std::shared_ptr<IResponseInfoClient> GetResponseInfoClient() = 0;
    virtual int GetBannerHeight() = 0;
};

// A banner fed by two ad units. It has its own names for some of the common operations and maps
// those to them below.
class INativeMultiIdBannerClient : public IBannerClient {
public:
    virtual void CreateNativeBannerDouble() = 0;
    virtual void LoadAds(const std::string& adUnitId1, const std::string& adUnitId2,
                         const AdRequest& request) = 0;
    // Takes no ids, so a client has to remember those from LoadAds.
    virtual void Refresh(const AdRequest& request) = 0;
    virtual bool IsVisible() = 0;
    virtual void SetExpand(bool value) = 0;
    virtual void SetCloseButtonVisible(bool value) = 0;
    virtual bool IsCloseButtonVisible() = 0;
    virtual void UseFakeCollapseButton(bool isUse) = 0;
    virtual bool CanUseFakeCollapseButton() = 0;
    virtual void UseMultipleExpanded(bool isUse) = 0;

private:
    // These four forward the common names, so code that holds an IBannerClient works with both
    // banners: SetExpanded(true) there becomes SetExpand(true) here. They are final, so a client
    // implements only the names above. Being private, they can be called through IBannerClient but
    // not through this type. IsExpanded has no such mapping and must be implemented.
    bool IsShow() final { return IsVisible(); }
    void SetExpanded(bool expanded) final { SetExpand(expanded); }
    void SetCloseButtonEnabled(bool enabled) final { SetCloseButtonVisible(enabled); }
    bool GetCloseButtonState() final { return IsCloseButtonVisible(); }
};

// Has only the events common to all ads, without those for opening, closing and view updates.
class INativeFullClient : public AdClientEvents {
public:
    virtual ~INativeFullClient() = default;

    virtual void CreateNativeFull() = 0;
    virtual bool IsAdAvailable() = 0;
    virtual void LoadAd(const std::string& adUnitId, const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void ShowDelay(std::int64_t delay) = 0;
    virtual void Hide() = 0;
    virtual bool IsVisible() = 0;
    virtual std::string GetAdUnitID() = 0;
    virtual std::shared_ptr<IResponseInfoClient> GetResponseInfoClient() = 0;
    virtual void DestroyNativeFull() = 0;
    // That of the close button.
    virtual void StartCountdown() = 0;

    // Declared here because the shared base has no event for a failed showing.
    AdEvent<ShowErrorEventData> OnAdFailedToPresentFullScreenContent;
};

// x and y are the ad's centre, in screen pixels from the top left.
class INativeImmersiveClient : public AdViewClientEvents {
public:
    virtual ~INativeImmersiveClient() = default;

    virtual void CreateNativeImmersive() = 0;
    virtual bool IsAdAvailable(const std::string& adUnitId) = 0;
    virtual void LoadAd(const std::string& adUnitId, const AdRequest& request) = 0;
    virtual void Refresh(const std::string& adUnitId, const AdRequest& request) = 0;
    virtual void Show(const std::string& layout) = 0;
    virtual void Hide() = 0;
    virtual bool IsShowing() = 0;
    // As x and y are the centre, an ad of 300 by 200 with its top left corner at (100, 50) has x =
    // 250 and y = 150.
    virtual void UpdatePosition(int x, int y) = 0;
    virtual void UpdatePosition(int x, int y, int width, int height) = 0;
    // Takes the layout as Show does and the rectangle as UpdatePosition does, in one call.
    virtual void UpdatePositionAndShow(const std::string& layout, int x, int y, int width, int height) = 0;
    virtual void DestroyNativeFloating() = 0;
    virtual std::string GetAdUnitID() = 0;
    virtual std::string GetLayout() = 0;
    virtual std::shared_ptr<IResponseInfoClient> GetResponseInfoClient() = 0;

    // Carries no error, unlike the matching event of the banners and the full-screen ad.
    AdEvent<> OnAdFailedToShow;
};

// The AdMob SDK's global settings.
class IMobileAdsClient {
public:
    // The state of each mediation adapter, by its class name.
    using InitializationStatus = TextMap;

    virtual ~IMobileAdsClient() = default;

    // The status comes by reference, so copy it to keep it after the callback.
    virtual void Initialize(std::function<void(const InitializationStatus&)> onComplete) = 0;
    // The SDK heeds this only before Initialize.
    virtual void DisableMediationInitialization() = 0;
    // From 0, silent, to 1, the full device volume.
    virtual void SetApplicationVolume(float volume) = 0;
    virtual void SetApplicationMuted(bool muted) = 0;
    virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
    virtual void DisableSDKCrashReporting() = 0;
    virtual float GetDeviceScale() = 0;
    virtual int GetDeviceSafeWidth() = 0;
};
