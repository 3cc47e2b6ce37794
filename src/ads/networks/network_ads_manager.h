#pragma once

#include "ads/ads_manager.h"

// How a manager with a real network behind it takes a show request. The network only has to put its ad on
// the screen and pass its events on.
class NetworkAdsManager : public AdsManager {
public:
    void ShowAdsBanner(BannerPosition position, LocationTracking location,
                       const AdTracking& addingTracking = {}) override;
    void ShowAdsInterstitial(AdCallback callback, AdCallback displayedCallback, LocationTracking interPlaceID,
                             const AdTracking& addingTracking = {}, bool showWithInterval = true) override;
    void ShowAdsReward(AdCallback callback, AdCallback displayedCallBack, ButtonName buttonName) override;

protected:
    // The toast is posted when a rewarded ad is asked for and there is none.
    NetworkAdsManager(AdMediation mediation, const char* unavailableToast)
        : mediation_(mediation), unavailableToast_(unavailableToast) {}

    virtual void PresentBanner() = 0;
    virtual void PresentInterstitial() = 0;
    virtual void PresentRewarded() = 0;
    // How long the loading overlay shows before an interstitial.
    virtual float InterstitialDelay() const { return 0; }

    // Shows the banner that has just loaded if it is wanted, and hides it otherwise.
    void OnBannerLoaded(const std::string& adNetwork);

private:
    const AdMediation mediation_;
    const char* const unavailableToast_;
};
