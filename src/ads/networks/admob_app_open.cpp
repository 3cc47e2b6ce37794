/*
 * Keeps one app-open ad in stock and shows it when the app returns to the foreground.
 * LoadAppOpenAd decides whether to load, LoadAppOpenAdInit makes the request, and HoldAppOpen
 * attaches the events and stores the ad. After a close or a failed show, ReleaseAppOpen ends the
 * pause and loads the next one. appOpenAdsLoading and appOpenShowing_ keep loads and shows from
 * overlapping.
 */
#include "ads/ad_reports.h"
#include "ads/api.h"
#include "ads/networks/admob_manager.h"
#include "engine/platform/log.h"
#include "remote/firebase_remote.h"

// The app-open ad, shown at the start and on a return to the foreground.

namespace {

constexpr double kFreshSeconds = 4 * 60 * 60;

}  // namespace

void AdmobManager::ReportAppOpen(AdState state) {
    ReportAdState(AdFormatTracking::app_open, state, kMediation, kNetwork);
}

bool AdmobManager::isIntervalShowAppOpen() const {
    // With an interval of 30 and the last ad at 100, 129 is too early and 130 is allowed.
    return _lastTimeShowAppOpen <= Time::UnscaledNow() - appOpenInterval;
}

void AdmobManager::ResetTimeShowAppOpen() {
    _lastTimeShowAppOpen = Time::UnscaledNow();
}

bool AdmobManager::CanShowAppOpenHaveTimeInterval() const {
    return isIntervalShowAppOpen() && CanShowAppOpenNotTimeInterval();
}

bool AdmobManager::CanShowAppOpenNotCheckLevelHaveTimeInterval() const {
    return isIntervalShowAppOpen() && CanShowAppOpenNotCheckLevelNotTimeInterval();
}

bool AdmobManager::CanShowAppOpenNotTimeInterval() const {
    return API::CanShowAppOpen() && CanShowAppOpenNotCheckLevelNotTimeInterval();
}

bool AdmobManager::CanShowAppOpenNotCheckLevelNotTimeInterval() const {
    return adsInitializationCompleted && API::CanShowAppOpenNotCheckLevel() &&
           !API::Instance()->HaveInterOrRewardShowing();
}

bool AdmobManager::HasFreshAppOpenAd() const {
    // The limit is set at loading: an ad loaded at 10:00 still counts at 14:00 and no later.
    return appOpenAd && Calendar::Now() <= _expireTime;
}

bool AdmobManager::CanLoadAppOpen() const {
    return adsInitializationCompleted && !appOpenAdsLoading && retryAttemptAppOpen < maxRetryAttemptAppOpen &&
           !HasFreshAppOpenAd() && API::CanShowAppOpen();
}

void AdmobManager::LoadAppOpenAd() {
    // An ad that expires on the screen stays there until it is closed.
    if (appOpenAdsLoading || appOpenShowing_) return;
    if (!CanLoadAppOpen()) {
        // Ends a series of retries and readies the next. With a maximum of 3, three loads may fail
        // in a row; the fourth call stops here, and a later request starts again from 0.
        retryAttemptAppOpen = 0;
        return;
    }
    appOpenAdsLoading = true;
    ++retryAttemptAppOpen;
    LoadAppOpenAdInit();
}

void AdmobManager::LoadAppOpenAdInit() {
    appOpenAd = nullptr;
    const AdsIdsGroup* group = FindIdAdAppOpen();
    if (API::IsRemoveAds() || !group) {
        appOpenAdsLoading = false;
        return;
    }
    // A copy, because the handler below reads the placement after the load, when the lists may
    // have been set anew.
    unitIdAppOpen = *group;

    auto done = [this](FullScreenAd ad, const LoadAdError& error) {
        // Cleared first, or the retry below would return at once as if a load were still running.
        appOpenAdsLoading = false;
        const auto placement = EnumName(unitIdAppOpen.placement);
        if (!ad) {
            ReportAppOpen(AdState::LoadFailed);
            Log::Info("Debug Admob Appopen : Failed to load the ad {0}. (reason: {1})", placement,
                      error.GetMessage());
            // The retry takes the next ad unit; Load wraps the index at the end of the list.
            ++indexAdsOpen;
            return LoadAppOpenAd();
        }
        ReportAppOpen(AdState::Loaded);
        Log::Info("Debug Admob Appopen : Load ads successfully - placement: {}", placement);
        _expireTime = Calendar::Now().AddSeconds(kFreshSeconds);
        retryAttemptAppOpen = 0;
        // The start ad has loaded, so from now on both formats choose from their other groups.
        API::Instance()->isShowAppOpenOrInterStartGame = true;
        HoldAppOpen(std::move(ad));
    };
    ReportAppOpen(AdState::RequestLoad);
    Load(AdmobFullScreenAd::Format::AppOpen, unitIdAppOpen.adsIds, indexAdsOpen, done);
}

