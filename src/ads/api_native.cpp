/*
 * Connects the native banner, full-screen and immersive ads to the API facade. SetUpNativeHandlers
 * installs the callbacks, ConfigureNativeAds passes the configs on and starts the loads, and the
 * banner methods switch between the native and the normal banner. The native full-screen ad rides
 * on interstitials: each one displayed raises currentCountInterShowNative, and when the count and
 * the day allow, the ad opens behind the interstitial. Its countdown and pause start when the
 * interstitial closes.
 */
#include <algorithm>

#include "ads/ad_reports.h"
#include "ads/api.h"
#include "ads/networks/admob_manager.h"
#include "core/count_up.h"
#include "engine/platform/log.h"
#include "native_ads/controllers/compat_ads_manager.h"
#include "native_ads/controllers/native_immersive_controller.h"
#include "remote/firebase_remote.h"

// The facade's side of the native ads.

namespace {

using Tracking = TrackingManagerCustom;
using Format = Tracking::AdFormatTracking;

// In milliseconds: the native full-screen ad opens once the interstitial is up.
constexpr int kNativeFullScreenDelay = 1000;

void ReportRevenue(Format format, const AdValue& value) {
    constexpr auto kAdmob = Tracking::AdMediation::admob;
    const std::string network = "admob";
    const std::string& currency = value.CurrencyCode;
    const double revenue = RevenueOf(value);
    // The native banner's revenue is counted in an event of its own.
    const bool banner = format == Format::banner;
    // A banner goes in with 0 here so that its money is not counted twice. One that paid 0.02 is
    // sent as 0 in this event, as 0.02 in the native banner event and as 0.02 to the MMP event.
    ReportAdRevenue(Tracking::AdImpressionCostCenterType::Admob, kAdmob, format, network, currency,
                    banner ? 0 : revenue);
    if (banner) Tracking::TrackingAdImpresstionNativeBanner(kAdmob, format, network, currency, revenue);
    Tracking::TrackingAdRevenueMMP(kAdmob, format, revenue, network, currency, "");
}

}  // namespace

void API::SetUpNativeHandlers() {
    auto& compat = *compatAdsManager;
    compat.SetupAdapters();
    // The handler asks for the current state instead of taking the event as a show: with the
    // native banner up the normal one goes, otherwise the normal one comes back.
    compat.OnNativeBannerShow =
        WhileAlive([this] { compatAdsManager->IsNativeBannerShowing() ? HideBanner() : ShowBanner(); });
    compat.OnNativeBannerLoadedFailed = WhileAlive([this](int, bool reload, const std::string&) {
        // Nothing is swapped when the reload flag is set or while the native banner is expanded.
        // Only a final failure of a banner that is not expanded gives its place to the normal one.
        if (reload || compatAdsManager->IsShowExpanded()) return;
        HideNativeBanner();
        ShowBanner();
    });
    compat.OnNativeBannerPaid = [](const AdValue& value) { ReportRevenue(Format::banner, value); };
    compat.OnNativeFullscreenHide = WhileAlive([this] { nativeFullScreenPause.End(); });
    compat.OnNativeFullscreenPaid = [](const AdValue& value) {
        ReportRevenue(Format::rewarded_inter, value);
    };

    auto& immersive = *nativeImmersiveController;
    immersive.OnNativeImmersiveAdPaid = [](const AdValue& value) { ReportRevenue(Format::native, value); };
    immersive.OnNativeImmersiveAdLoaded = [](auto& /*ad*/) { Log::Info("Native Immersive Ad Loaded"); };
    immersive.OnNativeImmersiveAdLoadFailed = [](const std::string& error) {
        Log::Error("Native Immersive Ad Load Failed: {}", error);
    };
}

void API::ConfigureNativeAds() {
    auto& compat = *compatAdsManager;
    compat.SetNativeBannerIds(nativeBannerConfig->ListIdNativeBanner);
    compat.SetFullScreenIds(nativeAdFullConfig->ListIdNativeFull);
    compat.LoadNativeFullscreen();
    // A banner that may not show is not fetched either: a loaded one can reach the screen by other ways.
    if (MayShowNativeBanner()) compat.LoadNativeBanner(false);
    // The countdown is started by hand from OnShowFullSetupNative, so that it does not run out
    // while the interstitial still covers the ad.
    compat.FullscreenSettings.IsManualCountdown = true;
    compat.SetNativeBannerAutoCollapseTime(nativeBannerConfig->AutoCollapseTime);
    compat.SetNativeBannerTimeInterval(nativeBannerConfig->RefreshTimeInterval);

    auto& immersive = *nativeImmersiveController;
    immersive.MaxRetryCount = nativeImmersiveConfig->MaxRetryCount;
    immersive.RefreshInterval = nativeImmersiveConfig->RefreshInterval;
    immersive.SetAdUnitIds(nativeImmersiveConfig->ListNativeImmersiveAdUnitId);
    immersive.Load(0);
}

