#pragma once

#include <string>

#include "ads/sdk/editor_ads_banner.h"
#include "ads/sdk/editor_ads_full_screen.h"
#include "engine/ui/canvas.h"
#include "remote/sdk_singleton.h"

namespace VantrelSDK::Runtime::Ad {

// What the SDK's ad layer shows in the editor in place of ads. Its parts come from the template "EditorAds";
// without them it shows nothing and answers at once. Its answer is true, unless an ad is showing already.
class EditorAds : public Singleton::SingletonComponent<EditorAds> {
public:
    // Answers every request at once.
    bool IsSkipAds = false;
    Ref<EditorAdsFullScreen> FullScreen;
    Ref<EditorAdsBanner> Banner;
    Ref<EditorAdsNativeBanner> NativeBanner;
    Ref<CanvasScaler> OverlayScaler;
    // The countdowns, in seconds.
    int InterstitialTime = 1;
    int RewardTime = 2;
    int AppOpenTime = 1;
    int NativeFullscreenTime = 1;

    void ShowBanner(AdNetworkType adNetworkType, AdPosition position, bool isCollapsible,
                    const std::string& placementName = "");
    void HideBanner();
    void DestroyBanner();
    void ShowNativeBanner(AdPosition position, bool isExpand);
    void HideNativeBanner();

    void ShowInterstitial(AdNetworkType adNetworkType, Callback<bool> callback);
    void ShowNativeFullscreen(AdNetworkType adNetworkType, Callback<bool> callback);
    void ShowRewarded(AdNetworkType adNetworkType, Callback<bool> onResponse);
    void ShowAppOpen(AdNetworkType adNetworkType);
    // Both close whichever full-screen ad is showing.
    void Hide();
    void HideNativeFullscreen();

    void OnCreate() override;
    void OnUpdate() override { MatchOrientation(); }

private:
    void ShowFullScreen(AdNetworkType adNetworkType, AdTypes format, int seconds, Callback<bool> answer);
    void MatchOrientation();
};

}  // namespace VantrelSDK::Runtime::Ad
