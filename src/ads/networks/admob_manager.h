#pragma once

#include <vector>

#include "ads/ad_pause.h"
#include "ads/networks/network_ads_manager.h"
#include "engine/routine/calendar.h"
#include "remote/vantrel_settings.h"
#include "services/admob_service.h"

// AdMob's banner, interstitial and rewarded ads, and the app-open ad, which no other manager shows.
class AdmobManager : public NetworkAdsManager {
public:
    using AppOpenPlacement = ::AppOpenPlacement;

    AdmobManager() : NetworkAdsManager(kMediation, "Video Ads is unavailable at the moment") {}

    void Init() override;
    void HideAdsBanner() override;
    bool IsInterAdReady(bool withInterval = true) const override;
    bool IsRewardAdReady() const override;

    // One is held, whatever its age.
    bool IsAppOpenAdAvailable() const { return appOpenAd != nullptr; }
    // When the gate is open, shows the app-open ad or, lacking a fresh one, loads one.
    void ShowAdIfAvailable(bool checkWithLevel);
    void LoadAppOpenAd();
    bool CanLoadAppOpen() const;
    bool CanShowAppOpenHaveTimeInterval() const;
    bool CanShowAppOpenNotCheckLevelHaveTimeInterval() const;
    bool CanShowAppOpenNotTimeInterval() const;
    bool CanShowAppOpenNotCheckLevelNotTimeInterval() const;
    bool isIntervalShowAppOpen() const;
    void ResetTimeShowAppOpen();
    void SetUpGameForAds(bool adsShow);

    // The unit group for the next load; null when there is none.
    const AdsInterIdsGroup* FindIdAdInterstitial() const;
    const AdsIdsGroup* FindIdAdAppOpen() const;

    // The last day on which the game was played, and how many such days there were before it.
    int CurrentPlayDay() const;
    void SetCurrentPlayDay(int day);
    static int CurrentCohortDay();
    static void SetCurrentCohortDay(int day);

    static AdmobBannerView::Position AdapterBannerPosition(BannerPosition position);
    static const char* AdRequestPositionString(BannerPosition position);
    // AdMob's revenue does not go to the attribution partner.
    void TrackingAdRevenueAirbridgeMMP(const AdValue&, AdFormatTracking, const std::string& /*adNetwork*/) {}

    void OnCreate() override;

protected:
    void InitStart() override;
    Routine WaitFirebase() override;
    void LoadBannerAdInit(BannerPosition position, bool isRenew = false) override;
    void LoadInterstitialInit() override;
    void LoadRewardAdInit() override;
    void PresentBanner() override { bannerView->Show(); }
    void PresentInterstitial() override { interstitial->Show(); }
    void PresentRewarded() override { rewardedAd->Show(); }

private:
    using FullScreenAd = std::shared_ptr<AdmobFullScreenAd>;

    static constexpr AdMediation kMediation = AdMediation::admob;
    static inline const std::string kNetwork = "admob";

    Routine WaitLoadAds();
    void SetId();
    void LoadAds();
    void ReportRevenueOf(AdmobAd& ad, AdFormatTracking format);
    // Wraps the index first: it may come from a longer list.
    void Load(AdmobFullScreenAd::Format format, const std::vector<std::string>& ids, int& index,
              AdmobService::LoadHandler done);
    void NextInterstitialId() { currentInterIndexID = (currentInterIndexID + 1) % lengthOfAdId; }
    void HoldInterstitial(FullScreenAd ad);
    void HoldRewarded(FullScreenAd ad);

    static void ReportAppOpen(AdState state);
    void OnAppStateChanged(AppState state);
    bool HasFreshAppOpenAd() const;
    void LoadAppOpenAdInit();
    void HoldAppOpen(FullScreenAd ad);
    void ReleaseAppOpen();

    std::vector<std::string> bannerIDs;
    int currentBannerIndexID = 0;
    bool useAdaptive = false;
    std::shared_ptr<AdmobBannerView> bannerView;

    // A failure moves an index on to the next id.
    std::vector<AdsInterIdsGroup> interstitialIDs;
    int currentInterIndexID = 0;
    int lengthOfAdId = 0;
    FullScreenAd interstitial;

    std::vector<std::string> rewardVideoIDs;
    int currentRewardIndexID = 0;
    FullScreenAd rewardedAd;

    std::vector<AdsIdsGroup> appOpenAdIds;
    AdsIdsGroup unitIdAppOpen;
    int indexAdsOpen = 0;
    int retryAttemptAppOpen = 0;
    int maxRetryAttemptAppOpen = 5;
    bool appOpenAdsLoading = false;
    FullScreenAd appOpenAd;
    DateTime _expireTime = Calendar::Now();
    bool appOpenShowing_ = false;
    AdPause appOpenPause;
    double appOpenInterval = 10;
    double _lastTimeShowAppOpen = -10;
    // Yandex serves the return to the foreground instead.
    bool isUseYandexAppOpen = false;
};