void AdmobManager::HoldAppOpen(FullScreenAd ad) {
    ReportRevenueOf(*ad, AdFormatTracking::app_open);
    ad->impressionRecorded.Add(*this, [] { Log::Info("App open ad recorded an impression."); });
    ad->clicked.Add(*this, [] {
        Log::Info("App open ad was clicked.");
        ReportAppOpen(AdState::Click);
    });
    ad->fullScreenContentOpened.Add(*this, [this] {
        Log::Info("App open ad full screen content opened.");
        SetUpGameForAds(true);
        ReportAppOpen(AdState::ShowSuccess);
    });
    ad->fullScreenContentClosed.Add(*this, [this] {
        Log::Info("App open ad full screen content closed.");
        ReportAppOpen(AdState::Close);
        indexAdsOpen = 0;
        retryAttemptAppOpen = 0;
        // The interval runs from the close, not the opening. A failed show does not restart it.
        ResetTimeShowAppOpen();
        ReleaseAppOpen();
    });
    ad->fullScreenContentFailed.Add(*this, [this](const AdError& error) {
        Log::Error("App open ad failed to open full screen content with error : {}", error.ToString());
        ReportAppOpen(AdState::ShowFailed);
        ReleaseAppOpen();
        Log::Info("Admob AppOpen Ad show failed: {}", error.ToString());
    });
    appOpenAd = std::move(ad);
}

// The order matters: LoadAppOpenAd returns early while appOpenShowing_ is set, and a fresh ad
// still held would stop the new load as well.
void AdmobManager::ReleaseAppOpen() {
    SetUpGameForAds(false);
    appOpenShowing_ = false;
    appOpenAd = nullptr;
    LoadAppOpenAd();
}

void AdmobManager::SetUpGameForAds(bool adsShow) {
    adsShow ? appOpenPause.Begin() : appOpenPause.End();
}

void AdmobManager::ShowAdIfAvailable(bool checkWithLevel) {
    ReportAdState(AdFormatTracking::app_open, AdState::RequestShow, kMediation);
    const bool open =
        checkWithLevel ? CanShowAppOpenHaveTimeInterval() : CanShowAppOpenNotCheckLevelHaveTimeInterval();
    if (!open || HaveInterOrRewardShowing() || appOpenShowing_) return;
    // Nothing is shown this time; the load prepares an ad for a later request.
    if (!HasFreshAppOpenAd()) return LoadAppOpenAd();

    if (API::IsEditor()) {
        return API::Instance()->ShowAdsFake(AnalyticID::AdsType::app_open, WhileAlive([this](bool shown) {
                                                if (shown) ResetTimeShowAppOpen();
                                            }));
    }
    // Set before the ad reports that it opened, so that a second request in between is refused.
    appOpenShowing_ = true;
    appOpenAd->Show();
}

void AdmobManager::OnAppStateChanged(AppState state) {
    // Until the remote data is in, WaitFirebase has not set the interval or isUseYandexAppOpen,
    // which the decision below rests on.
    if (!FirebaseRemote::IsFirebaseGetDataCompleted()) return;
    Log::Info("App State changed to : {}", EnumName(state));
    if (state == AppState::Foreground && !isUseYandexAppOpen && !API::Instance()->HaveNativeFullShowing()) {
        ShowAdIfAvailable(true);
    }
}
