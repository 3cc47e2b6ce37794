#include "game/mix/win_popup.h"

#include "ads/api.h"
#include "engine/routine/time.h"
#include "game/beat/game_beat_menu.h"
#include "game/mix/body_manager.h"
#include "game/mix/manager_mix_monter.h"
#include "game/mix/mode_mix_control.h"
#include "game/start/scene_load_manager.h"
#include "player/game_data.h"
#include "player/play_mode.h"

namespace {

constexpr float kLightDegreesPerSecond = 20;

}  // namespace

void WinPopup::OnStart() {
    objCharacter->MovetfWin();
    btnOneMore->onClick.Add(this, &WinPopup::OnClickBtnOneMore);
    btnMixBeat->onClick.Add(this, &WinPopup::OnClickBtnMixBeat);
    ManagerMixMonter::Instance()->OffCollap();

    // The very first mix leads to the stage.
    if (GameData::Instance()->tutNomal()) return;
    GameData::Instance()->SaveTutNomal(true);
    ModeMixControl::Instance()->objtutStep->SetActive(true);
    ModeMixControl::Instance()->PointAt(*btnMixBeat);
    btnOneMore->SetInteractable(false);
}

// The new mix's song plays on under the fanfare, and gives way to it as the tune does to a tap.
void WinPopup::OnEnable() {
    if (AudioSource* song = MixSong()) AudioManager::GiveWay(*song);
}

void WinPopup::OnUpdate() {
    Transform& light = efflight->GetTransform();
    light.SetRotation(light.Rotation() + kLightDegreesPerSecond * Time::Delta());
    AudioSource* song = MixSong();
    if (song && !(fanfare && fanfare->IsPlaying())) AudioManager::ComeBack(*song);
}

AudioSource* WinPopup::MixSong() {
    const Ref<ManagerMixMonter> mix = ManagerMixMonter::Instance();
    return mix && mix->audioObjectController ? mix->audioObjectController->audioSource.Get() : nullptr;
}

void WinPopup::OnClickBtnOneMore() {
    LeaveAfterAd([] { SceneLoadManager::Instance()->LoadSceneMonterMix(); });
}

void WinPopup::OnClickBtnMixBeat() {
    LeaveAfterAd([] {
        // A visit to a quiz leaves its mode behind, and the stage must not be played under that.
        using enum AnalyticID::GameModeName;
        auto& mode = PlayMode::gameModeSelect;
        if (mode == guess_voice || mode == guess_emoji) mode = beat_normal;
        BoppletBeat::GameBeatMenu::showNewestMix = true;
        SceneLoadManager::Instance()->LoadSceneGameBeat();
    });
}

void WinPopup::LeaveAfterAd(std::function<void()> load) {
    API::Instance()->ShowFull(WhileAlive([load](bool) { load(); }),
                              AnalyticID::LocationTracking::game_beat_normal_home_select);
    // The tune takes over from the fanfare and the new mix's song, rather than piling up on them.
    if (fanfare) fanfare->StopAudioClip();
    ManagerMixMonter::Instance()->StopBeat();
    AudioManager::Instance()->PlayMusic(eMusicName::BGM);
}
