#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ads/ad_types.h"
#include "analytics/tracking_manager_custom.h"
#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

struct VantrelSettings;
namespace Vantrel::FirebaseService {
struct BannerConfig;
}

// Base of the per-network ad managers: their retry series, the interstitial interval, and the bookkeeping
// and reports that follow each of a network's events. By itself it has no ads.
class AdsManager : public Component {
public:
    enum class LogType { Debug, Warning, Error };
    using AdMediation = TrackingManagerCustom::AdMediation;
    using ButtonName = TrackingManagerCustom::ButtonName;
    using LocationTracking = AnalyticID::LocationTracking;

    // Set once the network's SDK has started.
    bool adsInitializationCompleted = false;

    // The facade calls this once the gates are known.
    virtual void Init();

    virtual bool CanShowBanner() const;
    virtual void LoadBannerAd(BannerPosition position, bool isRenew = false);
    virtual void ShowAdsBanner(BannerPosition /*position*/, LocationTracking /*bannerPlaceID*/,
                               const AdTracking& /*addingTracking*/ = {}) {}
    virtual void HideAdsBanner();

    // `displayedCallBack` hears true just before the ad is shown, or false when there is none.
    virtual void ShowAdsInterstitial(AdCallback callback, AdCallback displayedCallBack,
                                     LocationTracking interPlaceID, const AdTracking& addingTracking = {},
                                     bool showWithInterval = true);
    virtual bool IsInterAdReady(bool /*withInterval*/ = true) const { return false; }
    virtual bool isIntervalShowInter() const;

    virtual bool IsRewardAdReady() const { return false; }
    virtual void LoadRewardAd();
    virtual void ShowAdsReward(AdCallback callback, AdCallback displayedCallBack, ButtonName buttonName);

    bool HaveBannerAdsShowing() const { return bannerAdShowing; }
    Vec2 GetBannerSize() const { return bannerSize; }
    bool HaveInterShowing() const { return interstitialAdShowing; }
    bool HaveInterOrRewardShowing() const { return interstitialAdShowing || rewardAdShowing; }
    // A full-screen request has not had its answer yet.
    bool HasPendingRequest() const { return mInterstitialAdCallback || mRewardedAdCallback; }

    bool CanLoadBanner() const;
    bool CanLoadInter() const;
    bool CanLoadRewarded() const;
    bool CanShowInterHaveTimeInterval() const;
    bool CanShowInterNotCheckLevelHaveTimeInterval() const;
    bool CanShowInterNotTimeInterval() const;
    bool CanShowInterNotCheckLevelNotTimeInterval() const;

    void ResetTimeShowInterstitial();
    void SetTimeRequestLoadBanner();
    void SetTimeLoadInter();
    void SetTimeLoadReward();
    static void AdsLog(std::string_view logContent, LogType maxLogType = LogType::Debug);
    // Logs an error when the asset is missing.
    static bool HasSettings(const VantrelSettings* settings);

    void OnStart() override;

protected:
    using AdFormatTracking = TrackingManagerCustom::AdFormatTracking;
    using AdState = TrackingManagerCustom::AdState;

    virtual void InitStart() {}
    virtual Routine WaitFirebase();
    // A failed load asks for the next at once. After five the series ends, until the next request.
    virtual void LoadInterstitial();
    // The network's own loads.
    virtual void LoadBannerAdInit(BannerPosition /*position*/, bool /*isRenew*/ = false) {}
    virtual void LoadInterstitialInit() {}
    virtual void LoadRewardAdInit() {}

    // The next load starts a new series.
    void EndBannerSeries();
    void EndInterSeries();
    void EndRewardSeries();
    // The first interstitial is allowed at once.
    void SetInterstitialInterval(float seconds);
    void SetBannerShowing(bool showing);

    // For the network's callbacks.
    void BannerAdLoadedEvent(AdMediation mediation, const std::string& adNetwork = {});
    void BannerAdLoadFailEvent(AdMediation mediation, const std::string& error = {});
    void BannerAdImpressionEvent(AdMediation mediation, const std::string& adNetwork = {});
    void BannerAdShowFailEvent(AdMediation mediation, const std::string& error = {});
    void BannerAdClickEvent(AdMediation mediation, const std::string& adNetwork = {});
    void BannerAdCloseEvent(AdMediation mediation, const std::string& adNetwork = {});
    void InterAdLoadedEvent(AdMediation mediation, const std::string& adNetwork = {});
    void InterAdLoadFailEvent(AdMediation mediation, const std::string& error = {});
    void InterAdImpressionEvent(AdMediation mediation, const std::string& adNetwork = {});
    void InterAdShowFailEvent(AdMediation mediation, const std::string& adNetwork = {},
                              const std::string& error = {});
    void InterAdClickEvent(AdMediation mediation, const std::string& adNetwork = {});
    void InterAdCloseEvent(AdMediation mediation, const std::string& adNetwork = {});
    void RewardAdLoadedEvent(AdMediation mediation, const std::string& adNetwork = {});
    void RewardAdLoadFailedEvent(AdMediation mediation, const std::string& error = {});
    void RewardAdImpressionEvent(AdMediation mediation, const std::string& adNetwork = {});
    void RewardAdShowFailedEvent(AdMediation mediation, const std::string& adNetwork = {},
                                 const std::string& error = {});
    void RewardAdRewardedEvent(AdMediation mediation, const std::string& adNetwork = {});
    void RewardAdClickedEvent(AdMediation mediation, const std::string& adNetwork = {});
    void RewardAdCloseEvent(AdMediation mediation, const std::string& adNetwork = {});

    static void Refuse(const AdCallback& callback, const AdCallback& displayedCallBack);
    // These answer the pending request false and load another ad.
    void FailInterstitial();
    void FailReward();

    std::shared_ptr<const VantrelSettings> vantrelSettings;

    int retryAttemptBanner = 0;
    int maxRetryAttemptBanner = 5;
    bool isBannerLoading = false;
    double _timeLoadBanner = 0;
    BannerPosition mBannerPosition = BannerPosition::Bottom;
    LocationTracking mBannerPlaceID{};
    AdTracking bannerDictTracking;
    bool bannerAdShowing = false;
    bool bannerLoaded = false;
    bool isShowBannerOnLoaded = false;
    Vec2 bannerSize{0, 145};
    const Vantrel::FirebaseService::BannerConfig* bannerConfig = nullptr;

    // In unscaled seconds.
    double interstitialInterval = 30;
    double _lastTimeShowInterstitial = -30;
    int retryAttemptInter = 0;
    int maxRetryAttemptInter = 5;
    bool interAdsLoading = false;
    double _timeLoadInter = 0;
    LocationTracking mInterPlaceID{};
    AdTracking interDictTracking;
    AdCallback mInterstitialAdCallback;
    AdCallback mInterstitialAdDisplayedCallback;
    bool interstitialAdShowing = false;
    bool showInterWithInterval = true;

    int retryAttemptReward = 0;
    int maxRetryAttemptReward = 5;
    bool rewardedAdsLoading = false;
    double _timeLoadReward = 0;
    ButtonName mRewardPlaceID{};
    AdCallback mRewardedAdCallback;
    AdCallback mRewardedAdDisplayedCallback;
    bool mHaveRewarded = false;
    bool rewardAdShowing = false;

private:
    void ReloadBanner();
    void AnswerReward(bool earned);

    // In a row. The retry series cannot limit these, because the load between two of them succeeds.
    int failedBannerShows_ = 0;
};
