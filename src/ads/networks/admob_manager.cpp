/*
 * Starts the AdMob SDK and runs its banner, interstitial and rewarded ads on top of AdsManager.
 * Init starts two waits: WaitFirebase takes over the remote settings, and WaitLoadAds loads once
 * the ads config and the SDK are both ready. The methods ending in Init each make one load attempt
 * and pass the outcome to the base class through its events. Loaded ads get their handlers in
 * HoldInterstitial or HoldRewarded and are kept there, while an index per format tells which ad
 * unit is next.
 */
#include "ads/networks/admob_manager.h"

#include "ads/ad_reports.h"
#include "ads/api.h"
#include "core/count_up.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "remote/firebase_remote.h"
#include "services/services.h"

// Start-up, and the banner, interstitial and rewarded ads.

namespace {

constexpr const char* kPlayDayKey = "CurrentPlayDay";
constexpr const char* kCohortDayKey = "CurrentCohortDay";

}  // namespace

void AdmobManager::OnCreate() {
    auto& sdk = Services::Get<AdmobService>();
    // Asked for before the start, because the handlers change fields and call the game without
    // locks and so need the main thread.
    sdk.RaiseAdEventsOnMainThread();
    sdk.Initialize(WhileAlive([this](const std::string& status) {
        adsInitializationCompleted = true;
        Log::Info("ADMOB:{}", status);
        Log::Info("Show Banner: adMob:InitDone");
    }));
    sdk.appStateChanged.Add(this, &AdmobManager::OnAppStateChanged);
}

void AdmobManager::InitStart() {
    const int today = Calendar::Now().DaysSince(DateTime{});
    // Counts days played, not days passed: from a stored day 100, day 105 raises the cohort day
    // once. The same day again, or a clock set back, changes nothing. On the first run the stored
    // day is -1, so today passes.
    if (today <= CurrentPlayDay()) return;
    SetCurrentCohortDay(CountUp(CurrentCohortDay()));
    SetCurrentPlayDay(today);
    Preferences::Save();
}

int AdmobManager::CurrentPlayDay() const {
    return Preferences::GetInt(kPlayDayKey, -1);
}

void AdmobManager::SetCurrentPlayDay(int day) {
    Preferences::SetInt(kPlayDayKey, day);
}

int AdmobManager::CurrentCohortDay() {
    return Preferences::GetInt(kCohortDayKey, -1);
}

void AdmobManager::SetCurrentCohortDay(int day) {
    Preferences::SetInt(kCohortDayKey, day);
}

void AdmobManager::Init() {
    // Must come before the routines, since WaitLoadAds reads the ids from these settings.
    vantrelSettings = API::Instance()->GetVantrelSettings();
    StartRoutine("WaitLoadAds", WaitLoadAds());
    StartRoutine("WaitFirebase", WaitFirebase());
}

Routine AdmobManager::WaitFirebase() {
    co_await Until(FirebaseRemote::IsFirebaseGetDataCompleted);
    const FirebaseRemote& remote = *FirebaseRemote::Instance();
    SetInterstitialInterval(remote.GetApiInfor().AdmobInterstitialInterval);
    // Points into the remote config and is no copy, so it holds as long as that config does.
    bannerConfig = &remote.GetBannerConfig();
    useAdaptive = bannerConfig->IsAdaptiveAdmobBanner;
    isUseYandexAppOpen = remote.GetYandexAdConfig().ShowAppOpenYandex;
    appOpenInterval = remote.GetApiInfor().AppOpenInterval;
    // Dated back by one interval so that the first app-open ad need not wait. At time 10 with an
    // interval of 30 this gives -20, which passes the check at once.
    _lastTimeShowAppOpen = Time::UnscaledNow() - appOpenInterval;
}

Routine AdmobManager::WaitLoadAds() {
    SetId();
    // The two may finish in either order, and a load needs both.
    co_await Until([this] { return API::adsConfigLoaded && adsInitializationCompleted; });
    LoadAds();
}

void AdmobManager::SetId() {
    if (!HasSettings(vantrelSettings.get())) return;
    // The lists are replaced below, so old positions in them mean nothing any more.
    currentBannerIndexID = currentInterIndexID = currentRewardIndexID = 0;
    bannerIDs = vantrelSettings->admobBannerID;
    interstitialIDs = vantrelSettings->admobInterstitialID;
    rewardVideoIDs = vantrelSettings->admobRewardVideoID;
    appOpenAdIds = vantrelSettings->admobAppOpenID;
    if (appOpenAdIds.empty()) Log::Error("Vantrel Settings AdmobAppOpenId is EMPTY");
}

