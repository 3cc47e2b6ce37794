#pragma once

#include "native_ads/controllers/retrying_ad_controller.h"
#include "native_ads/native_banner.h"

namespace VSDK::Mediation::NativeAds::Controllers {

// A banner on its own, with rotating ad units. It addresses whichever banner arrived last.
class NativeBannerController : public RetryingAdController<NativeBanner> {
public:
    NativeBannerController() : RetryingAdController(Loads::SideBySide, "Banner is null") {}

    void Init(NativeBannerOption options, AdUnitIds adUnitIds);
    void SetAdUnitIds(AdUnitIds adUnitIds) { _adUnitIds = std::move(adUnitIds); }
    void Show(bool isExpanded);
    void Show();
    void Hide();
    void SetExpanded(bool isExpanded);

    Callback<NativeBanner&> OnNativeBannerLoaded;
    Callback<std::string> OnNativeBannerLoadFailed;
    // Nothing calls these four: listen to the loaded banner itself.
    Callback<> OnNativeBannerShow;
    Callback<> OnNativeBannerHide;
    Callback<> OnNativeBannerClicked;
    Callback<AdValue> OnNativeBannerPaid;

private:
    bool CheckIds() const override;
    void StartLoad(const AdLoadCallback<NativeBanner>& done) override;
    void Adopt(const std::shared_ptr<NativeBanner>& ad) override;
    void ReportLoadFailed(const std::string& text) override { OnNativeBannerLoadFailed(text); }

    std::shared_ptr<NativeBanner> _nativeBanner;
    AdUnitIds _adUnitIds;
    int _currentAdUnitId = 0;
    NativeBannerOption _options;
};

}  // namespace VSDK::Mediation::NativeAds::Controllers
