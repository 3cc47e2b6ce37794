/*
 * Keeps the stage's loops together and decides when to interrupt the player. Slots report being
 * filled or emptied, and the count of them starts or stops a repeating cycle whose StartBeatFrame
 * event restarts the loops. The end of each cycle is also the moment to offer a rating. A separate
 * routine counts down to the automatic ad, and IsWatingShowAd keeps the two from colliding.
 */
#include "game/beat/bopplet_beat_game_manager.h"

#include <algorithm>

#include "ads/api.h"
#include "engine/routine/time.h"
#include "game/beat/game_beat_menu.h"
#include "kit/audio/audio_manager.h"
#include "kit/screens/canvas_manager.h"
#include "player/game_data.h"
#include "remote/firebase_remote.h"

namespace BoppletBeat {
namespace {

constexpr std::string_view kCycle = "WaitTimeRestartBeat";

}  // namespace

void BoppletBeatGameManager::SetUpStart() {
    gameMode = gameModeSelect;
    gameModePlayData = GameData::Instance()->GetGameModePlayInfoData(gameMode);
    // The stage shares the voice quiz's count.
    const auto& rate = FirebaseRemote::Instance()->GetRateConfig();
    countShowRate = rate.CanShow ? rate.CountShowGuessVoiceMode : -1;
    GameManager::SetUpStart();
    CheckWaitTimeAutoShowInter();
    AudioManager::Instance()->Fade(0, 1);
}

void BoppletBeatGameManager::AddCharacterBeat() {
    ++currentCharacterBeatCount;
    CheckRestartBeatFrame();
    if (GameBeatMenu::Instance()->IsFullCharacterBeat()) ++countFullBeatCharacter;
}

void BoppletBeatGameManager::RemoveCharacterBeat() {
    // Stops at zero, so a surplus removal cannot offset a later addition.
    currentCharacterBeatCount = std::max(currentCharacterBeatCount - 1, 0);
    CheckRestartBeatFrame();
}

void BoppletBeatGameManager::RemoveAllBeat() {
    PostEvent(this, EventID::RemoveAllBeat);
}

void BoppletBeatGameManager::ReplayAllBeatFrame() {
    // Clearing the flag makes the check below restart a cycle that is already running; otherwise
    // it would leave it alone. With no slot occupied, the check stops the cycle instead.
    isRestartBeatFrameCountdown = false;
    CheckRestartBeatFrame();
    PostEvent(this, EventID::ReplayAllBeatFrame);
}

void BoppletBeatGameManager::CheckRestartBeatFrame() {
    if (currentCharacterBeatCount <= 0) {
        isRestartBeatFrameCountdown = false;
        GameBeatMenu::Instance()->CountdownEffectEnduraceReplayImg(false, 0);
        StopRoutine(kCycle);
    } else if (!isRestartBeatFrameCountdown) {
        isRestartBeatFrameCountdown = true;
        RestartRoutine(kCycle, WaitTimeRestartBeat());
    }
}

Routine BoppletBeatGameManager::WaitTimeRestartBeat() {
    // Counted from the first start, or each cycle would end a part of a frame later in the music than the
    // last.
    for (double end = Time::Now();;) {
        PostEvent(this, EventID::StartBeatFrame);
        const float length = IsNormalMode() ? timeRestartBeatNormal : timeRestartBeatHorror;
        GameBeatMenu::Instance()->CountdownEffectEnduraceReplayImg(true, length);
        end += length;
        // Waits for what is left until the planned end: if a cycle of 9.6 seconds wakes 0.01 late,
        // the next wait is 9.59.
        co_await Seconds(end - Time::Now());
        OfferRating();
    }
}

void BoppletBeatGameManager::OfferRating() const {
    // A negative rate turns the offer off; otherwise the stage must have been filled at least that
    // many times.
    if (countShowRate < 0 || countFullBeatCharacter < countShowRate) return;
    CanvasManager& screens = *CanvasManager::Instance();
    if (IsWatingShowAd || GameData::Instance()->Rated() || screens.IsShowing(eUIName::RatePopup)) return;
    screens.Pop(eUIName::SettingPopup);
    screens.Push(eUIName::RatePopup);
}

void BoppletBeatGameManager::CheckWaitTimeAutoShowInter() {
    // The routine counts down the value set here, so this comes first.
    ResetWaitTimeAutoShowInter();
    RestartRoutine("WaitTimeAutoShowInter", WaitTimeAutoShowInter());
}

void BoppletBeatGameManager::ResetWaitTimeAutoShowInter() {
    currentTimeAutoShowInter = FirebaseRemote::Instance()->GetShowAdConfig().TimeAutoShowInterGameBeat;
    if (currentTimeAutoShowInter <= 0 || API::IsRemoveAds()) CanShowAutoInter = false;
}

bool BoppletBeatGameManager::IsAdInTheWay() const {
    const API& ads = *API::Instance();
    return IsWatingShowAd || ads.HaveInterOrRewardShowing() || ads.HaveNativeFullShowing();
}

Routine BoppletBeatGameManager::WaitTimeAutoShowInter() {
    while (currentTimeAutoShowInter > 0) {
        // The countdown stands still while an ad is pending or showing.
        if (!IsAdInTheWay()) currentTimeAutoShowInter -= Time::Delta();
        co_await NextFrame();
    }
    if (!CanShowAutoInter) co_return;
    // An ad may have begun since the countdown ended, so both conditions must hold in the same
    // check.
    co_await Until([&] { return !IsAdInTheWay() && API::Instance()->InterAdReady(); });
    // An interstitial would cut into the music, so the banner opens up in its place.
    IsWatingShowAd = true;
    API::Instance()->ShowNativeBannerExpanded();
}

}  // namespace BoppletBeat
