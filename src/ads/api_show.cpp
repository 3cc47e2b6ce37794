/*
 * Takes the game's requests for interstitials, rewarded ads and banners and hands them to a
 * manager, or to a fake in the editor. A full-screen request must first find no other pending,
 * then pass the facade's checks, and a refusal also reaches onClosed, as false. _onRewardSuccess
 * and fakeInterPending_ mark the requests the facade itself tracks. adsManager and admobAdsManager
 * may each be null, and both may be the same object.
 */
#include "ads/ads_fake.h"
#include "ads/api.h"
#include "ads/networks/admob_manager.h"
#include "engine/platform/log.h"
#include "engine/scene/template.h"
#include "remote/firebase_remote.h"

// The facade's interstitials, rewarded ads and normal banner, and the editor's fakes of them.

using AnalyticID::AdsType;
using AnalyticID::LocationTracking;

// Runs one test on both managers and stops at the first true. A missing manager counts as false,
// so callers need no null checks.
bool API::AnyManager(bool (AdsManager::*test)() const) const {
    return (adsManager && (*adsManager.*test)()) || (admobAdsManager && (*admobAdsManager.*test)());
}

bool API::HaveInterOrRewardShowing() const {
    return AnyManager(&AdsManager::HaveInterOrRewardShowing);
}

bool API::HaveBannerShowing() const {
    return AnyManager(&AdsManager::HaveBannerAdsShowing);
}

bool API::HasPendingRequest() const {
    return _onRewardSuccess || fakeInterPending_ || AnyManager(&AdsManager::HasPendingRequest);
}

// Asked without the interval, so true does not promise that ShowFull with showWithInterval will
// show an ad.
bool API::InterAdReady() const {
    return adsManager && adsManager->IsInterAdReady(false);
}

bool API::IsRewardLoaded() const {
    return !HasTurnOffInternet() && (IsEditor() || (adsManager && adsManager->IsRewardAdReady()));
}

void API::ShowFull(AdCallback onClosed, LocationTracking location, const AdTracking& addingTracking,
                   bool showWithInterval, bool checkWithLevel) {
    ShowInterstitial(adsManager, std::move(onClosed), location, addingTracking, showWithInterval,
                     checkWithLevel);
}

void API::ShowFullAdmob(AdCallback onClosed, LocationTracking location, const AdTracking& addingTracking,
                        bool showWithInterval, bool checkWithLevel) {
    ShowInterstitial(admobAdsManager, std::move(onClosed), location, addingTracking, showWithInterval,
                     checkWithLevel);
}

void API::ShowInterstitial(AdsManager* manager, AdCallback onClosed, LocationTracking location,
                           const AdTracking& addingTracking, bool showWithInterval, bool checkWithLevel) {
    // Answers the caller directly and not through chain. The close handling would otherwise start
    // the countdown or pause of a native ad that belongs to the request still open.
    if (HasPendingRequest()) return onClosed(false);

    // The game reacts to the close first, and the native ad's countdown and pause follow. Later
    // refusals take this way too.
    const AdCallback chain = WhileAlive([this, onClosed](bool success) {
        onClosed(success);
        OnInterCloseCallBack(success);
    });
    if (!(checkWithLevel ? CanShowInter() : CanShowInterNotCheckLevel())) return chain(false);

    if (IsEditor()) {
        // The fake knows no interval, so it is checked here. Without a manager there is none to
        // check.
        if (manager && showWithInterval && !manager->isIntervalShowInter()) return chain(false);
        // Set before the loading screen that comes ahead of the fake, so that a second request in
        // that time is refused.
        fakeInterPending_ = true;
        return ShowAdsFake(AdsType::interstitial, WhileAlive([this, chain](bool success) {
                               // Cleared before the chain runs, so that the game's callback can
                               // ask for another ad at once.
                               fakeInterPending_ = false;
                               chain(success);
                           }));
    }
    if (!manager) return chain(false);
    manager->ShowAdsInterstitial(chain, WhileAlive([this](bool success) { OnShowFullDisplayed(success); }),
                                 location, addingTracking, showWithInterval);
}

