/*
 * Keeps the state that the network managers share for banners, interstitials and rewarded ads.
 * Each format has a load method that checks its conditions, counts an attempt and calls a virtual
 * hook for the network's own load. The network's events then come back through the event methods,
 * which report to analytics, update the flags and start the next load or answer the waiting
 * callback. A loading flag has to be cleared before the next load is asked for, or that request is
 * ignored.
 */
#include "ads/ads_manager.h"

#include "ads/ad_reports.h"
#include "ads/api.h"
#include "engine/platform/log.h"
#include "remote/firebase_remote.h"

using enum TrackingManagerCustom::AdFormatTracking;

void AdsManager::OnStart() {
    InitStart();
    StartRoutine("WaitFirebase", WaitFirebase());
}

void AdsManager::Init() {
    vantrelSettings = API::Instance()->GetVantrelSettings();
}

// Replaces the default interval with the remote one. Until the remote data arrives, the default of
// 30 seconds applies.
Routine AdsManager::WaitFirebase() {
    co_await Until(FirebaseRemote::IsFirebaseGetDataCompleted);
    SetInterstitialInterval(FirebaseRemote::Instance()->GetApiInfor().InterstitialInterval);
}

void AdsManager::AdsLog(std::string_view logContent, LogType maxLogType) {
    // Warning and Error both go out at the warning level; only Debug is written as information.
    Log::Write(maxLogType == LogType::Debug ? Log::Level::Info : Log::Level::Warning, logContent);
}

bool AdsManager::HasSettings(const VantrelSettings* settings) {
    if (!settings) Log::Error("Vantrel Settings is NULL");
    return settings != nullptr;
}

// Banner.

bool AdsManager::CanShowBanner() const {
    return adsInitializationCompleted && API::CanShowBanner();
}

// Tests the gate without the player's level, so a banner can be loaded before the level at which
// it may be shown.
bool AdsManager::CanLoadBanner() const {
    return adsInitializationCompleted && !isBannerLoading && retryAttemptBanner < maxRetryAttemptBanner &&
           API::CanShowBanerNotCheckLevel();
}

void AdsManager::LoadBannerAd(BannerPosition position, bool isRenew) {
    Log::Info("Show Banner: ADManager:LoadBannerAd:{}/{}", retryAttemptBanner, maxRetryAttemptBanner);
    // Has to come before CanLoadBanner, which is also false during a load. Without this line a
    // second request would end the series and clear the flag while the first load is still
    // running.
    if (isBannerLoading) return;
    // With a limit of five, five failed loads bring the counter to 5. The request made by the
    // fifth failure ends here: it resets the counter to 0 and loads nothing, so the next request
    // from outside can try again.
    if (!CanLoadBanner()) return EndBannerSeries();
    ++retryAttemptBanner;
    isBannerLoading = true;
    SetTimeRequestLoadBanner();
    LoadBannerAdInit(position, isRenew);
}

void AdsManager::SetTimeRequestLoadBanner() {
    _timeLoadBanner = Time::Now();
}

void AdsManager::EndBannerSeries() {
    retryAttemptBanner = 0;
    isBannerLoading = false;
}

// Changes the flags and tells the listeners, but leaves bannerLoaded as it was. Removing the ad
// itself from the screen is not done here.
void AdsManager::HideAdsBanner() {
    isShowBannerOnLoaded = false;
    SetBannerShowing(false);
}

void AdsManager::SetBannerShowing(bool showing) {
    bannerAdShowing = showing;
    // Posted on every call, even when the value has not changed.
    PostEvent(this, EventID::BannerShowing, {showing});
}

void AdsManager::BannerAdLoadedEvent(AdMediation mediation, const std::string& adNetwork) {
    ReportAdState(banner, AdState::Loaded, mediation, adNetwork);
    // A successful load clears the attempt counter, so only failures in a row use up the limit.
    EndBannerSeries();
    bannerLoaded = true;
    SetBannerShowing(true);
}

void AdsManager::BannerAdLoadFailEvent(AdMediation mediation, const std::string& /*error*/) {
    ReportAdState(banner, AdState::LoadFailed, mediation);
    ReloadBanner();
}

// Counts failed shows separately from failed loads. With a limit of five, the first four failures
// each load another banner, and the fifth clears both counters and stops.
void AdsManager::BannerAdShowFailEvent(AdMediation mediation, const std::string& /*error*/) {
    ReportAdState(banner, AdState::ShowFailed, mediation);
    SetBannerShowing(false);
    if (++failedBannerShows_ < maxRetryAttemptBanner) return ReloadBanner();
    // The next request starts over.
    failedBannerShows_ = 0;
    bannerLoaded = false;
    EndBannerSeries();
}

void AdsManager::ReloadBanner() {
    // LoadBannerAd returns at once while this flag is set. The attempt counter is left alone, so
    // that repeated failures still reach the limit.
    isBannerLoading = false;
    bannerLoaded = false;
    LoadBannerAd(mBannerPosition);
}

