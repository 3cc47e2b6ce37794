/*
 * Sets up Home and leads from it to the modes. On start it binds the buttons, checks the daily
 * reward, resets the selected theme, brings the music back and shows the banner. The main buttons
 * push the theme cards and note in GameData whether a mix or the stage was wanted. The direct
 * entries skip the cards: they switch on the click blocker and hand over to ModeEntry.
 */
#include "game/home/home_menu.h"

#include "ads/api.h"
#include "engine/ui/button.h"
#include "game/home/mode_entry.h"
#include "game/idle_banner.h"
#include "game/popups/daily_reward.h"
#include "game/popups/setting_popup.h"
#include "kit/audio/audio_manager.h"
#include "kit/screens/canvas_manager.h"
#include "player/game_data.h"
#include "remote/firebase_remote.h"

namespace {

void RollDailyRewardOver() {
    GameData& player = *GameData::Instance();
    // A day of -1 means that the reward has not begun: the login time is stored and the day
    // becomes 0, with no popup.
    if (player.DayDailyReward() == -1) {
        GameData::SetTimeLoginDailyReward(Calendar::Now());
        // Calendar dates are compared, not elapsed hours. A stored login at 23:50 and a visit at
        // 00:10 are different days, so the claim mark is cleared although only twenty minutes have
        // passed.
        player.ChangeDayDailyReward(0);
    } else if (GameData::timeLoginDailyReward().Date() != Calendar::Now().Date()) {
        if (!DailyReward::IsWeekClaimed()) CanvasManager::Instance()->Push(eUIName::DailyReward);
        GameData::SetIsClaimDay(false);
    }
}

void BringMusicBack() {
    AudioManager& audio = *AudioManager::Instance();
    // If the home track is already the current clip, it is resumed and not started from the
    // beginning.
    if (audio.IsSameMusicClip(audio.GetAudioClip(eMusicName::BGM))) {
        audio.ResumeMusic();
    } else {
        audio.PlayMusic(eMusicName::BGM, true);
    }
    audio.Fade(1, 1);
}

}  // namespace

void HomeMenu::OnStart() {
    BindButtons();
    RollDailyRewardOver();
    GameData::stateSelect = StateGame::Home;
    BringMusicBack();
    // FirstPlay: the player has already been to a mode since the launch.
    if (GameData::Instance()->FirstPlay()) {
        RestartRoutine("WaitShowBanner", WaitShowBanner());
    } else {
        API::Instance()->ShowNativeBanner(/*isExpandNativeBanner=*/false);
    }
}

void HomeMenu::BindButtons() {
    // The listener runs after this function has returned, so it copies the member pointer and the
    // theme. It stores the theme after the handler, replacing the Home value that OnStart set.
    const auto bindMain = [this](Button& button, void (HomeMenu::*open)(), StateGame theme) {
        button.onClick.Add(*this, [this, open, theme] {
            (this->*open)();
            GameData::stateSelect = theme;
            GameData::Instance()->SetFirstPlay(true);
        });
    };
    bindMain(*btnMixNomal, &HomeMenu::PlayGameMonterMixBtnClick, StateGame::Nomal);
    bindMain(*btnMixHorror, &HomeMenu::PlayGameMonterMixBtnClick, StateGame::Horror);
    // The stage button uses the same theme as the classic mix button. Only its handler, which
    // clears isMix, sets them apart.
    bindMain(*btnMixBeat, &HomeMenu::PlayGameBeatBtnClick, StateGame::Nomal);
    btnDailyReward->onClick.Add(*this, [] { CanvasManager::Instance()->Push(eUIName::DailyReward); });
    settingBtn->onClick.Add(this, &HomeMenu::SettingBtnClick);
}

Routine HomeMenu::WaitShowBanner() {
    co_await Seconds(1);
    API::Instance()->ShowNativeBanner();
}

void HomeMenu::OnUpdate() {
    ExpandBannerWhenIdle(timeoffClick);
}

void HomeMenu::PlayGameMonterMixBtnClick() {
    CanvasManager::Instance()->Push(eUIName::SelectMixMonter);
    GameData::isMix = true;
}

void HomeMenu::PlayGameBeatBtnClick() {
    CanvasManager::Instance()->Push(eUIName::SelectMixMonter);
    GameData::isMix = false;
}

void HomeMenu::SettingBtnClick() {
    SettingPopup::Open(TrackingManagerCustom::ButtonName::BtnSettingHome);
}

void HomeMenu::PlayGameBtnClickAction() {
    // The blocker goes up before the load is requested, so that it covers the wait for the new
    // scene. This menu doesn't switch it off again.
    blockClickObj->SetActive(true);
    ModeEntry::BeatNormal();
}

void HomeMenu::PlayGameBeatHorrorBtnClick() {
    if (!FirebaseRemote::Instance()->GetShowAdConfig().InterHomeSelectMode)
        return PlayGameHorrorBtnClickAction();
    // The callback's argument is ignored, so the mode opens whatever the ad reports. WhileAlive is
    // needed because the callback uses this menu, which may be gone by then.
    API::Instance()->ShowFull(WhileAlive([this](bool) { PlayGameHorrorBtnClickAction(); }),
                              AnalyticID::LocationTracking::game_beat_horror_home_select);
}

void HomeMenu::PlayGameHorrorBtnClickAction() {
    blockClickObj->SetActive(true);
    ModeEntry::BeatHorror();
}

void HomeMenu::PlayGameGuessVoiceBtnClickAction() {
    blockClickObj->SetActive(true);
    ModeEntry::GuessVoice();
}
