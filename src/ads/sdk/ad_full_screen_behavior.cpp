#include "ads/sdk/ad_full_screen_behavior.h"

#include "ads/sdk/ad_manager.h"
#include "engine/audio/audio.h"
#include "engine/routine/time.h"
#include "remote/vantrel_logger.h"

namespace VantrelSDK::Runtime::Ad::Behaviors {
namespace {

bool IsNativeShowing() {
    return Managers::AdManager::I()->IsAdShowing(AdTypes::native_fullscreen);
}

}  // namespace

void AdFullScreenBehavior::OnShowSuccess() {
    AdBehavior::OnShowSuccess();
    OnClosedAction(true);
    // The caller may have answered by taking the ad down.
    if (!IsShowing) return;
    _frozen = Time::Freeze();
    _silent = Audio::Silence();
}

void AdFullScreenBehavior::OnShowFailed(const std::string& error) {
    AdBehavior::OnShowFailed(error);
    OnClosedAction(false);
}

void AdFullScreenBehavior::OnClosed() {
    const bool displayed = IsShowing;
    AdBehavior::OnClosed();
    Resume();
    // A network may close an ad without having reported its display.
    if (!displayed) OnClosedAction(false);
}

void AdFullScreenBehavior::OnDestroyed() {
    AdBehavior::OnDestroyed();
    Resume();
    // For a caller who is still waiting for the display.
    OnClosedAction(false);
}

void AdFullScreenBehavior::Resume() {
    _frozen.Release();
    _silent.Release();
}

InterstitialBehavior::InterstitialBehavior(const Records::AdsConfig& adsConfig,
                                           const Records::NativeFullScreenConfig& native)
    : AdFullScreenBehavior(adsConfig, RemoveAds::Last),
      NativeFullScreenConfig(native),
      ShowIntervalTime(static_cast<float>(native.nativeFullscreenAfterInterstitialIntervalTime)) {
    ShowInterval = adsConfig.interstitialInterval;
}

void InterstitialBehavior::OnShowStart() {
    AdBehavior::OnShowStart();
    if (!NativeFullScreenConfig.useNativeFullscreenAfterInterstitial) return;
    if (CurrentShowIntervalTime == 0) {
        Note(": Show Native Fullscreen after interstitial");
        // Whichever of the two is displayed first answers. Only the interstitial's own failure is a failure.
        Managers::AdManager::I()->ShowNativeFullscreen([answer = OnClosedAction](bool displayed) {
            if (displayed) answer(true);
        });
    }
    VantrelLogger::Log(fmt::format("Behavior {0}: Counting Native Fullscreen after interstitial {1}",
                                   ClassName(), CurrentShowIntervalTime));
    if (++CurrentShowIntervalTime > ShowIntervalTime) CurrentShowIntervalTime = 0;
}

// Here and on failure the caller is answered even under a native ad: if that ad was asked for with this
// interstitial it has answered already, and otherwise it never will.
void InterstitialBehavior::OnShowSuccess() {
    MarkShown();
    Note(IsNativeShowing() ? ": Ad show success and showing native fullscreen"
                           : ": Ad show success and invoke on closed action");
    OnClosedAction(true);
}

void InterstitialBehavior::OnShowFailed(const std::string& error) {
    Note(IsNativeShowing() ? ": Ad show failed and showing native fullscreen"
                           : ": Ad show failed and invoke on closed action");
    AdFullScreenBehavior::OnShowFailed(error);
}

void InterstitialBehavior::OnClosed() {
    AdFullScreenBehavior::OnClosed();
    // A pause that somebody else holds outlasts this.
    Time::SetScale(1);
    Audio::SetListenerVolume(1);
}

}  // namespace VantrelSDK::Runtime::Ad::Behaviors
