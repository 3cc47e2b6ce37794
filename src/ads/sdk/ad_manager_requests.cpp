/*
 * Routes show, load, hide and destroy requests to an ad adapter or, in the editor, to EditorAds.
 * AdapterFor remembers its choice for a format, so a load and the show that follows reach the same
 * adapter; a named network is looked up with GetAdapter instead. Interstitials and native
 * fullscreen ads test for purchased removal first, then for an adapter, then for the editor, and
 * the callback goes to whichever side shows the ad. Hiding and destroying skip the purchase test,
 * so an ad that was up when the purchase came can still be taken down.
 */
#include "ads/sdk/ad_manager.h"
#include "ads/sdk/editor_ads.h"
#include "remote/vantrel_logger.h"

namespace VantrelSDK::Runtime::Ad::Managers {
namespace {

using Base::AdAdapter;

// Two seconds, handed to the adapter with each native fullscreen show; EditorAds is not given it.
constexpr std::int64_t kNativeFullscreenDelayMs = 2000;

// Callers test IsEditor() first, so outside the editor the instance is never asked for here.
EditorAds& Overlay() {
    return *EditorAds::Instance();
}

void ShowInterstitialOf(AdAdapter* adapter, Callback<bool> answer) {
    // The null test stands before the editor test because EditorAds is told the adapter's network:
    // even in the editor, a format that no adapter supports is answered with false and shows
    // nothing.
    if (!adapter) return answer(false);
    if (AdManager::IsEditor()) return Overlay().ShowInterstitial(adapter->GetNetworkType(), answer);
    adapter->ShowInterstitial(answer, false);
}

void ShowRewardedOf(AdAdapter* adapter, Callback<bool> answer) {
    if (!adapter) return answer(false);
    if (AdManager::IsEditor()) return Overlay().ShowRewarded(adapter->GetNetworkType(), answer);
    adapter->ShowRewardedVideo(answer);
}

void DestroyBannerOf(AdAdapter* adapter) {
    // The adapter is not used in the editor, so a null one still lets the overlay's banner be
    // hidden.
    if (AdManager::IsEditor()) return Overlay().HideBanner();
    if (adapter) adapter->DestroyBanner(AdPosition::Bottom);
}

void DestroyInterstitialOf(AdAdapter* adapter) {
    if (AdManager::IsEditor()) return Overlay().Hide();
    if (adapter) adapter->DestroyInterstitial();
}

}  // namespace

void AdManager::ShowBanner(AdPosition position, bool isCollapsible) {
    if (IsAdsRemovePurchased) return;
    AdAdapter* adapter = AdapterFor(banner);
    if (!adapter) return;
    VantrelLogger::LogColor("green", fmt::format("Show banner {0}", EnumName(adapter->GetNetworkType())));
    if (IsEditor()) return Overlay().ShowBanner(adapter->GetNetworkType(), position, isCollapsible);
    adapter->ShowBanner(position, isCollapsible, "");
}

// GetAdapter runs only outside the editor and while ads are not removed, so only then does a
// network without an adapter throw here. placementName has no effect.
void AdManager::ShowBanner(AdNetworkType adNetworkType, AdPosition position, bool isCollapsible,
                           Text /*placementName*/) {
    if (IsEditor()) return Overlay().ShowBanner(adNetworkType, position, isCollapsible);
    if (IsAdsRemovePurchased) return;
    _adapterManager.GetAdapter(adNetworkType).ShowBanner(position, isCollapsible, "");
}

void AdManager::HideBanner(AdPosition /*position*/) {
    if (IsEditor()) return Overlay().HideBanner();
    // Goes to every adapter rather than the remembered one, because the overload that names a
    // network can have put a banner up elsewhere. IsAdShowed catches an adapter that has a banner
    // up without listing the format as supported.
    _adapterManager.TraverseAllAdapters([](AdAdapter& adapter) {
        if (adapter.IsSupported(banner) || adapter.IsAdShowed(banner)) adapter.HideBanner(AdPosition::Bottom);
    });
}

void AdManager::HideBanner(AdNetworkType adNetworkType, AdPosition position) {
    if (IsEditor()) Overlay().HideBanner();
    _adapterManager.GetAdapter(adNetworkType).HideBanner(position);
}

void AdManager::DestroyBanner() {
    DestroyBannerOf(AdapterFor(banner));
}

void AdManager::DestroyBanner(AdNetworkType adNetworkType) {
    // The lookup comes before the editor test, so a network without an adapter throws in the
    // editor too.
    DestroyBannerOf(&_adapterManager.GetAdapter(adNetworkType));
}

void AdManager::LoadInterstitial(bool preloadNextAd) {
    if (IsAdsRemovePurchased || IsEditor()) return;
    if (AdAdapter* adapter = AdapterFor(interstitial)) adapter->LoadInterstitial(preloadNextAd);
}

void AdManager::ShowInterstitial(Text location, bool immediatelyShow) {
    ShowInterstitial(Callback<bool>(), location, immediatelyShow);
}

void AdManager::ShowInterstitial(Callback<bool> onClosedAction, Text /*location*/, bool /*immediatelyShow*/) {
    if (IsAdsRemovePurchased) return onClosedAction(true);
    ShowInterstitialOf(AdapterFor(interstitial), onClosedAction);
}

void AdManager::ShowInterstitial(AdNetworkType adNetworkType, Text location, bool immediatelyShow) {
    ShowInterstitial(adNetworkType, Callback<bool>(), location, immediatelyShow);
}

void AdManager::ShowInterstitial(AdNetworkType adNetworkType, Callback<bool> onClosedAction,
                                 Text /*location*/, bool /*immediatelyShow*/) {
    // Answered before the lookup: once ads are removed, a network without an adapter gets true
    // instead of an exception.
    if (IsAdsRemovePurchased) return onClosedAction(true);
    ShowInterstitialOf(&_adapterManager.GetAdapter(adNetworkType), onClosedAction);
}

void AdManager::DestroyInterstitial() {
    DestroyInterstitialOf(AdapterFor(interstitial));
}

void AdManager::DestroyInterstitial(AdNetworkType adNetworkType) {
    DestroyInterstitialOf(&_adapterManager.GetAdapter(adNetworkType));
}

AdAdapter* AdManager::NativeBannerAdapter() {
    AdAdapter* adapter = AdapterFor(native_banner);
    if (!adapter) VantrelLogger::LogError("No Native Banner adapter");
    return adapter;
}

void AdManager::LoadNativeBanner() {
    if (IsAdsRemovePurchased) return;
    if (AdAdapter* adapter = AdapterFor(native_banner)) adapter->LoadNativeBanner();
}

void AdManager::ShowNativeBanner(bool isExpandNativeBanner, bool isCollapseButtonShow,
                                 bool isAutoCollapseNativeBanner) {
    if (IsAdsRemovePurchased) return;
    AdAdapter* adapter = NativeBannerAdapter();
    // There is no callback, so the event carries the failure. Removed ads return above without
    // raising it.
    if (!adapter) return OnNativeBannerShowFailedEvent.Emit();
    adapter->ShowNativeBanner(isExpandNativeBanner, isCollapseButtonShow, isAutoCollapseNativeBanner);
}

void AdManager::CollapseNativeBanner() {
    if (IsAdsRemovePurchased) return;
    if (AdAdapter* adapter = NativeBannerAdapter()) adapter->CollapseNativeBanner();
}

void AdManager::ExpandNativeBanner() {
    if (IsAdsRemovePurchased) return;
    if (AdAdapter* adapter = NativeBannerAdapter()) adapter->ExpandNativeBanner();
}

void AdManager::HideNativeBanner() {
    _adapterManager.TraverseAllAdapters([](AdAdapter& adapter) {
        if (adapter.IsSupported(native_banner)) adapter.HideNativeBanner();
    });
}

void AdManager::ShowAppOpen() {
    // Searches afresh by readiness and neither reads nor sets the remembered choice, since
    // readiness can change between calls. If the primary supports app-open ads but has none ready
    // and a secondary has, the secondary shows its ad; if none is ready, nothing happens.
    AdAdapter* ready = _adapterManager.FindAdapter(
        [](AdAdapter& adapter) { return adapter.IsSupported(app_open) && adapter.IsAdReady(app_open); });
    if (ready) ready->ShowOpenAd();
}

void AdManager::ShowNativeFullscreen(Callback<bool> onCloseAction) {
    if (IsAdsRemovePurchased) return onCloseAction(true);
    AdAdapter* adapter = AdapterFor(native_fullscreen);
    if (!adapter) return onCloseAction(false);
    if (IsEditor()) return Overlay().ShowNativeFullscreen(adapter->GetNetworkType(), onCloseAction);
    adapter->ShowNativeFullscreen(onCloseAction, kNativeFullscreenDelayMs);
}

void AdManager::HideNativeFullscreen() {
    if (IsEditor()) return Overlay().Hide();
    if (AdAdapter* adapter = AdapterFor(native_fullscreen)) adapter->HideNativeFullscreen();
}

void AdManager::ShowRewarded(Callback<bool> onResponse, Text /*location*/) {
    ShowRewardedOf(AdapterFor(rewarded), onResponse);
}

void AdManager::ShowRewarded(AdNetworkType adNetworkType, Callback<bool> onResponse, Text /*location*/) {
    ShowRewardedOf(&_adapterManager.GetAdapter(adNetworkType), onResponse);
}

void AdManager::LoadReward() {
    if (IsEditor()) return;
    if (AdAdapter* adapter = AdapterFor(rewarded)) adapter->LoadRewardedVideo();
}

void AdManager::LoadReward(AdNetworkType adNetworkType) {
    // The editor test comes first here, so a network without an adapter throws only outside the
    // editor.
    if (!IsEditor()) _adapterManager.GetAdapter(adNetworkType).LoadRewardedVideo();
}

}  // namespace VantrelSDK::Runtime::Ad::Managers
