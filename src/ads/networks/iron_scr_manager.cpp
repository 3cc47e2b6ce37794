/*
 * Starts the LevelPlay SDK, creates its three kinds of ad and turns their events into the
 * AdsManager events that the rest of the ad code works with. Init subscribes to the SDK's result
 * and then waits a while for a user id before starting it. On success the interstitial and
 * rewarded ads are created and loaded at once, while the banner waits for remote configuration.
 * Showing is driven by NetworkAdsManager, which calls back into the load and readiness methods
 * here. Impression data takes its own path, to the revenue reports.
 */
#include "ads/networks/iron_scr_manager.h"

#include <algorithm>
#include <cctype>

#include "ads/ad_reports.h"
#include "ads/api.h"
#include "analytics/apps_flyer_initializer.h"
#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "remote/firebase_remote.h"
#include "remote/vantrel_settings.h"
#include "services/attribution_service.h"
#include "services/services.h"

namespace {

constexpr float kUserIdWaitSeconds = 10;
constexpr Vec2 kBannerSize{320, 136};
const std::string kCurrency = "USD";

LevelPlayService& Sdk() {
    return Services::Get<LevelPlayService>();
}

// Leaves the id as it was when there is no group or the first group is empty. Later groups are not
// searched, even if they have ids.
void TakeFirstId(std::string& id, const std::vector<AdsInterIdsGroup>& groups) {
    if (!groups.empty() && !groups.front().adsIds.empty()) id = groups.front().adsIds.front();
}

}  // namespace

void IronScrManager::AdQualitySdkInit::adQualitySdkInitSuccess() {
    Log::Info("Ad quality has started");
}

void IronScrManager::AdQualitySdkInit::adQualitySdkInitFailed(AdQualityInitError adQualitySdkInitError,
                                                              const std::string& errorMessage) {
    // Only logged: the ads themselves do not wait for ad quality to start.
    Log::Info("Ad quality failed to start: {}: {}", EnumName(adQualitySdkInitError), errorMessage);
}

void IronScrManager::Init() {
    AdsManager::Init();
    // Subscribed before the SDK is started, so that its result cannot be missed.
    Sdk().initSuccess.Add(this, &IronScrManager::SdkInitializationCompletedEvent);
    Sdk().initFailed.Add(this, &IronScrManager::SdkInitializationFailedEvent);
    // Without settings or an app key the SDK is not started from here, and no ad objects are
    // created.
    if (!HasSettings(vantrelSettings.get())) return;
    if (vantrelSettings->irsAppKey.empty()) return Log::Error("VantrelSettings IronsouceAppKey is EMPTY!!!");

    TakeFirstId(bannerAdUnitId, vantrelSettings->irsBannerID);
    TakeFirstId(bannerMRECAdUnitId, vantrelSettings->irsMRECBannerID);
    TakeFirstId(interstitialAdUnitId, vantrelSettings->irsInterstitialID);
    TakeFirstId(rewardAdUnitId, vantrelSettings->irsRewardedID);
    // Comes last because the routine uses the app key checked above, and the ad units must be
    // known when the SDK reports success.
    SetUserId();
}

Routine IronScrManager::WaitSetUserId() {
    // Held by reference: the id is filled in elsewhere while this routine waits, and a copy would
    // stay empty.
    const std::string& userId =
        VantrelSDK::Runtime::Analytics::Adapters::AppsFlyerInitializer::firebaseAppInstanceId;
    // Unscaled time keeps the deadline running when game time is slowed or stopped. An id that
    // arrives after 3 seconds ends the wait then; with none, the SDK starts after 10 seconds with
    // an empty id.
    const double deadline = Time::UnscaledNow() + kUserIdWaitSeconds;
    co_await Until([&] { return !userId.empty() || Time::UnscaledNow() >= deadline; });
    if (!userId.empty()) Log::Info("IronSource Set User Id: {}", userId);

    using enum LevelPlayAdFormat;
    Sdk().Init(vantrelSettings->irsAppKey, userId, {Banner, Interstitial, Rewarded});
    Sdk().ValidateIntegration();
    Sdk().InitAdQuality(vantrelSettings->irsAppKey, std::make_shared<AdQualitySdkInit>());
}

// The order matters: AddCallBack creates the ad objects that both load calls below need, and
// attaches their handlers before any load can finish.
void IronScrManager::SdkInitializationCompletedEvent() {
    Log::Info("IronSource sdk Initialization Completed");
    adsInitializationCompleted = true;
    Sdk().ShouldTrackNetworkState(true);
    AddCallBack();
    StartRoutine("WaitLoadBanner", WaitLoadBanner());
    LoadInterstitial();
    LoadRewardAd();
}

// Nothing is retried here, and the ad objects stay uncreated.
void IronScrManager::SdkInitializationFailedEvent(const std::string& error) {
    Log::Error("Ironsource Sdk Initialization Failed: {}", error);
}

void IronScrManager::OnPause(bool paused) {
    Sdk().OnApplicationPause(paused);
}