void AdmobManager::LoadAds() {
    if (!HasSettings(vantrelSettings.get())) return;
    if (vantrelSettings->mediationType == MediationType::Admob || vantrelSettings->mixAdmobAndMediation) {
        bannerIDs.empty() ? Log::Info("Admob Banner Id is EMPTY!") : LoadBannerAd(mBannerPosition);
        interstitialIDs.empty() ? Log::Info("Admob Interstitial Id is EMPTY!") : LoadInterstitial();
        rewardVideoIDs.empty() ? Log::Info("Admob Rewarded Id is EMPTY!") : LoadRewardAd();
    }
    // Outside the condition above: app-open ads load whatever the mediation type is.
    appOpenAdIds.empty() ? Log::Error("AdmobAppOpenId is EMPTY") : LoadAppOpenAd();
}

void AdmobManager::ReportRevenueOf(AdmobAd& ad, AdFormatTracking format) {
    // The handler keeps a reference to the ad that raises the event, so it must not be moved to
    // another object that outlives that ad.
    ad.paid.Add(*this, [&ad, format](const AdValue& value) {
        const std::string network = ad.GetResponseInfo().GetMediationAdapterClassName();
        ReportAdRevenue(TrackingManagerCustom::AdImpressionCostCenterType::Admob, kMediation, format,
                        network.empty() ? kNoAdNetwork : network, value.CurrencyCode, RevenueOf(value));
    });
}

// Banner.

AdmobBannerView::Position AdmobManager::AdapterBannerPosition(BannerPosition position) {
    return position == BannerPosition::Top ? AdmobBannerView::Position::Top
                                           : AdmobBannerView::Position::Bottom;
}

const char* AdmobManager::AdRequestPositionString(BannerPosition position) {
    return position == BannerPosition::Top ? "top" : "bottom";
}

void AdmobManager::LoadBannerAdInit(BannerPosition position, bool /*isRenew*/) {
    if (bannerIDs.empty()) {
        // No request goes out here, so no load result will end the series; it has to be ended by
        // hand. The interstitial and rewarded loads follow the same rule.
        EndBannerSeries();
        return Log::Error("Admob BannerIDs is EMPTY!!!");
    }
    const auto size = useAdaptive ? AdmobBannerView::Size::AnchoredAdaptive : AdmobBannerView::Size::Banner;
    // The new view has nothing to show until its own load succeeds, whatever the one before it
    // had.
    bannerLoaded = false;
    bannerView = Services::Get<AdmobService>().CreateBannerView(bannerIDs[currentBannerIndexID], size,
                                                                AdapterBannerPosition(position));
    bannerView->loaded.Add(*this, [this] {
        Log::Info("Admob Banner Ads Loaded");
        OnBannerLoaded(kNetwork);
    });
    bannerView->loadFailed.Add(*this, [this](const LoadAdError& error) {
        BannerAdLoadFailEvent(kMediation, error.ToString());
        Log::Info("Admob Banner Ad load failed: {}", error.ToString());
    });
    bannerView->fullScreenContentOpened.Add(*this, [this] { BannerAdImpressionEvent(kMediation, kNetwork); });
    bannerView->fullScreenContentClosed.Add(*this, [this] { BannerAdCloseEvent(kMediation, kNetwork); });
    ReportRevenueOf(*bannerView, AdFormatTracking::banner);

    ReportAdState(AdFormatTracking::banner, AdState::RequestLoad, kMediation);
    // Comes after the handlers are attached, so that no result can arrive unheard.
    bannerView->LoadAd({});
}

void AdmobManager::HideAdsBanner() {
    // Runs even without a view, so that the base class learns of the hide before any banner has
    // been created.
    AdsManager::HideAdsBanner();
    if (!bannerView) return;
    ReportAdState(AdFormatTracking::banner, AdState::Hide, kMediation);
    bannerView->Hide();
}

// Interstitial.

bool AdmobManager::IsInterAdReady(bool withInterval) const {
    return interstitial && adsInitializationCompleted && interstitial->CanShowAd() &&
           (!withInterval || isIntervalShowInter());
}

