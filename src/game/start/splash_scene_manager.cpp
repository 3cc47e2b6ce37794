/*
 * Runs the start as a chain of routines. LoadSceneStart waits for data, ads and remote settings or
 * for its time limit, asks for the next scene, then hands over to the one routine that ChooseStart
 * picks. That routine waits for its ad, if it has one, and ends in GoToStart, which lets the
 * preloaded scene take over.
 */
#include "game/start/splash_scene_manager.h"

#include "ads/api.h"
#include "ads/networks/admob_manager.h"
#include "ads/networks/yandex_app_open_manager.h"
#include "analytics/att.h"
#include "engine/platform/log.h"
#include "engine/routine/time.h"
#include "game/start/scene_load_manager.h"
#include "game/start/splash_menu.h"
#include "kit/audio/audio_manager.h"
#include "player/game_data.h"
#include "remote/firebase_remote.h"

namespace {

// Lets an app-open ad cover the screen before Home comes in behind it.
constexpr float kAppOpenHeadStart = 0.5f;
constexpr int kAdmobFirst = 1;

// Until the condition holds or `waited`, which counts real seconds, has reached the limit.
template <class Condition>
auto UntilAtMost(float& waited, float limit, Condition condition) {
    // `waited` is held by reference, so it must outlive the wait; callers pass fields of the
    // manager. The condition is tested before the limit, and nothing resets the count here.
    return Until([&waited, limit, condition] {
        if (condition() || waited >= limit) return true;
        waited += Time::UnscaledDelta();
        return false;
    });
}

auto UntilBarIsDone() {
    return Until([] { return *SplashMenu::loadingEffectDone; });
}

}  // namespace

void SplashSceneManager::OnStart() {
    GameData::Instance()->SetFirstPlay(false);
    StartRoutine(LoadSceneStart());
    AudioManager::Instance()->PlayMusic(eMusicName::BGM, true);
}

Routine SplashSceneManager::LoadSceneStart() {
    co_await UntilAtMost(currentTimeWaitLoadSceneStart, maxTimeWaitLoadSceneStart, [] {
        return GameData::allDataLoaded && API::apiStarted && FirebaseRemote::IsFirebaseGetDataCompleted();
    });
    // Asked for even when the wait above ran out, and before the ad is chosen, so that the scene
    // loads while the ad is awaited.
    LoadStart();
    const auto& remote = FirebaseRemote::Instance()->GetApiInfor();
    // These limits must be copied before ChooseStart, as the routines it returns read them.
    maxTimeWaitLoadAdsSceneStart = remote.MaxTimeWaitLoadAdsSceneStart;
    maxTimeWaitLoadAppOpenSceneStart = remote.MaxTimeWaitLoadAppOpenSceneStart;
    ATT::attTrackingDone = true;

    // ChooseStart is a plain function, not a coroutine: the choice is made in this call, and only
    // the routine it returns is awaited.
    Routine start = ChooseStart();
    co_await start;
}

Routine SplashSceneManager::ChooseStart() {
    const auto& remote = FirebaseRemote::Instance()->GetApiInfor();
    const bool hasAdmob = API::Instance()->admobAdsManager;
    const bool hasMediation = API::Instance()->adsManager;
    if (API::IsRemoveAds()) return StartWithoutAd();
    if (remote.ShowAppOpenSplash) {
        // Once app-open is asked for, the interstitial is no longer considered, and without the
        // AdMob manager the Yandex ad is not tried either.
        if (!hasAdmob) return StartWithoutAd();
        const bool fromYandex = FirebaseRemote::Instance()->GetYandexAdConfig().ShowAppOpenYandex;
        return fromYandex ? StartWithYandexAppOpen() : StartWithAppOpen();
    }
    if (remote.ShowInterSplash == 0 || !(hasAdmob || hasMediation)) return StartWithoutAd();
    // The preferred network gives way to the other when it is absent. With a setting of 1 and no
    // AdMob this passes false, so mediation shows the ad; with 2 and no mediation it passes true,
    // so AdMob does. The check above ensures that one of them exists.
    return StartWithInterstitial(remote.ShowInterSplash == kAdmobFirst ? hasAdmob : !hasMediation);
}

Routine SplashSceneManager::StartWithoutAd() {
    co_await UntilBarIsDone();
    GoToStart();
}

Routine SplashSceneManager::StartWithAppOpen() {
    const Ref<AdmobManager> admob = API::Instance()->admobAdsManager;
    // The lambda refers to the local `admob`, which lives in the coroutine's frame for as long as
    // the wait does.
    co_await UntilAtMost(currentTimeWaitLoadAppOpenStart, maxTimeWaitLoadAppOpenSceneStart,
                         [&] { return API::adsConfigLoaded && admob->IsAppOpenAdAvailable(); });
    co_await UntilBarIsDone();
    admob->ShowAdIfAvailable(true);
    co_await RealSeconds(kAppOpenHeadStart);
    GoToStart();
}

// This one does not wait for the bar.
Routine SplashSceneManager::StartWithYandexAppOpen() {
    const Ref<YandexAppOpenManager> yandex = YandexAppOpenManager::Instance();
    co_await UntilAtMost(currentTimeWaitLoadAppOpenStart, maxTimeWaitLoadAppOpenSceneStart,
                         [&] { return API::adsConfigLoaded && yandex->IsAppOpenStartIsVaiable(); });
    Log::Info("ShowAppOpen:2");
    yandex->ShowAppOpen();
    co_await RealSeconds(kAppOpenHeadStart);
    GoToStart();
}

Routine SplashSceneManager::StartWithInterstitial(bool viaAdmob) {
    API& api = *API::Instance();
    const Ref<AdsManager> manager = viaAdmob ? Ref<AdsManager>(api.admobAdsManager) : api.adsManager;
    // Shares its counter with the app-open routines, which works because one start runs just one
    // of them; the limit is its own.
    co_await UntilAtMost(currentTimeWaitLoadAppOpenStart, maxTimeWaitLoadAdsSceneStart,
                         [&] { return API::adsConfigLoaded && manager->IsInterAdReady(true); });
    co_await UntilBarIsDone();
    // No fixed pause here: the start goes on from the ad's callback, whatever result it reports.
    const auto show = viaAdmob ? &API::ShowFullAdmob : &API::ShowFull;
    (api.*show)(WhileAlive([this](bool) { GoToStart(); }), AnalyticID::LocationTracking::splash, {},
                /*showWithInterval=*/false, /*checkWithLevel=*/false);
}

void SplashSceneManager::LoadStart() {
    SceneLoadManager::Instance()->LoadSceneStart();
}

void SplashSceneManager::GoToStart() {
    // Either manager may be absent, so each is checked before it is used. The flags are set before
    // the scene is let in.
    if (YandexAppOpenManager::IsInstanceValid())
        YandexAppOpenManager::Instance()->isAppOpenStartGameShow = true;
    if (API::IsInstanceValid()) API::Instance()->isShowAppOpenOrInterStartGame = true;
    SceneLoadManager::Instance()->ActiveSceneStart();
}
