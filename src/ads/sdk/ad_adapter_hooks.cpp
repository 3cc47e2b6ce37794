/*
 * Feeds a network's ad events to the format's behaviour, through the OnAd methods, and to the
 * manager singleton. Here a request, load, display, failure or close goes to both, while a click,
 * a payment or a reward goes to the manager alone. A behaviour step can run the caller's callback
 * or change time and sound before it returns, so the order of the two calls decides what the
 * manager's listeners find. A hook that starts the next load first lets the behaviour finish with
 * the old ad.
 */
#include "ads/sdk/ad_adapter.h"
#include "ads/sdk/ad_manager.h"

namespace VantrelSDK::Runtime::Ad::Base {
namespace {

using enum AdTypes;

// The manager must exist before the first hook runs, since the instance is dereferenced as it
// comes.
Managers::AdManager& Manager() {
    return *Managers::AdManager::Instance();
}

}  // namespace

void AdAdapter::OnBannerLoadRequest() {
    OnAdLoadStart(banner);
    Manager().OnBannerLoadRequest(*this, BannerPosition, "");
}

void AdAdapter::OnBannerShowRequest() {
    OnAdShowStart(banner);
    Manager().OnBannerShowRequest(*this, BannerPosition, "");
}

void AdAdapter::OnBannerLoaded(Text network) {
    OnAdLoadSuccess(banner);
    Manager().OnBannerLoaded(*this, BannerPosition, network);
}

// The failure is counted before the reload, so that CanLoadAd can take it into account: with the
// default limit of 3, the first and second failures in a row leave a retry and the third does not.
// The reload also precedes the report, so a load that starts at once is announced to the manager
// before this failure.
void AdAdapter::OnBannerLoadFailed(Text network, Text error) {
    OnAdLoadFailed(banner, error);
    LoadBanner(BannerPosition, UseCollapsibleBanner, false);
    Manager().OnBannerLoadFailed(*this, BannerPosition, network, error);
}

void AdAdapter::OnBannerShowFailed(Text network, Text error) {
    OnAdShowFailed(banner, error);
    // A failed show does not raise LoadRetryAttempt, so it uses up none of the load attempts.
    LoadBanner(BannerPosition, UseCollapsibleBanner, false);
    Manager().OnBannerShowFailed(*this, BannerPosition, network, error);
}

void AdAdapter::OnBannerImpression(Text network) {
    OnAdShowSuccess(banner);
    Manager().OnBannerShowed(*this, BannerPosition, network);
}

void AdAdapter::OnBannerClick(Text network) {
    Manager().OnBannerClick(*this, BannerPosition, network);
}

void AdAdapter::OnBannerPaid(double revenue, Text currency, Text adNetwork, Text adUnit) {
    // Currency and network change places on the way to the manager. Both are strings, so a mix-up
    // would still compile. The other paid hooks reorder them in the same way.
    Manager().OnBannerPaid(GetNetworkType(), banner, revenue, adNetwork, currency, adUnit);
}

void AdAdapter::OnInterstitialLoadRequest() {
    OnAdLoadStart(interstitial);
    Manager().OnInterstitialLoadRequest(*this);
}

void AdAdapter::OnInterstitialShowRequest(Callback<bool> onCloseAction, Text placementName) {
    // Set before the show starts, because InterstitialBehavior::OnShowStart may copy the action
    // into its request for a native full-screen ad. Set later, that copy would hold the previous
    // caller's action.
    SetClosedActionOf(interstitial, std::move(onCloseAction));
    OnAdShowStart(interstitial);
    Manager().OnInterstitialShowRequest(*this, placementName);
}

void AdAdapter::OnInterstitialLoaded(Text network) {
    // The manager hears while the behaviour is not yet marked as loaded; listeners of
    // OnInterstitialLoadedEvent run last and find it marked.
    Manager().OnInterstitialLoaded(*this, network);
    OnAdLoadSuccess(interstitial);
    OnInterstitialLoadedEvent.Emit();
}

void AdAdapter::OnInterstitialLoadFailed(Text network, Text error) {
    OnAdLoadFailed(interstitial, error);
    Manager().OnInterstitialLoadFailed(*this, network, error);
    LoadInterstitial(true);
}

void AdAdapter::OnInterstitialShowed(Text network, Text /*placementName*/) {
    OnAdShowSuccess(interstitial);
    Manager().OnInterstitialShowed(*this, network, "", "none");
}

void AdAdapter::OnInterstitialShowFailed(Text network, Text error, bool preloadNextAd, Text placementName) {
    OnAdShowFailed(interstitial, error);
    Manager().OnInterstitialShowFailed(*this, network, error, placementName);
    if (preloadNextAd) LoadInterstitial(true);
}

void AdAdapter::OnInterstitialClick(Text network, Text /*placementName*/) {
    Manager().OnInterstitialClick(*this, network, "");
}

void AdAdapter::OnInterstitialClosed(Text network, bool preloadNextAd, Text /*placementName*/) {
    // The behaviour's close puts time scale and volume back to 1 before the manager is told. It
    // must also precede the preload, or its Close state would overwrite the new RequestLoad.
    OnAdClosed(interstitial);
    Manager().OnInterstitialClosed(*this, network, "");
    if (preloadNextAd) LoadInterstitial(true);
}

void AdAdapter::OnInterstitialPaid(double revenue, Text currency, Text adNetwork, Text adUnit) {
    Manager().OnInterstitialPaid(GetNetworkType(), interstitial, revenue, adNetwork, currency, adUnit);
}

void AdAdapter::OnRewardedVideoLoadRequest() {
    OnAdLoadStart(rewarded);
    Manager().OnRewardedVideoLoadRequest(*this);
}

void AdAdapter::OnRewardedVideoShowRequest(Callback<bool> callback, Text placementName) {
    OnAdShowStart(rewarded);
    // The action may follow the start here, because the rewarded behaviour's OnShowStart does not
    // read it.
    SetOnClosedAction(std::move(callback));
    Manager().OnRewardedVideoShowRequest(*this, placementName);
}

void AdAdapter::OnRewardedVideoLoaded(Text network) {
    Manager().OnRewardedVideoLoaded(*this, network);
    OnAdLoadSuccess(rewarded);
}

void AdAdapter::OnRewardedVideoLoadFailed(Text network, Text error) {
    Manager().OnRewardedVideoLoadFailed(*this, network, error);
    OnAdLoadFailed(rewarded, error);
    LoadRewardedVideo();
}

void AdAdapter::OnRewardedVideoImpression(Text network, Text placementName) {
    OnAdShowSuccess(rewarded);
    Manager().OnRewardedVideoOpened(*this, network, placementName);
}

void AdAdapter::OnRewardedVideoShowFailed(Text network, Text error, Text placementName) {
    Manager().OnRewardedVideoShowFailed(*this, network, error, placementName);
    OnAdShowFailed(rewarded, error);
    LoadRewardedVideo();
}

void AdAdapter::OnRewardedVideoClosed(Text network, Text placementName) {
    // The manager is told while the behaviour still counts as showing and its holds on time and
    // sound last; OnAdClosed then ends both, and the reload comes last.
    Manager().OnRewardedVideoClosed(*this, network, placementName);
    OnAdClosed(rewarded);
    LoadRewardedVideo();
}

// Leaves the show request's callback alone. That one is answered at display, so it cannot tell
// whether a reward was earned.
void AdAdapter::OnRewarded(Text network, Text placementName) {
    Manager().OnRewarded(*this, network, placementName);
}

void AdAdapter::OnRewardedVideoClick(Text network, Text placementName) {
    Manager().OnRewardedVideoClick(*this, network, placementName);
}

void AdAdapter::OnRewardedVideoPaid(double revenue, Text currency, Text adNetwork, Text adUnit) {
    Manager().OnRewardedVideoPaid(GetNetworkType(), rewarded, revenue, adNetwork, currency, adUnit);
}

void AdAdapter::OnAppOpenAdLoadRequest() {
    OnAdLoadStart(app_open);
    Manager().OnAppOpenLoadRequest(*this, "");
}

void AdAdapter::OnAppOpenAdShowRequest() {
    OnAdShowStart(app_open);
    Manager().OnAppOpenShowRequest(*this, "");
}

void AdAdapter::OnAppOpenAdLoaded() {
    OnAdLoadSuccess(app_open);
    Manager().OnAppOpenLoaded(*this, "");
}

// Starts no reload, unlike the banner, interstitial and rewarded hooks, so another attempt has to
// be requested separately.
void AdAdapter::OnAppOpenAdLoadFailed(Text error) {
    OnAdLoadFailed(app_open, error);
    Manager().OnAppOpenLoadFailed(*this, "", error);
}

void AdAdapter::OnAppOpenShowed() {
    OnAdShowSuccess(app_open);
    Manager().OnAppOpenShowed(*this, "");
}

void AdAdapter::OnAppOpenShowFailed(Text error) {
    OnAdShowFailed(app_open, error);
    Manager().OnAppOpenShowFailed(*this, "", error);
}

void AdAdapter::OnAppOpenClosed() {
    OnAdClosed(app_open);
    Manager().OnAppOpenClosed(*this, "");
}

void AdAdapter::OnAppOpenAdClick() {
    Manager().OnAppOpenClick(*this, "");
}

void AdAdapter::OnAppOpenAdPaid(double revenue, Text currency, Text adNetwork, Text adUnit) {
    Manager().OnAppOpenPaid(GetNetworkType(), app_open, revenue, adNetwork, currency, adUnit);
}

void AdAdapter::OnNativeBannerLoadRequest() {
    OnAdLoadStart(native_banner);
    Manager().OnNativeBannerLoadRequest(*this, "");
}

void AdAdapter::OnNativeBannerShowRequest() {
    OnAdShowStart(native_banner);
    Manager().OnNativeBannerShowRequest(*this, "");
}

void AdAdapter::OnNativeBannerShowed() {
    // This also restarts the behaviour's refresh clock; the manager's step below hides the
    // ordinary banner.
    OnAdShowSuccess(native_banner);
    Manager().OnNativeBannerShowed(*this, "");
}

void AdAdapter::OnNativeBannerClosed() {
    OnAdClosed(native_banner);
    Manager().OnNativeBannerClosed(*this, "");
}

void AdAdapter::OnNativeBannerClick() {
    Manager().OnNativeBannerClick(*this, "");
}

void AdAdapter::OnNativeBannerPaid(double revenue, Text currency, Text adNetwork, Text adUnit) {
    Manager().OnNativeBannerPaid(GetNetworkType(), native_banner, revenue, adNetwork, currency, adUnit);
}

void AdAdapter::OnNativeFullscreenAdLoadRequest() {
    OnAdLoadStart(native_fullscreen);
    Manager().OnNativeFullscreenAdLoadRequest(*this);
}

void AdAdapter::OnNativeFullscreenAdShowRequest(Callback<bool> onCloseAction) {
    SetClosedActionOf(native_fullscreen, std::move(onCloseAction));
    OnAdShowStart(native_fullscreen);
    Manager().OnNativeFullscreenAdShowRequest(*this);
}

void AdAdapter::OnNativeFullscreenAdLoaded() {
    OnAdLoadSuccess(native_fullscreen);
    Manager().OnNativeFullscreenAdLoaded(*this);
}

void AdAdapter::OnNativeFullscreenAdLoadFailed(Text err) {
    OnAdLoadFailed(native_fullscreen, err);
    Manager().OnNativeFullscreenAdLoadFailed(*this, err);
    // A failed load brings no close, so without this the listeners would go on waiting.
    ReleaseNativeFullscreenWaiters(false);
}

void AdAdapter::OnNativeFullscreenAdOpened() {
    OnAdShowSuccess(native_fullscreen);
    Manager().OnNativeFullscreenAdOpened(*this);
}

// An override has to call this version to release the waiters, since that method is private to the
// base. They hear last, when the behaviour has already resumed the game.
void AdAdapter::OnNativeFullscreenAdClosed() {
    OnAdClosed(native_fullscreen);
    Manager().OnNativeFullscreenAdClosed(*this);
    ReleaseNativeFullscreenWaiters(true);
}

void AdAdapter::OnNativeFullscreenAdClick() {
    Manager().OnNativeFullscreenAdClick(*this);
}

void AdAdapter::OnNativeFullscreenAdPaid(double revenue, Text currency, Text adNetwork, Text adUnit) {
    Manager().OnNativeFullscreenAdPaid(GetNetworkType(), native_fullscreen, revenue, adNetwork, currency,
                                       adUnit);
}

// The old signal lives on as a temporary until Emit returns, so its listeners are still called
// although the member is already empty.
void AdAdapter::ReleaseNativeFullscreenWaiters(bool closed) {
    // Emptied first, so that a listener can wait for the next ad.
    std::exchange(OnNativeFullscreenCloseOnceEvent, {}).Emit(closed);
}

}  // namespace VantrelSDK::Runtime::Ad::Base