void AdsManager::BannerAdImpressionEvent(AdMediation mediation, const std::string& adNetwork) {
    ReportAdState(banner, AdState::ShowSuccess, mediation, adNetwork);
    // A banner that was really shown breaks the run of failures.
    failedBannerShows_ = 0;
}

void AdsManager::BannerAdClickEvent(AdMediation mediation, const std::string& adNetwork) {
    ReportAdState(banner, AdState::Click, mediation, adNetwork);
}

void AdsManager::BannerAdCloseEvent(AdMediation mediation, const std::string& adNetwork) {
    ReportAdState(banner, AdState::Close, mediation, adNetwork);
    EndBannerSeries();
}

// Interstitial.

void AdsManager::SetInterstitialInterval(float seconds) {
    interstitialInterval = seconds;
    // Dating the last show one whole interval back makes the check pass immediately. At time 100
    // with an interval of 30 this stores 70, and 70 <= 100 - 30 holds.
    _lastTimeShowInterstitial = Time::UnscaledNow() - interstitialInterval;
}

void AdsManager::ResetTimeShowInterstitial() {
    _lastTimeShowInterstitial = Time::UnscaledNow();
}

// The limit is inclusive: after a show at 100 with an interval of 30, this turns true at 130.
bool AdsManager::isIntervalShowInter() const {
    return _lastTimeShowInterstitial <= Time::UnscaledNow() - interstitialInterval;
}

bool AdsManager::CanShowInterHaveTimeInterval() const {
    return isIntervalShowInter() && CanShowInterNotTimeInterval();
}

bool AdsManager::CanShowInterNotCheckLevelHaveTimeInterval() const {
    return isIntervalShowInter() && CanShowInterNotCheckLevelNotTimeInterval();
}

bool AdsManager::CanShowInterNotTimeInterval() const {
    return adsInitializationCompleted && API::CanShowInter();
}

// The loosest of the four checks: it asks for neither the player's level nor the interval.
bool AdsManager::CanShowInterNotCheckLevelNotTimeInterval() const {
    return adsInitializationCompleted && API::CanShowInterNotCheckLevel();
}

// A waiting ad also prevents a load, so at most one is fetched ahead. The level is not tested,
// which lets an ad be ready before the player reaches the threshold.
bool AdsManager::CanLoadInter() const {
    return adsInitializationCompleted && !interAdsLoading && retryAttemptInter < maxRetryAttemptInter &&
           !IsInterAdReady(true) && API::CanShowInterNotCheckLevel();
}

void AdsManager::LoadInterstitial() {
    if (interAdsLoading) return;
    // Any refusal ends the series, be it a spent limit, a closed gate or an ad that is already
    // there.
    if (!CanLoadInter()) return EndInterSeries();
    ++retryAttemptInter;
    interAdsLoading = true;
    SetTimeLoadInter();
    LoadInterstitialInit();
}

void AdsManager::SetTimeLoadInter() {
    _timeLoadInter = Time::Now();
}

void AdsManager::EndInterSeries() {
    retryAttemptInter = 0;
    interAdsLoading = false;
}

void AdsManager::ShowAdsInterstitial(AdCallback callback, AdCallback displayedCallBack, LocationTracking,
                                     const AdTracking&, bool /*showWithInterval*/) {
    Refuse(callback, displayedCallBack);
}

// Answers both callbacks at once, without storing them, so no request is left pending. The
// displayed callback comes first, as in FailInterstitial and FailReward.
void AdsManager::Refuse(const AdCallback& callback, const AdCallback& displayedCallBack) {
    displayedCallBack(false);
    callback(false);
}

void AdsManager::FailInterstitial() {
    mInterstitialAdDisplayedCallback.CallOnce(false);
    mInterstitialAdCallback.CallOnce(false);
    // The caller may have asked again from its callback.
    interstitialAdShowing = static_cast<bool>(mInterstitialAdCallback);
    LoadInterstitial();
}

void AdsManager::InterAdLoadedEvent(AdMediation mediation, const std::string& adNetwork) {
    ReportAdState(interstitial, AdState::Loaded, mediation, adNetwork);
    EndInterSeries();
}

void AdsManager::InterAdLoadFailEvent(AdMediation mediation, const std::string& /*error*/) {
    ReportAdState(interstitial, AdState::LoadFailed, mediation);
    // Lets the retry through, while the attempt counter keeps its value and so bounds the retries.
    interAdsLoading = false;
    LoadInterstitial();
}

void AdsManager::InterAdImpressionEvent(AdMediation mediation, const std::string& adNetwork) {
    ReportAdState(interstitial, AdState::ShowSuccess, mediation, adNetwork);
}

