/*
 * Declares a component that keeps one banner loaded from a pair of ad unit ids, on top of the
 * retry loop in RetryingAdController. Callers use Init, then Load or Show; the base calls the
 * private overrides to check the ids, start a load, store its result and report the final failure.
 */
#pragma once

#include "native_ads/controllers/retrying_ad_controller.h"
#include "native_ads/native_multi_id_banner.h"

namespace VSDK::Extensions::NativeAds::Controllers {

// A two-id banner on its own.
class NativeMultiIdBannerController : public RetryingAdController<NativeMultiIdBanner> {
public:
    // OneAtATime makes Load return at once while another load runs. The text is what
    // OnNativeAdLoadFailed receives when the failure is of the kind NoAd.
    NativeMultiIdBannerController() : RetryingAdController(Loads::OneAtATime, "Banner is null") {}

    void Init(NativeMultiIdBannerConfig config, std::string adUnitId1, std::string adUnitId2);
    // Read when a banner is adopted, so set it before the load finishes. A banner already stored
    // keeps its state.
    void UseMultipleExpanded(bool isUse) { _useMultipleExpanded = isUse; }
    void Show();
    void Hide();
    // The banner, not this component.
    void Destroy();

    float RefreshInterval = 20;

    Callback<NativeMultiIdBanner&> OnAdLoaded;
    // Called after the last retry. With MaxRetries at 3 that is the fourth failed attempt, after
    // waits of 1 + 3 + 5 = 9 seconds.
    Callback<std::string> OnNativeAdLoadFailed;
    // Nothing calls these five: listen to the loaded banner itself.
    Callback<> OnAdShow;
    Callback<> OnAdHide;
    Callback<> OnAdClicked;
    Callback<> OnAdShowFailed;
    Callback<AdValue> OnAdPaid;

private:
    bool CheckIds() const override;
    void StartLoad(const AdLoadCallback<NativeMultiIdBanner>& done) override;
    void Adopt(const std::shared_ptr<NativeMultiIdBanner>& ad) override;
    void ReportLoadFailed(const std::string& text) override { OnNativeAdLoadFailed(text); }

    std::shared_ptr<NativeMultiIdBanner> _nativeMultiIdBanner;
    NativeMultiIdBannerConfig _config;
    std::string _adUnitId1;
    std::string _adUnitId2;
    bool _useMultipleExpanded = false;
};

}  // namespace VSDK::Extensions::NativeAds::Controllers
