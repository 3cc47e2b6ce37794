/*
 * Stands in for real ads with placeholder strips and one timed full-screen panel. Banner and
 * native banner requests go to their own strips, while interstitial, native full-screen, rewarded
 * and app open requests all pass through ShowFullScreen into the same panel, so they can't
 * overlap. The network type only ends up in log lines and in the panel's title. Creation and each
 * update refit the overlay to the window's orientation.
 */
#include "ads/sdk/editor_ads.h"

#include "engine/platform/screen.h"
#include "remote/vantrel_logger.h"

namespace VantrelSDK::Runtime::Ad {

void EditorAds::OnCreate() {
    SingletonComponent::OnCreate();
    MatchOrientation();
}

void EditorAds::MatchOrientation() {
    // This runs on each update, so the lookup is repeated only until a scaler has been found.
    if (!OverlayScaler) OverlayScaler = GetObject().Get<CanvasScaler>();
    if (!OverlayScaler) return;
    const Vec2 window = Screen::WindowSize();
    // The comparison is strict: a 1280 by 720 window gets the landscape reference of 1920 by 1080,
    // while 720 by 1280 and a square window both get 1080 by 1920.
    OverlayScaler->referenceResolution = window.x > window.y ? Vec2{1920, 1080} : Vec2{1080, 1920};
}

void EditorAds::ShowBanner(AdNetworkType adNetworkType, AdPosition position, bool isCollapsible,
                           const std::string& /*placementName*/) {
    VantrelLogger::Log(
        fmt::format("ADS: Show banner {0} - {1}", EnumName(adNetworkType), EnumName(position)));
    // The strip uses the flag to choose which look to place and the format to choose which to
    // switch on, so both have to come from the same value.
    const AdTypes format = isCollapsible ? AdTypes::collapsible : AdTypes::banner;
    if (Banner) Banner->ShowBanner(adNetworkType, format, isCollapsible, position);
}

void EditorAds::HideBanner() {
    VantrelLogger::Log("ADS: Hide banner");
    if (Banner) Banner->HideBanner();
}

void EditorAds::DestroyBanner() {
    VantrelLogger::Log("ADS: Destroy banner");
    if (Banner) Banner->HideBanner();
}

void EditorAds::ShowNativeBanner(AdPosition position, bool isExpand) {
    if (NativeBanner) NativeBanner->ShowBanner(AdTypes::native_banner, position, isExpand);
}

void EditorAds::HideNativeBanner() {
    if (NativeBanner) NativeBanner->HideBanner();
}

void EditorAds::ShowInterstitial(AdNetworkType adNetworkType, Callback<bool> callback) {
    VantrelLogger::Log(fmt::format("ADS: Show interstitial {0}", EnumName(adNetworkType)));
    ShowFullScreen(adNetworkType, AdTypes::interstitial, InterstitialTime, callback);
}

void EditorAds::ShowNativeFullscreen(AdNetworkType adNetworkType, Callback<bool> callback) {
    VantrelLogger::Log(fmt::format("ADS: Show native fullscreen {0}", EnumName(adNetworkType)));
    ShowFullScreen(adNetworkType, AdTypes::native_fullscreen, NativeFullscreenTime, callback);
}

void EditorAds::ShowRewarded(AdNetworkType adNetworkType, Callback<bool> onResponse) {
    VantrelLogger::Log(fmt::format("ADS: Show rewarded {0}", EnumName(adNetworkType)));
    ShowFullScreen(adNetworkType, AdTypes::rewarded, RewardTime, onResponse);
}

void EditorAds::ShowAppOpen(AdNetworkType adNetworkType) {
    VantrelLogger::Log(fmt::format("ADS: Show app open {0}", EnumName(adNetworkType)));
    ShowFullScreen(adNetworkType, AdTypes::app_open, AppOpenTime, nullptr);
}

void EditorAds::ShowFullScreen(AdNetworkType adNetworkType, AdTypes format, int seconds,
                               Callback<bool> answer) {
    if (IsSkipAds || !FullScreen) return answer(true);
    // The panel's callback also carries a reward, which is dropped here. The answer is captured by
    // copy because the panel calls it when the ad closes, after this method has returned.
    const auto onClosed = [answer](bool result, const Types::QorbReward*) { answer(result); };
    FullScreen->Init(adNetworkType, format, onClosed, seconds);
}

void EditorAds::Hide() {
    VantrelLogger::Log("ADS: Hide interstitial");
    if (FullScreen) FullScreen->Hide();
}

void EditorAds::HideNativeFullscreen() {
    VantrelLogger::Log("ADS: Hide native fullscreen");
    if (FullScreen) FullScreen->Hide();
}

}  // namespace VantrelSDK::Runtime::Ad