void AdsManager::InterAdShowFailEvent(AdMediation mediation, const std::string& adNetwork,
                                      const std::string& /*error*/) {
    ReportAdState(interstitial, AdState::ShowFailed, mediation, adNetwork);
    // FailInterstitial ends with a load, which would be skipped if this flag were still set.
    interAdsLoading = false;
    FailInterstitial();
}

void AdsManager::InterAdClickEvent(AdMediation mediation, const std::string& adNetwork) {
    ReportAdState(interstitial, AdState::Click, mediation, adNetwork);
}

void AdsManager::InterAdCloseEvent(AdMediation mediation, const std::string& adNetwork) {
    ReportAdState(interstitial, AdState::Close, mediation, adNetwork);
    // Read before the callback runs, because the caller may make a new request there and change
    // the member.
    const bool counts = showInterWithInterval;
    // Cleared before the callback, so that the caller no longer sees an interstitial showing.
    interstitialAdShowing = false;
    EndInterSeries();
    mInterstitialAdCallback.CallOnce(true);
    LoadInterstitial();
    // The interval runs from the closing of the ad, not from its opening. An ad shown outside the
    // interval rule leaves the clock alone.
    if (counts) ResetTimeShowInterstitial();
}

// Rewarded.

bool AdsManager::CanLoadRewarded() const {
    return adsInitializationCompleted && !rewardedAdsLoading && retryAttemptReward < maxRetryAttemptReward &&
           !IsRewardAdReady();
}

void AdsManager::LoadRewardAd() {
    if (rewardedAdsLoading) return;
    // Only a spent limit resets the counter. The other refusals, such as an ad already waiting or
    // an SDK that has not started, leave the series as it is.
    if (retryAttemptReward >= maxRetryAttemptReward) return EndRewardSeries();
    if (!CanLoadRewarded()) return;
    ++retryAttemptReward;
    rewardedAdsLoading = true;
    SetTimeLoadReward();
    LoadRewardAdInit();
}

void AdsManager::SetTimeLoadReward() {
    _timeLoadReward = Time::Now();
}

void AdsManager::EndRewardSeries() {
    retryAttemptReward = 0;
    rewardedAdsLoading = false;
}

void AdsManager::ShowAdsReward(AdCallback callback, AdCallback displayedCallBack, ButtonName) {
    Refuse(callback, displayedCallBack);
}

void AdsManager::FailReward() {
    mRewardedAdDisplayedCallback.CallOnce(false);
    AnswerReward(false);
}

// The shared end of a rewarded request, whether the ad failed or was closed. It answers the caller
// first and then fetches the next ad.
void AdsManager::AnswerReward(bool earned) {
    mRewardedAdCallback.CallOnce(earned);
    // The caller may have asked again from its callback.
    rewardAdShowing = static_cast<bool>(mRewardedAdCallback);
    LoadRewardAd();
}

void AdsManager::RewardAdLoadedEvent(AdMediation mediation, const std::string& adNetwork) {
    EndRewardSeries();
    ReportAdState(rewarded, AdState::Loaded, mediation, adNetwork);
}

void AdsManager::RewardAdLoadFailedEvent(AdMediation mediation, const std::string& /*error*/) {
    ReportAdState(rewarded, AdState::LoadFailed, mediation);
    rewardedAdsLoading = false;
    LoadRewardAd();
}

void AdsManager::RewardAdImpressionEvent(AdMediation mediation, const std::string& adNetwork) {
    ReportAdState(rewarded, AdState::ShowSuccess, mediation, adNetwork);
    // Takes down the loading overlay now that the ad itself is on screen.
    API::Instance()->ActiveLoading(false);
}

void AdsManager::RewardAdShowFailedEvent(AdMediation mediation, const std::string& adNetwork,
                                         const std::string& /*error*/) {
    ReportAdState(rewarded, AdState::ShowFailed, mediation, adNetwork);
    rewardAdShowing = false;
    // Needed for the load at the end of AnswerReward, which FailReward calls.
    rewardedAdsLoading = false;
    FailReward();
}

void AdsManager::RewardAdRewardedEvent(AdMediation mediation, const std::string& adNetwork) {
    ReportAdState(rewarded, AdState::Completed, mediation, adNetwork);
    // Only noted here. The caller hears of it when the ad closes, so its callback does not run
    // while the ad is still up.
    mHaveRewarded = true;
}

void AdsManager::RewardAdClickedEvent(AdMediation mediation, const std::string& adNetwork) {
    ReportAdState(rewarded, AdState::Click, mediation, adNetwork);
}

void AdsManager::RewardAdCloseEvent(AdMediation mediation, const std::string& adNetwork) {
    ReportAdState(rewarded, AdState::Close, mediation, adNetwork);
    // Comes before AnswerReward, whose load then starts a new series from zero.
    EndRewardSeries();
    AnswerReward(mHaveRewarded);
    // A player who has just sat through an ad, rewarded or not, is spared an interstitial.
    ResetTimeShowInterstitial();
}
