#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ads/ad_pause.h"
#include "ads/ad_types.h"
#include "analytics/tracking_manager_custom.h"
#include "core/event_dispatcher.h"
#include "core/singleton.h"
#include "engine/process_state.h"

class AdmobManager;
class AdsFake;
class AdsManager;
class Label;
struct MessageReceivedEvent;
struct TokenReceivedEvent;
struct VantrelSettings;
namespace Vantrel::FirebaseService {
struct ApiInfor;
struct BannerConfig;
struct NativeAdFullConfig;
struct NativeBannerConfig;
struct NativeImmersiveConfig;
}  // namespace Vantrel::FirebaseService
namespace VSDK::Extensions::NativeAds {
class CompatAdsManager;
namespace Controllers {
class NativeImmersiveController;
}
}  // namespace VSDK::Extensions::NativeAds

// The game's one entry point for advertising. It tests the gates and hands each request to an ad manager, to
// the native-ad controllers or, in the editor, to a fake.
//     API::Instance()->ShowReward(WhileAlive([this](bool earned) { ... }), ButtonName::BtnAdsTutMix);
class API : public SingletonComponent<API> {
public:
    static constexpr std::string_view kLoadingText = "LOADING...";

    // The saved data is loaded and the first-open flag settled.
    static inline Fresh<bool> apiStarted{false};
    static inline Fresh<bool> isFirstOpenTime{false};
    // The thresholds below have been copied from the remote record. Until then every gate is closed.
    static inline Fresh<bool> adsConfigLoaded{false};
    static inline Fresh<int> levelStartShowInter{0};
    static inline Fresh<int> levelStartShowBanner{0};
    static inline Fresh<int> levelStartShowCollapsibleBanner{0};
    static inline Fresh<int> levelStartShowNative{0};
    static inline Fresh<int> levelStartShowPubScaleNative{0};
    static inline Fresh<int> levelStartShowAppOpen{0};

    static bool IsRemoveAds();
    static void SetIsRemoveAds(bool value);
    static bool FirstOpen();
    static void SetFirstOpen(bool value);

    // The gates.
    static bool CanShowInter() { return IsOpenFrom(levelStartShowInter); }
    static bool CanShowInterNotCheckLevel() { return IsOpen(); }
    static bool CanShowBanner();
    static bool CanShowBanerNotCheckLevel() { return IsOpen(); }
    static bool CanShowCollapsibleBanner() { return IsOpenFrom(levelStartShowCollapsibleBanner); }
    static bool CanShowNative() { return IsOpenFrom(levelStartShowNative); }
    static bool CanShowNativeNotCheckLevel() { return IsOpen(); }
    static bool CanShowPubscaleNative() { return IsOpenFrom(levelStartShowPubScaleNative); }
    static bool CanShowPubscaleNativeNotCheckLevel() { return IsOpen(); }
    static bool CanShowAppOpen() {
        return IsOpenFrom(levelStartShowAppOpen) && CanShowAppOpenNotCheckLevel();
    }
    static bool CanShowAppOpenNotCheckLevel();

    static bool IsEditor();
    static bool IsAndroid() { return true; }
    static bool IsAmazonStore() { return false; }
    static bool IsIOS() { return false; }
    static std::string StoreLinkGame();
    static bool NewVersionAvailable();
    static void ApiDebug(std::string_view content);

    Ref<VSDK::Extensions::NativeAds::CompatAdsManager> compatAdsManager;
    Ref<VSDK::Extensions::NativeAds::Controllers::NativeImmersiveController> nativeImmersiveController;
    // The main manager. Either may be absent, and both may be the same one.
    Ref<AdsManager> adsManager;
    Ref<AdmobManager> admobAdsManager;
    // The start ad has been dealt with.
    bool isShowAppOpenOrInterStartGame = false;

    Ref<Transform> transSpawnAdsFake;
    Ref<Object> loadingObj;
    Ref<Label> loadingInfoText;
    int fakeAppOpenWaitingTime = 3;
    int fakeInterWaitingTime = 6;
    int fakeRewardWaitingTime = 8;

    Callback<const TokenReceivedEvent&> EventOnTokenReceived;
    Callback<const MessageReceivedEvent&> EventOnMessageReceived;

    // Null when the build has no settings asset.
    std::shared_ptr<const VantrelSettings> GetVantrelSettings();
    const std::string& FirebaseMessagingToken() const { return messagingToken_; }

    // Full-screen ads. While one request waits for its answer, any other is answered false.
    void ShowFull(AdCallback onClosed, AnalyticID::LocationTracking location,
                  const AdTracking& addingTracking = {}, bool showWithInterval = true,
                  bool checkWithLevel = true);
    void ShowFullAdmob(AdCallback onClosed, AnalyticID::LocationTracking location,
                       const AdTracking& addingTracking = {}, bool showWithInterval = true,
                       bool checkWithLevel = true);
    // Tests no gate: the player asked for it.
    void ShowReward(AdCallback onClosed, TrackingManagerCustom::ButtonName buttonName);