// The operation is a pointer to an AdsManager member, so one helper can serve loaded, displayed,
// clicked and closed events alike. Events that carry an error string instead of ad info need their
// own handlers.
void IronScrManager::Forward(Signal<const LevelPlayAdInfo&>& event, EventOperation operation) {
    event.Add(*this, [this, operation](const LevelPlayAdInfo& info) {
        (this->*operation)(kMediation, info.AdNetwork);
    });
}

// A failed show is reported with its error in the network's place.
void IronScrManager::AddCallBack() {
    interstitialAd = Sdk().CreateInterstitialAd(interstitialAdUnitId);
    Forward(interstitialAd->loaded, &IronScrManager::InterAdLoadedEvent);
    Forward(interstitialAd->displayed, &IronScrManager::InterAdImpressionEvent);
    Forward(interstitialAd->closed, &IronScrManager::InterAdCloseEvent);
    interstitialAd->clicked.Add(this, &IronScrManager::InterstitialOnAdClickedEvent);
    interstitialAd->loadFailed.Add(this, &IronScrManager::InterstitialAdLoadFailedEvent);
    interstitialAd->displayFailed.Add(
        *this, [this](const std::string& error) { InterstitialAdShowFailedEvent(error, error); });

    rewardedAd = Sdk().CreateRewardedAd(rewardAdUnitId);
    Forward(rewardedAd->loaded, &IronScrManager::RewardAdLoadedEvent);
    Forward(rewardedAd->displayed, &IronScrManager::RewardAdImpressionEvent);
    Forward(rewardedAd->rewarded, &IronScrManager::RewardAdRewardedEvent);
    Forward(rewardedAd->clicked, &IronScrManager::RewardAdClickedEvent);
    Forward(rewardedAd->closed, &IronScrManager::RewardAdCloseEvent);
    // There is no ad info on a failure, so the mediation and the error are all that can be passed
    // on.
    rewardedAd->loadFailed.Add(
        *this, [this](const std::string& error) { RewardAdLoadFailedEvent(kMediation, error); });
    rewardedAd->displayFailed.Add(*this, [this](const std::string& error) {
        RewardAdShowFailedEvent(kMediation, error);
        Log::Info("Ironsource Rewarded Ad show failed: {}", error);
    });
    rewardedAd->infoChanged.Add(*this, [](const LevelPlayAdInfo& info) {
        Log::Info("Rewarded ad info changed with ad info {0}", info.ToString());
    });

    // One subscription on the SDK itself covers the revenue of all formats.
    Sdk().impressionDataReady.Add(this, &IronScrManager::ImpressionSuccessEvent);
}

// Banner.

Routine IronScrManager::WaitLoadBanner() {
    // Whether the banner is adaptive is fixed when it is created, so creation has to wait for the
    // remote value.
    co_await Until(FirebaseRemote::IsFirebaseGetDataCompleted);
    bannerConfig = &FirebaseRemote::Instance()->GetBannerConfig();
    useAdaptiveBanner = bannerConfig->IsAdaptiveMediationBanner;
    InitLoadBanner();
    // Loaded ahead of any request. OnBannerLoaded then decides whether it goes on the screen.
    LoadBannerAd(mBannerPosition);
}

LevelPlayBannerAd::Position IronScrManager::GetBannerPosition(BannerPosition position) {
    using enum LevelPlayBannerAd::Position;
    return position == BannerPosition::Top ? TopCenter : BottomCenter;
}

void IronScrManager::InitLoadBanner() {
    using enum LevelPlayBannerAd::Size;
    // The height is 136 in both cases. With a screen 1080 wide, an adaptive banner is recorded as
    // 1080 by 136 and a fixed one as 320 by 136.
    bannerSize = {useAdaptiveBanner ? Screen::Size().x : kBannerSize.x, kBannerSize.y};
    // Not displayed on load, or a banner that nobody wants yet would flash up.
    bannerAd = Sdk().CreateBannerAd(bannerAdUnitId, {.size = useAdaptiveBanner ? Adaptive : Banner,
                                                     .position = GetBannerPosition(mBannerPosition),
                                                     .displayOnLoad = false});
    // Goes through OnBannerLoaded and not Forward, because a loaded banner must also be shown or
    // hidden.
    bannerAd->loaded.Add(*this, [this](const LevelPlayAdInfo& info) { OnBannerLoaded(info.AdNetwork); });
    bannerAd->loadFailed.Add(*this, [this](const std::string& error) {
        BannerAdLoadFailEvent(kMediation, error);
        Log::Info("Ironsource Banner Ad load failed: {}", error);
    });
    bannerAd->displayFailed.Add(
        *this, [this](const std::string& error) { BannerAdShowFailEvent(kMediation, error); });
    Forward(bannerAd->displayed, &IronScrManager::BannerAdImpressionEvent);
    Forward(bannerAd->clicked, &IronScrManager::BannerAdClickEvent);
}

