/*
 * Takes show requests in the same way for each network: it records who asked and why, checks
 * whether an ad is there, and then calls the network's Present method or the matching failure
 * path. A banner that is not loaded yet is remembered as wanted and appears when its load event
 * arrives. Full-screen ads are refused while another request is pending, and their callbacks are
 * stored before anything can fail.
 */
#include "ads/networks/network_ads_manager.h"

#include "ads/ad_reports.h"
#include "ads/api.h"
#include "player/play_mode.h"

namespace {

// A stored callback is what marks a request as pending, so a caller without one gets an idle one.
AdCallback OrIdle(AdCallback callback) {
    return callback ? callback : AdCallback([](bool) {});
}

}  // namespace

void NetworkAdsManager::ShowAdsBanner(BannerPosition position, LocationTracking location,
                                      const AdTracking& addingTracking) {
    if (!CanShowBanner()) return;
    // Read by OnBannerLoaded, so that a banner still loading appears as soon as it is there.
    isShowBannerOnLoaded = true;
    ReportAdState(AdFormatTracking::banner, AdState::RequestShow, mediation_);
    bannerDictTracking = addingTracking;
    mBannerPlaceID = location;

    if (position != mBannerPosition) {
        // The banner is made anew, and a load that was under way goes with the old one.
        mBannerPosition = position;
        bannerLoaded = false;
        EndBannerSeries();
        LoadBannerAd(position, true);
    } else if (bannerLoaded) {
        PresentBanner();
        SetBannerShowing(true);
    } else {
        LoadBannerAd(position);
    }
}

void NetworkAdsManager::OnBannerLoaded(const std::string& adNetwork) {
    BannerAdLoadedEvent(mediation_, adNetwork);
    // Whether banners may be shown is asked again, as this can have changed since the load began.
    if (CanShowBanner() && isShowBannerOnLoaded) return PresentBanner();
    HideAdsBanner();
}

void NetworkAdsManager::ShowAdsInterstitial(AdCallback callback, AdCallback displayedCallback,
                                            LocationTracking interPlaceID, const AdTracking& addingTracking,
                                            bool showWithInterval) {
    // Tested before any field is written, so a second request cannot replace the first one's
    // callbacks or tracking data.
    if (HasPendingRequest()) return Refuse(callback, displayedCallback);
    mInterstitialAdCallback = OrIdle(std::move(callback));
    mInterstitialAdDisplayedCallback = std::move(displayedCallback);
    mInterPlaceID = interPlaceID;
    interDictTracking = addingTracking;
    showInterWithInterval = showWithInterval;
    interstitialAdShowing = true;
    ReportAdState(AdFormatTracking::interstitial, AdState::RequestShow, mediation_);
    // The callbacks are already stored at this point, so the failure path can work with them.
    if (!IsInterAdReady(showWithInterval)) return FailInterstitial();

    const auto present = [this] {
        // The caller hears of the display just before the ad is put up, and the overlay is taken
        // down only afterwards.
        mInterstitialAdDisplayedCallback.CallOnce(true);
        PresentInterstitial();
        API::Instance()->ActiveLoading(false);
    };
    StartRoutine(API::Instance()->ShowLoadingTime(present, InterstitialDelay()));
}

void NetworkAdsManager::ShowAdsReward(AdCallback callback, AdCallback displayedCallBack,
                                      ButtonName buttonName) {
    if (HasPendingRequest()) return Refuse(callback, displayedCallBack);
    mRewardedAdCallback = OrIdle(std::move(callback));
    mRewardedAdDisplayedCallback = std::move(displayedCallBack);
    mRewardPlaceID = buttonName;
    // Cleared for each request, so a reward earned earlier does not count for this one.
    mHaveRewarded = false;
    rewardAdShowing = true;
    // Reported directly because the game mode and the button go with it.
    TrackingManagerCustom::TrackingAd(AdFormatTracking::rewarded, AdState::RequestShow, mediation_, 0,
                                      kNoAdNetwork, PlayMode::gameModeSelect, buttonName);
    if (!IsRewardAdReady()) {
        FailReward();
        return PostEvent(this, EventID::ShowToast, {unavailableToast_});
    }
    // Unlike an interstitial, a rewarded ad is presented at once, with no loading overlay. True
    // means that the display is starting; a failure to display arrives later as an event.
    mRewardedAdDisplayedCallback.CallOnce(true);
    PresentRewarded();
}