    // The normal banner. No network serves a collapsible one.
    void ShowBanner(bool isCollapsibleBanner = false, BannerPosition position = BannerPosition::Bottom,
                    bool isUserBannerMediation = false,
                    AnalyticID::LocationTracking location = AnalyticID::LocationTracking::none,
                    const AdTracking& addingTracking = {});
    void HideBanner(bool isCollapsibleBanner = false);

    // The normal banner stands in when native banners are switched off or fail to load.
    void ShowNativeBanner(bool isExpandNativeBanner = true, bool isCollapseButtonShow = true,
                          bool isAutoCollapseNativeBanner = true);
    void ExpandNativeBanner(bool isCollapseButtonShow = true);
    // Opens the native banner up, or shows it open, when it may show at all.
    void ShowNativeBannerExpanded();
    void CollapseNativeBanner();
    void HideNativeBanner();

    // The native full-screen ad, which opens behind an interstitial on the remote record's days and count.
    bool IsCanShowNativeFullScreen() const;
    void ShowNativeFullScreen(Callback<> successCallback = nullptr);
    void OnShowFullSetupNative(bool success);
    // Monday to Saturday are 2 to 7 and Sunday is 8. It takes the calendar's numbers, where Sunday is 0.
    static int GetCustomDayOfWeek(int dayOfWeek);

    void ShowAdsFake(AnalyticID::AdsType adsType, AdCallback onClosed);

    // A full-screen request waits for its answer; its ad may not have opened yet.
    bool HasPendingRequest() const;
    bool HaveInterOrRewardShowing() const;
    bool HaveBannerShowing() const;
    bool HaveNativeFullShowing() const;
    bool InterAdReady() const;
    bool IsRewardLoaded() const;
    bool HasTurnOffInternet() const;
    bool IsAppInstalled(const std::string& bundleID) const;
    bool CanShowGDPR() const;
    void RequestReview() const;

    // The overlay that blocks the game while an ad is on its way.
    void ActiveLoading(bool active, std::string_view info = kLoadingText);
    void SetLoadingInfoText(std::string_view info = kLoadingText);
    // Shows it and calls back after that much real time, leaving it shown.
    Routine ShowLoadingTime(Callback<> onClosed, float timeLoading = 0);
    void ShowLoading(Callback<> onClosed, float timeLoading = 0);
    void DisableLoadingWithTime(float time = 0.5f);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static bool IsOpen() { return adsConfigLoaded && !IsRemoveAds(); }
    static bool IsOpenFrom(int level);

    Routine WaitDataStart();
    Routine WaitForFirebaseGotData();
    Routine WaitDisableLoading(float time);
    void OnTokenReceived(const TokenReceivedEvent& token);
    void OnMessageReceived(const MessageReceivedEvent& e) { EventOnMessageReceived(e); }
    void BuyRemoveAdsEventRegisterListener(Component*, const EventParams&);

    bool AnyManager(bool (AdsManager::*test)() const) const;
    void ShowInterstitial(AdsManager* manager, AdCallback onClosed, AnalyticID::LocationTracking location,
                          const AdTracking& addingTracking, bool showWithInterval, bool checkWithLevel);
    void CallbackRewardVideo(bool Success);
    void ShowFullScreenFake(const std::string& title, AdCallback onClosed, int waitingTime);
    AdsFake& OpenFake(Ref<AdsFake>& fake, std::string_view templateName);

    // Banners are open, and the remote record has not switched native banners off.
    bool MayShowNativeBanner() const;
    void SetUpNativeHandlers();
    void ConfigureNativeAds();
    void OnShowFullDisplayed(bool success);
    void OnInterCloseCallBack(bool success);
    void OnRewardCloseCallBack(bool success);
    void PauseUnderNativeFullScreen();

    std::shared_ptr<const VantrelSettings> vantrelSettings;
    std::string messagingToken_;
    // Set while a rewarded request waits for its answer.
    AdCallback _onRewardSuccess;
    // The same for an interstitial in the editor, where no manager holds the request.
    bool fakeInterPending_ = false;
    Ref<AdsFake> fullScreenAdsFake;
    Ref<AdsFake> bannerAdsFake;
    // Interstitials displayed since the last native full-screen ad.
    int currentCountInterShowNative = 0;
    // Held while the native full-screen ad is what the player sees.
    AdPause nativeFullScreenPause;

    // Null until the remote data has arrived.
    const Vantrel::FirebaseService::ApiInfor* apiInfo = nullptr;
    const Vantrel::FirebaseService::BannerConfig* bannerConfig = nullptr;
    const Vantrel::FirebaseService::NativeBannerConfig* nativeBannerConfig = nullptr;
    const Vantrel::FirebaseService::NativeAdFullConfig* nativeAdFullConfig = nullptr;
    const Vantrel::FirebaseService::NativeImmersiveConfig* nativeImmersiveConfig = nullptr;
};
