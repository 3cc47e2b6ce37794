/*
 * Runs the banner's refresh and collapse checks each frame, and holds what the banner and the
 * full-screen ad share: the retry routine and the test for high-floor ids.
 */
#include "native_ads/controllers/compat_ads_manager.h"

#include "engine/platform/device.h"
#include "engine/platform/log.h"

// The banner is in compat_ads_banner.cpp, the full-screen ad in compat_ads_fullscreen.cpp.

void CompatAdsManager::OnStart() {
    NativeMobileAds::RaiseAdEventsOnMainThread = true;
}

void CompatAdsManager::OnUpdate() {
    CheckRefreshNativeBanner();
    CheckAutoCollapse();
}

void CompatAdsManager::OnPause(bool paused) {
    // After a pause the collapse countdown starts over in full.
    if (!paused) ResetAutoCollapseTimer();
}

void CompatAdsManager::OnPurchaseRemoveAds() {
    HideNativeBanner();
    IsRemoveAdPurchased = true;
    _onNativeBannerLoadedOnceEvent.Clear();
}

void CompatAdsManager::StartRetry(Routine retry, bool stopHeld) {
    if (stopHeld && !_currentRetryRoutine.empty()) StopRoutine(_currentRetryRoutine);
    // The number gives each retry its own name, Retry1 and then Retry2, so starting one need not
    // disturb another that is still waiting.
    _currentRetryRoutine = "Retry" + std::to_string(++retriesStarted_);
    StartRoutine(_currentRetryRoutine, std::move(retry));
}

bool CompatAdsManager::IsEditor() {
    return Device::IsEditor();
}

bool CompatAdsManager::MayUseHighFloor(bool alreadyLoaded, const char* adName, const AdUnitIds& ids) {
    if (alreadyLoaded) {
        Log::Error("Hight floor adUnitId cannot be used because {} has already been loaded.", adName);
    } else if (ids.size() < 2) {
        Log::Error("Hight floor adUnitId needs at least 2 ad ids.");
    }
    return !alreadyLoaded && ids.size() >= 2;
}
