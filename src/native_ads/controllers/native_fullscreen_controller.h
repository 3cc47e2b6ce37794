#pragma once

#include "native_ads/controllers/retrying_ad_controller.h"
#include "native_ads/native_full.h"

// A full-screen ad on its own, with rotating ad units.
class NativeFullscreenController : public RetryingAdController<NativeFull> {
public:
    NativeFullscreenController() : RetryingAdController(Loads::OneAtATime, "Fullscreen is null") {}

    void Init(AdUnitIds adUnitIds) { _adUnitIds = std::move(adUnitIds); }
    // With no ad to show it only loads one. The callback waits for the next close (true) or failed show.
    void Show(Callback<bool> onClosed = nullptr);
    void StartCountdown();
    void Hide();
    // The ad, not this component.
    void Destroy();

    Callback<NativeFull&> OnAdLoaded;
    Callback<std::string> OnNativeAdLoadFailed;
    Callback<> OnAdShow;
    Callback<> OnAdHide;
    Callback<> OnAdClicked;
    Callback<> OnAdShowFailed;
    Callback<AdValue> OnAdPaid;

private:
    bool CheckIds() const override;
    void StartLoad(const AdLoadCallback<NativeFull>& done) override;
    void Adopt(const std::shared_ptr<NativeFull>& ad) override;
    void ReportLoadFailed(const std::string& text) override { OnNativeAdLoadFailed(text); }
    void EndShow(bool closed);
    std::shared_ptr<NativeFull> Addressed() const { return onScreen_ ? onScreen_ : _nativeFull; }

    std::shared_ptr<NativeFull> _nativeFull;
    AdUnitIds _adUnitIds;
    int _currentAdUnitId = 0;
    std::shared_ptr<NativeFull> onScreen_;  // kept and heard until its show ends, even once replaced
    OnceList<bool> onClosed_;
};