void AdmobManager::LoadInterstitialInit() {
    // An ad still ready is kept and not replaced. The interval is left out of both tests, so an ad
    // can load while it is still running.
    if (!CanShowInterNotCheckLevelNotTimeInterval() || IsInterAdReady(false)) return EndInterSeries();
    const AdsInterIdsGroup* group = FindIdAdInterstitial();
    if (!group) {
        EndInterSeries();
        return Log::Info("Debug InterAds: Admob InterstitialIDs is EMPTY!!!");
    }
    lengthOfAdId = static_cast<int>(group->adsIds.size());

    // Takes the placement by value, since the group's list may change before the answer comes.
    auto done = [this, placement = group->placement](FullScreenAd ad, const LoadAdError& error) {
        if (!ad) {
            Log::Info("Debug InterAds: Failed to load the ad {0}. (reason: {1})", EnumName(placement),
                      error.GetMessage());
            // Moves on before the failure is reported, so that a retry started by the report asks
            // for the next ad unit.
            NextInterstitialId();
            InterAdLoadFailEvent(kMediation, error.ToString());
            return Log::Info("Admob Inter Ad load failed: {}", error.ToString());
        }
        Log::Info("Debug InterAds: Load ads successfully - placement: {}", EnumName(placement));
        // Shared with the app-open ad: whichever loads first ends the use of the start groups for
        // both.
        API::Instance()->isShowAppOpenOrInterStartGame = true;
        InterAdLoadedEvent(kMediation, kNetwork);
        HoldInterstitial(std::move(ad));
    };
    ReportAdState(AdFormatTracking::interstitial, AdState::RequestLoad, kMediation);
    Load(AdmobFullScreenAd::Format::Interstitial, group->adsIds, currentInterIndexID, done);
}

void AdmobManager::Load(AdmobFullScreenAd::Format format, const std::vector<std::string>& ids, int& index,
                        AdmobService::LoadHandler done) {
    // The index is the caller's own counter and is put back there too: with 3 ids, 3 becomes 0.
    // The list must not be empty, which the callers make sure of beforehand.
    if (index >= std::ssize(ids)) index = 0;
    Services::Get<AdmobService>().Load(format, ids[index], {}, WhileAlive(std::move(done)));
}

void AdmobManager::HoldInterstitial(FullScreenAd ad) {
    ad->fullScreenContentOpened.Add(*this, [this] { InterAdImpressionEvent(kMediation, kNetwork); });
    ad->fullScreenContentClosed.Add(*this, [this] { InterAdCloseEvent(kMediation, kNetwork); });
    ad->fullScreenContentFailed.Add(*this, [this](const AdError& error) {
        // An ad that loaded but would not show also gives way to the next ad unit.
        NextInterstitialId();
        InterAdShowFailEvent(kMediation, kNetwork, error.ToString());
        Log::Info("Admob Inter Ad show failed: {}", error.ToString());
    });
    ReportRevenueOf(*ad, AdFormatTracking::interstitial);
    interstitial = std::move(ad);
}

// Rewarded.

bool AdmobManager::IsRewardAdReady() const {
    // No interval here, unlike the interstitial: the player asks for a rewarded ad.
    return rewardedAd && rewardedAd->CanShowAd();
}

void AdmobManager::LoadRewardAdInit() {
    if (IsRewardAdReady()) return EndRewardSeries();
    if (rewardVideoIDs.empty()) {
        EndRewardSeries();
        return Log::Error("Admob RewardVideoIDs is EMPTY!!!");
    }
    auto done = [this](FullScreenAd ad, const LoadAdError& error) {
        if (!ad) {
            // May run past the end of the list; Load wraps it at the next request.
            ++currentRewardIndexID;
            RewardAdLoadFailedEvent(kMediation, error.ToString());
            return Log::Info("Admob Reward Ad load failed: {}", error.ToString());
        }
        RewardAdLoadedEvent(kMediation);
        HoldRewarded(std::move(ad));
    };
    ReportAdState(AdFormatTracking::rewarded, AdState::RequestLoad, kMediation);
    Load(AdmobFullScreenAd::Format::Rewarded, rewardVideoIDs, currentRewardIndexID, done);
}

void AdmobManager::HoldRewarded(FullScreenAd ad) {
    ad->fullScreenContentOpened.Add(*this, [this] { RewardAdImpressionEvent(kMediation, kNetwork); });
    // The reward and the close are separate events, so a close by itself does not mean that the
    // reward was earned.
    ad->userEarnedReward.Add(*this, [this] { RewardAdRewardedEvent(kMediation, kNetwork); });
    ad->fullScreenContentClosed.Add(*this, [this] { RewardAdCloseEvent(kMediation, kNetwork); });
    ad->fullScreenContentFailed.Add(*this, [this](const AdError& error) {
        // Reported with the error in the network's place.
        RewardAdShowFailedEvent(kMediation, error.ToString());
        Log::Info("Admob Reward Ad show failed: {}", error.ToString());
    });
    ReportRevenueOf(*ad, AdFormatTracking::rewarded);
    rewardedAd = std::move(ad);
}