void API::ShowReward(AdCallback onClosed, TrackingManagerCustom::ButtonName buttonName) {
    if (HasPendingRequest()) return onClosed(false);

    // Stored before the paths part, since the fake, the missing manager and the real ad all end in
    // CallbackRewardVideo, which calls it. Until then it marks the request as pending.
    _onRewardSuccess = [this, onClosed](bool success) {
        onClosed(success);
        OnRewardCloseCallBack(success);
    };
    const AdCallback closed = WhileAlive([this](bool success) { CallbackRewardVideo(success); });
    if (IsEditor()) return ShowAdsFake(AdsType::rewarded, closed);
    // Goes through closed and not onClosed, or the stored callback would stay and block later
    // requests.
    if (!adsManager) return closed(false);
    adsManager->ShowAdsReward(closed, nullptr, buttonName);
}

void API::CallbackRewardVideo(bool Success) {
    ActiveLoading(false);
    _onRewardSuccess.CallOnce(Success);
    if (!Success) return;
    // Posted after the game's callback, so that listeners read the data with the reward already in
    // it.
    PostEvent(this, EventID::UpdateData);
    PostEvent(this, EventID::ShowToast, {"Success Reward"});
}

void API::ShowBanner(bool isCollapsibleBanner, BannerPosition position, bool isUserBannerMediation,
                     LocationTracking location, const AdTracking& addingTracking) {
    Log::Info("Show Banner: {}", FlagText(isCollapsibleBanner));
    if (!CanShowBanner()) return;
    if (IsEditor()) {
        ShowAdsFake(AdsType::banner, nullptr);
        PostEvent(this, EventID::BannerShowing, {true});
    }
    if (isCollapsibleBanner || !adsManager) return;

    AdsManager* shown = adsManager;
    AdsManager* hidden = admobAdsManager;
    if (hidden && hidden != shown) {
        // Admob takes the place when ShowOnlyAdmobBanner is set, unless the caller asks for
        // mediation. The other manager's banner is hidden first, so that two never overlap. With a
        // single manager there is nothing to swap or hide.
        if (bannerConfig->ShowOnlyAdmobBanner && !isUserBannerMediation) std::swap(shown, hidden);
        hidden->HideAdsBanner();
    }
    shown->ShowAdsBanner(position, location, addingTracking);
}

void API::HideBanner(bool /*isCollapsibleBanner*/) {
    if (IsEditor()) {
        PostEvent(this, EventID::BannerShowing, {false});
        if (bannerAdsFake) bannerAdsFake->GetObject().SetActive(false);
        return;
    }
    if (adsManager) adsManager->HideAdsBanner();
    if (admobAdsManager) admobAdsManager->HideAdsBanner();
}

void API::BuyRemoveAdsEventRegisterListener(Component*, const EventParams&) {
    HideBanner();
    HideBanner();
    HideNativeBanner();
}

void API::ShowAdsFake(AdsType adsType, AdCallback onClosed) {
    switch (adsType) {
        case AdsType::banner:
            return OpenFake(bannerAdsFake, "BannerAdsFake").Init("Banner Ads", std::move(onClosed), 0);
        case AdsType::interstitial:
            // Restarts the interval that ShowInterstitial checks in the editor. It counts from the
            // request, before the loading screen.
            if (adsManager) adsManager->ResetTimeShowInterstitial();
            return ShowLoading(
                [this, onClosed] { ShowFullScreenFake("Interstitial Ads", onClosed, fakeInterWaitingTime); },
                FirebaseRemote::Instance()->GetApiInfor().TimeLoading);
        case AdsType::rewarded:
            return ShowFullScreenFake("Reward Ads", std::move(onClosed), fakeRewardWaitingTime);
        case AdsType::app_open:
            return ShowFullScreenFake("Appopen Ads", std::move(onClosed), fakeAppOpenWaitingTime);
        default: return ShowFullScreenFake("banner", std::move(onClosed), 0);
    }
}

void API::ShowFullScreenFake(const std::string& title, AdCallback onClosed, int waitingTime) {
    // The fake already open keeps its title and callback, and the newcomer is told false.
    if (fullScreenAdsFake && fullScreenAdsFake->GetObject().ActiveSelf()) return onClosed(false);
    OpenFake(fullScreenAdsFake, "FullScreenAdsFake").Init(title, std::move(onClosed), waitingTime);
}

AdsFake& API::OpenFake(Ref<AdsFake>& fake, std::string_view templateName) {
    // Created on first use and kept in the caller's member, so later calls reuse the same object.
    if (!fake) fake = Template::Load(templateName).Instantiate<AdsFake>(transSpawnAdsFake->GetObject());
    fake->GetObject().SetActive(true);
    return *fake;
}