// The position argument is not needed: InitLoadBanner reads mBannerPosition, which ShowAdsBanner
// updates before it asks for a renewal. A renewal replaces the banner object, since its position
// is set at creation, and starts the retry count afresh.
void IronScrManager::LoadBannerAdInit(BannerPosition /*position*/, bool isRenew) {
    ReportAdState(AdFormatTracking::banner, AdState::RequestLoad, kMediation);
    if (isRenew) {
        retryAttemptBanner = 0;
        InitLoadBanner();
    }
    // With no banner object no load event can follow, so the series is ended here.
    bannerAd ? bannerAd->LoadAd() : EndBannerSeries();
}

void IronScrManager::HideAdsBanner() {
    AdsManager::HideAdsBanner();
    ReportAdState(AdFormatTracking::banner, AdState::Hide, kMediation);
    // The banner may be hidden before the SDK has started, when there is no object yet.
    if (bannerAd) bannerAd->HideAd();
}

// Interstitial and rewarded.

bool IronScrManager::IsInterAdReady(bool withInterval) const {
    // The flag is tested first because interstitialAd is null until initialization has completed.
    // With withInterval false the time since the last ad is not considered.
    return adsInitializationCompleted && interstitialAd->IsAdReady() &&
           (!withInterval || isIntervalShowInter());
}

void IronScrManager::LoadInterstitialInit() {
    // No request goes out in these cases, so no event would come to close the series. It is closed
    // here instead.
    if (!CanShowInterNotTimeInterval() || interstitialAd->IsAdReady()) return EndInterSeries();
    ReportAdState(AdFormatTracking::interstitial, AdState::RequestLoad, kMediation);
    interstitialAd->LoadAd();
}

void IronScrManager::InterstitialAdLoadFailedEvent(const std::string& error) {
    InterAdLoadFailEvent(kMediation, error);
    Log::Info("Ironsource Inter Ad load failed: {}", error);
}

void IronScrManager::InterstitialAdShowFailedEvent(const std::string& error, const std::string& adNetwork) {
    InterAdShowFailEvent(kMediation, adNetwork, error);
    Log::Error("Ironsource Inter Ad show failed: {}", error);
}

void IronScrManager::InterstitialOnAdClickedEvent(const LevelPlayAdInfo& info) {
    InterAdClickEvent(kMediation, info.AdNetwork);
}

// Taken from remote configuration, so the length of the overlay can change without a new build.
float IronScrManager::InterstitialDelay() const {
    return FirebaseRemote::Instance()->GetApiInfor().TimeLoading;
}

bool IronScrManager::IsRewardAdReady() const {
    return adsInitializationCompleted && rewardedAd && rewardedAd->IsAdReady();
}

void IronScrManager::LoadRewardAdInit() {
    // An ad that is already held is kept, and the series ends without a request.
    if (IsRewardAdReady()) return EndRewardSeries();
    ReportAdState(AdFormatTracking::rewarded, AdState::RequestLoad, kMediation);
    rewardedAd->LoadAd();
}

// Revenue.

bool IronScrManager::IsAdFormat(std::string_view adFormat1, std::string_view adFormat2) {
    // Takes unsigned char because std::tolower is undefined for negative values, which a plain
    // char may have.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    // An empty first text counts as contained. It needs its own test, as a search for nothing
    // returns an empty range, which looks the same as no match.
    return adFormat1.empty() || !std::ranges::search(adFormat2, adFormat1, {}, lower, lower).empty();
}

void IronScrManager::ImpressionSuccessEvent(const LevelPlayImpressionData& impressionData) {
    const std::string& text = impressionData.adFormat;
    // The empty text is sorted out first, since IsAdFormat would accept it as a banner.
    // "INTERSTITIAL" is not found in "banner" but is found in "interstitial"; a text such as
    // "rewarded_video" is found in neither and falls through to rewarded.
    const auto format = text.empty()                       ? AdFormatTracking::none
                        : IsAdFormat(text, "banner")       ? AdFormatTracking::banner
                        : IsAdFormat(text, "interstitial") ? AdFormatTracking::interstitial
                                                           : AdFormatTracking::rewarded;
    // Missing revenue is reported as 0, so the impression itself is still recorded.
    ReportAdRevenue(TrackingManagerCustom::AdImpressionCostCenterType::Mediation, kMediation, format,
                    impressionData.adNetwork, kCurrency, impressionData.revenue.value_or(0));
    TrackingAdRevenueAirbridgeMMP(impressionData, format);
}

// The format argument is not read: the partner gets the SDK's own text as ad_type.
void IronScrManager::TrackingAdRevenueAirbridgeMMP(const LevelPlayImpressionData& impressionData,
                                                   AdFormatTracking) {
    Services::Get<AttributionService>().LogAdRevenue({impressionData.adNetwork, MediationNetwork::IronSource,
                                                      kCurrency, impressionData.revenue.value_or(0)},
                                                     {{"country", impressionData.country},
                                                      {"ad_unit", impressionData.mediationAdUnitId},
                                                      {"ad_type", impressionData.adFormat},
                                                      {"placement", impressionData.placement}});
}
