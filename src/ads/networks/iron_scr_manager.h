/*
 * Declares the LevelPlay side of the ad system: NetworkAdsManager takes the show requests, and
 * this class supplies loading, readiness and the calls that put an ad on the screen. The ad
 * objects come into being only after the SDK reports success, so methods that can run earlier have
 * to check the flag or the pointer first. SDK events return through Forward or a small handler to
 * the shared AdsManager events.
 */
#pragma once

#include "ads/networks/network_ads_manager.h"
#include "services/level_play_service.h"

// LevelPlay's banner, interstitial and rewarded ads. It starts only as the facade's main manager.
class IronScrManager : public NetworkAdsManager {
public:
    // Receives the outcome of the ad quality start, which is separate from that of the ads, and
    // only logs it.
    class AdQualitySdkInit final : public AdQualityInitCallback {
    public:
        void adQualitySdkInitSuccess() override;
        void adQualitySdkInitFailed(AdQualityInitError adQualitySdkInitError,
                                    const std::string& errorMessage) override;
    };

    IronScrManager() : NetworkAdsManager(kMediation, "Video Ads are unavailable at the moment") {}

    // The settings asset replaces those that it has.
    std::string bannerAdUnitId;
    std::string bannerMRECAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardAdUnitId;
    std::string mtgAppId;
    std::string mtgAppKey;

    void Init() override;
    void HideAdsBanner() override;
    bool IsInterAdReady(bool withInterval = true) const override;
    bool IsRewardAdReady() const override;

    // Any position other than Top gives the bottom centre.
    static LevelPlayBannerAd::Position GetBannerPosition(BannerPosition position);
    // The second contains the first, in any letter case.
    static bool IsAdFormat(std::string_view adFormat1, std::string_view adFormat2);

    // The SDK is told of both pausing and resuming.
    void OnPause(bool paused) override;

protected:
    void LoadBannerAdInit(BannerPosition position, bool isRenew = false) override;
    void LoadInterstitialInit() override;
    void LoadRewardAdInit() override;
    void PresentBanner() override { bannerAd->ShowAd(); }
    // ShowAdsInterstitial gets here only after IsInterAdReady has held, so the object exists.
    void PresentInterstitial() override { interstitialAd->ShowAd(); }
    void PresentRewarded() override { rewardedAd->ShowAd(); }
    float InterstitialDelay() const override;

private:
    static constexpr AdMediation kMediation = AdMediation::ironSource;
    using EventOperation = void (AdsManager::*)(AdMediation, const std::string&);

    // Starts the SDK as well, once the wait for the id is over.
    void SetUserId() { StartRoutine("WaitSetUserId", WaitSetUserId()); }
    Routine WaitSetUserId();
    void SdkInitializationCompletedEvent();
    void SdkInitializationFailedEvent(const std::string& error);
    void AddCallBack();
    Routine WaitLoadBanner();
    void InitLoadBanner();
    // Passes the event on with its ad's network.
    void Forward(Signal<const LevelPlayAdInfo&>& event, EventOperation operation);

    void InterstitialAdLoadFailedEvent(const std::string& error);
    void InterstitialAdShowFailedEvent(const std::string& error, const std::string& adNetwork);
    void InterstitialOnAdClickedEvent(const LevelPlayAdInfo& info);

    void ImpressionSuccessEvent(const LevelPlayImpressionData& impressionData);
    static void TrackingAdRevenueAirbridgeMMP(const LevelPlayImpressionData& impressionData,
                                              AdFormatTracking adFormatTracking);

    // Set from remote configuration before WaitLoadBanner creates the first banner.
    bool useAdaptiveBanner = false;
    // Null until the SDK has started.
    std::shared_ptr<LevelPlayBannerAd> bannerAd;
    // Both full-screen ads are created once, in AddCallBack, and the same objects are loaded again
    // for later ads.
    std::shared_ptr<LevelPlayFullScreenAd> interstitialAd;
    std::shared_ptr<LevelPlayFullScreenAd> rewardedAd;
};