void API::ShowNativeBanner(bool isExpandNativeBanner, bool isCollapseButtonShow,
                           bool isAutoCollapseNativeBanner) {
    if (!CanShowBanner()) return;
    if (!nativeBannerConfig->CanShow) return ShowBanner();

    if (compatAdsManager->IsNativeBannerShowing()) HideBanner();
    compatAdsManager->SetCollapseButtonState(isCollapseButtonShow);
    // Written only for an expanded show. With isExpandNativeBanner false the argument is ignored
    // and the earlier setting stays.
    if (isExpandNativeBanner) compatAdsManager->BannerSettings.AutoCollapse = isAutoCollapseNativeBanner;
    compatAdsManager->ShowNativeBanner(isExpandNativeBanner);
}

void API::ExpandNativeBanner(bool isCollapseButtonShow) {
    if (!MayShowNativeBanner()) return;
    compatAdsManager->SetCollapseButtonState(isCollapseButtonShow);
    compatAdsManager->ExpandNativeBanner();
}

bool API::MayShowNativeBanner() const {
    return CanShowBanner() && nativeBannerConfig->CanShow;
}

void API::ShowNativeBannerExpanded() {
    Log::Info("ShowNativeBannerExpanded");
    if (!MayShowNativeBanner()) return;
    if (compatAdsManager->IsNativeBannerShowing()) return compatAdsManager->ExpandNativeBanner();
    compatAdsManager->ShowNativeBanner(true);
}

void API::CollapseNativeBanner() {
    Log::Info("CollapseNativeBanner");
    compatAdsManager->CollapseNativeBanner();
}

void API::HideNativeBanner() {
    compatAdsManager->HideNativeBanner();
    Log::Error("hideBanner");
}

bool API::HaveNativeFullShowing() const {
    return compatAdsManager && compatAdsManager->IsNativeFullscreenShowing();
}

// Turns 0 to 6 into the numbering that ListDayCanShow uses: 1 becomes 2, 6 becomes 7, and 0
// becomes 8, the last day. Anything outside the range gives 0.
int API::GetCustomDayOfWeek(int dayOfWeek) {
    if (dayOfWeek < 0 || dayOfWeek > 6) return 0;
    return dayOfWeek == 0 ? 8 : dayOfWeek + 1;
}

bool API::IsCanShowNativeFullScreen() const {
    if (!IsOpen() || !nativeAdFullConfig->CanShow) return false;
    // With CountShowBeforeInter at 3, counts of 1 and 2 are refused and 3 passes.
    if (currentCountInterShowNative < nativeAdFullConfig->CountShowBeforeInter) return false;
    const auto& days = nativeAdFullConfig->ListDayCanShow;
    // An empty list of days means that the ad does not open at all.
    return std::ranges::find(days, GetCustomDayOfWeek(Calendar::Now().DayOfWeek())) != days.end();
}

void API::OnShowFullDisplayed(bool success) {
    if (!success) return;
    // Counted before the check, so the interstitial now on the screen counts towards its own
    // native ad.
    currentCountInterShowNative = CountUp(currentCountInterShowNative);
    // The count goes back to 0 when the native ad really shows, not when it is asked for. After a
    // failed attempt it stays, and the next interstitial tries again.
    ShowNativeFullScreen([this] {
        currentCountInterShowNative = 0;
        compatAdsManager->OnNativeFullscreenShow = nullptr;
    });
}

void API::ShowNativeFullScreen(Callback<> successCallback) {
    if (!IsCanShowNativeFullScreen()) return;
    // Set before the show is requested so that the event finds its handler. It also replaces the
    // handler left by an attempt that never showed.
    compatAdsManager->OnNativeFullscreenShow = WhileAlive([this, successCallback] {
        successCallback();
        // The interstitial has gone already, so no close is coming to hand over to this ad.
        if (!AnyManager(&AdsManager::HaveInterShowing)) OnInterCloseCallBack(true);
    });
    // Whatever result comes in, the pause ends and the time scale returns to 1, so a failed ad
    // cannot leave the game frozen.
    compatAdsManager->ShowNativeFullScreen(kNativeFullScreenDelay, WhileAlive([this](bool) {
                                               nativeFullScreenPause.End();
                                               Time::SetScale(1);
                                           }));
}

void API::OnShowFullSetupNative(bool success) {
    if (success) compatAdsManager->StartNativeFullscreenCountdown();
}

void API::OnInterCloseCallBack(bool success) {
    // Even after a failed interstitial, the player must be able to close what opened behind it.
    OnShowFullSetupNative(success || HaveNativeFullShowing());
    PauseUnderNativeFullScreen();
}

void API::OnRewardCloseCallBack(bool /*success*/) {
    PauseUnderNativeFullScreen();
}

void API::PauseUnderNativeFullScreen() {
    // Begins only with the ad up, because the handlers that end this pause belong to that ad.
    // Begun without one, it would have nothing to end it.
    if (HaveNativeFullShowing()) nativeFullScreenPause.Begin();
}
