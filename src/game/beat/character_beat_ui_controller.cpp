#include "game/beat/character_beat_ui_controller.h"

#include <algorithm>
#include <cmath>

#include "ads/api.h"
#include "engine/routine/random.h"
#include "engine/tween/tweens.h"
#include "game/beat/bopplet_beat_game_manager.h"
#include "game/beat/game_beat_menu.h"
#include "game/beat/stage_band.h"
#include "game/config/game_config.h"
#include "game/config/skeleton_names.h"
#include "game/start/scene_load_manager.h"
#include "kit/vibration.h"
#include "player/game_data.h"

namespace BoppletBeat {
namespace {

using Slot = CharacterBeatUIController;

constexpr std::string_view kDelayedIdle = "DelayTimeSetIdle";
// Every loop's first beat is this far into its clip.
constexpr float kLeadInSeconds = 0.04f;
// Loops this near in time are one sound.
constexpr float kInStepSeconds = 0.0005f;
constexpr float kDuckedY = -1000;
constexpr float kDuckSpeed = 4000;

}  // namespace

void Slot::OnEnable() {
    RegisterListener(this, EventID::StartBeatFrame, &Slot::StartBeatFrameEventRegisterListener);
    RegisterListener(this, EventID::ReplayAllBeatFrame, &Slot::ReplayAllBeatFrameEventRegisterListener);
    RegisterListener(this, EventID::RemoveAllBeat, &Slot::RemoveAllBeatEventRegisterListener);
    RegisterListener(this, EventID::HeadphonePlayAlone, &Slot::HeadphonePlayAloneEventRegisterListener);
    RegisterListener(this, EventID::CheckPlayOnly, &Slot::CheckPlayOnlyEventRegisterListener);
}

void Slot::OnDisable() {
    RemoveListener(this, EventID::StartBeatFrame, &Slot::StartBeatFrameEventRegisterListener);
    RemoveListener(this, EventID::ReplayAllBeatFrame, &Slot::ReplayAllBeatFrameEventRegisterListener);
    RemoveListener(this, EventID::RemoveAllBeat, &Slot::RemoveAllBeatEventRegisterListener);
    RemoveListener(this, EventID::HeadphonePlayAlone, &Slot::HeadphonePlayAloneEventRegisterListener);
    RemoveListener(this, EventID::CheckPlayOnly, &Slot::CheckPlayOnlyEventRegisterListener);
}

void Slot::OnStart() {
    for (BodyPart* part : Parts().All()) part->GetObject().SetActive(true);
    mainEventTrigger->onPointerDown.Add(this, &Slot::OnPointerDownMainClick);
    objUp->onClick.Add(this, &Slot::OnclickBtnUp);
    soundBtn->onClick.Add(*this, [this] {
        SoundBtnClick();
        PostEvent(this, EventID::CheckPlayOnly, {static_cast<Component*>(this)});
    });
    headphoneBtn->onClick.Add(this, &Slot::HeadphoneBtnClick);
    xBtn->onClick.Add(this, &Slot::XBtnClick);
    TintFigures();
    ChangeState(CharacterBeatState::Idle);
}

// The dance takes its time from the sound. By itself it would slip at each restart, and stop while muted.
// An echo is silenced, and the band turned down to its level, through the source's own gain, which leaves any
// volume set on the slot alone; it gives way further where a tap's sound would take the two past the ceiling.
// The band that the next cycle brings is measured while this one plays.
void Slot::OnLateUpdate() {
    if (audioObjectController && audioObjectController->audioSource) {
        StageLevel::Prepare(ComingBand());
        const StageBand heard = HeardBand();
        float gain = StageLevel::Gain(heard);
        const Slot* first = FirstHeard();
        if (first && AudioManager::IsInstanceValid()) {
            gain = std::min(gain, StageLevel::Room(heard, *first->audioObjectController->audioSource,
                                                   *AudioManager::Instance()->soundSpeaker()));
        }
        audioObjectController->audioSource->gain = EchoesAnother() ? 0 : gain;
    }
    const float time = SongTime();
    if (time < 0) return;
    for (BodyPart* part : Parts().All()) {
        if (TrackEntry* dance = part->model->State().Current(0)) dance->time = time;
    }
}

float Slot::SongTime() const {
    const AudioSource& source = *audioObjectController->audioSource;
    const float length = source.Clip().Length();
    return length > 0 ? std::fmod(source.Position() + length - kLeadInSeconds, length) : -1;
}

// Copies of one loop begin on one sample, so each would add the whole loop again and the band would clip. The
// first copy that is not muted is heard for all; the rest play on unheard, keeping their dances in time and
// ready to take over.
bool Slot::EchoesAnother() const {
    if (!audioObjectController || !audioObjectController->IsPlaying()) return false;
    const AudioSource& own = *audioObjectController->audioSource;
    for (const auto& [key, slot] : GameBeatMenu::Instance()->listCharacterBeatUIControl) {
        if (slot.Get() == this) return false;
        if (!slot || !slot->audioObjectController || !slot->audioObjectController->IsPlaying()) continue;
        const AudioSource& other = *slot->audioObjectController->audioSource;
        if (!other.mute && other.Clip() == own.Clip() &&
            std::abs(other.Position() - own.Position()) < kInStepSeconds)
            return true;
    }
    return false;
}

bool Slot::IsHeard() const {
    return audioObjectController && audioObjectController->IsPlaying() && !audioObjectController->Mute() &&
           !EchoesAnother();
}

const Slot* Slot::FirstHeard() {
    for (const auto& [key, slot] : GameBeatMenu::Instance()->listCharacterBeatUIControl) {
        if (slot && slot->IsHeard()) return slot.Get();
    }
    return nullptr;
}

StageBand Slot::HeardBand() {
    StageBand band;
    for (const auto& [key, slot] : GameBeatMenu::Instance()->listCharacterBeatUIControl) {
        if (slot && slot->IsHeard()) band.Add(slot->audioObjectController->audioSource->Clip());
    }
    return band;
}

// Each mix that is not muted, once the next cycle has started its loop.
StageBand Slot::ComingBand() {
    StageBand band;
    for (const auto& [key, slot] : GameBeatMenu::Instance()->listCharacterBeatUIControl) {
        if (slot && slot->HaveBeat() && !slot->isMute)
            band.Add(AudioManager::Instance()->GetAudioClip(
                slot->currentSelectBeatItemUI->typeMixModer.songname, 0));
    }
    return band;
}

void Slot::CheckSelectBeat(SelectBeatItemUIController* card) {
    if (card && !HaveBeat()) Fill(*card);
    if (!card && HaveBeat()) Empty();
}

void Slot::Fill(SelectBeatItemUIController& card) {
    currentSelectBeatItemUI = card;
    card.SelectBeatItem(true);
    // A cycle's loops start together, so one that is still to be decoded would hold up the rest.
    AudioManager::Instance()->GetAudioClip(card.typeMixModer.songname).Preload();
    EffectSelectBeat();
    BoppletBeatGameManager::Instance()->AddCharacterBeat();
}

void Slot::Empty() {
    StopBeat();
    if (isPlayAlone) HeadphoneBtnClick();
    currentSelectBeatItemUI->SelectBeatItem(false);
    currentSelectBeatItemUI = nullptr;
    EffectUnselectBeat();
    ChangeState(CharacterBeatState::Idle);
    BoppletBeatGameManager::Instance()->RemoveCharacterBeat();
}

void Slot::EffectSelectBeat() {
    SetMute(false);
    SetPlayAlone(false);
    controlObj->SetActive(true);
    objUp->GetObject().SetActive(false);

    Tweens::Kill(GetTransform());
    GetTransform().SetScale(1);
    Tweens::Scale(GetTransform(), 1.1f, 0.1f).SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo);

    Parts().Wear(currentSelectBeatItemUI->typeMixModer, kOffsetDivisor);
    // The parts would still be dancing to the last mix's song.
    for (BodyPart* part : Parts().All()) part->Idle();

    const Slot* soloist = BoppletBeatGameManager::Instance()->CharacterBeatPlayOnly;
    if (soloist == this) {
        SetPlayAlone(!isPlayAlone);
    } else if (soloist) {
        HeadphonePlayAloneEvent();
    }
    VibrationManager::Instance()->Vibrate(HapticType::Medium);
}

void Slot::EffectUnselectBeat() {
    controlObj->SetActive(false);
    objCharacter->SetActive(false);
    objUp->GetObject().SetActive(true);
    TintFigures();

    Tweens::Kill(*characterSpineRect);
    Tweens::MoveAnchoredY(*characterSpineRect, kDuckedY, kDuckSpeed)
        .BySpeed()
        .SetEase(Ease::Linear)
        .OnComplete(*this, [this] { RaisePlainFigure(); });
    VibrationManager::Instance()->Vibrate(HapticType::Medium);
}

void Slot::RaisePlainFigure() {
    const SkeletonDataAsset plain = GameConfig::Instance()->CharacterResourceData.DefaultDataAsset;
    for (SpineUIAnimationController* figure : {spineUIAnimationController, spineUIAnimationControllerFake}) {
        figure->ChangeSkeletonDataAsset(plain, {char_normal_SkeletonData_skin::default_skin});
        figure->ResetAnimationState();
    }
    TintFigures();
    // New data has no animation, even if the idle one had begun.
    if (currentState == CharacterBeatState::Idle) IdleState();
    Tweens::MoveAnchoredY(*characterSpineRect, kStandingY, kDuckSpeed).BySpeed().SetEase(Ease::OutBack);
}

void Slot::TintFigures() {
    const std::uint8_t silhouetteAlpha = HaveBeat() && isMute ? 255 : 0;
    spineUIAnimationController->SetColor({255, 255, 255, 255});
    spineUIAnimationControllerFake->SetColor({100, 100, 100, silhouetteAlpha});
}

void Slot::RestartBeat() {
    if (!HaveBeat()) return;
    isPlayingBeat = true;
    StopBeat();
    audioObjectController->SetLoop(true);
    audioObjectController->ShotAudioClip(currentSelectBeatItemUI->typeMixModer.songname);
    ChangeState(CharacterBeatState::Playing);
    isPlayingBeat = false;
}

void Slot::SetMute(bool mute) {
    isMute = mute;
    soundIconImg->SetSprite(mute ? soundOffSprite : soundOnSprite);
    audioObjectController->SetMute(mute);
    objCharacter->SetActive(!mute);
    TintFigures();
}

void Slot::SetPlayAlone(bool alone) {
    isPlayAlone = alone;
    headphoneIconImg->SetSprite(alone ? headphoneOffSprite : headphoneOnSprite);
}

void Slot::SoundBtnClick() {
    SetMute(!isMute);
}

void Slot::HeadphoneBtnClick() {
    SetPlayAlone(!isPlayAlone);
    SetMute(false);
    Ref<Slot>& soloist = BoppletBeatGameManager::Instance()->CharacterBeatPlayOnly;
    soloist = isPlayAlone && soloist.Get() != this ? this : nullptr;
    PostEvent(this, EventID::HeadphonePlayAlone, {static_cast<Component*>(this)});
}

void Slot::HeadphonePlayAloneEvent() {
    if (!HaveBeat()) return;
    SetPlayAlone(false);
    SetMute(BoppletBeatGameManager::Instance()->CharacterBeatPlayOnly.Get() != nullptr);
}

bool Slot::IsFromAnotherSlot(const EventParams& param) const {
    return !param.empty() && std::any_cast<Component*>(param.front()) != this;
}

void Slot::HeadphonePlayAloneEventRegisterListener(Component*, const EventParams& param) {
    if (IsFromAnotherSlot(param)) HeadphonePlayAloneEvent();
}

// Another slot's sound button ends the solo, and leaves the rest muted.
void Slot::CheckPlayOnlyEventRegisterListener(Component*, const EventParams& param) {
    if (!IsFromAnotherSlot(param) || !isPlayAlone) return;
    SetPlayAlone(false);
    BoppletBeatGameManager::Instance()->CharacterBeatPlayOnly = nullptr;
}

void Slot::OnclickBtnUp() {
    API::Instance()->ShowFull(WhileAlive([](bool) { SceneLoadManager::Instance()->LoadSceneMonterMix(); }),
                              AnalyticID::LocationTracking::game_beat_normal_home_select);
}

void Slot::ChangeState(CharacterBeatState state, bool isLoop) {
    if (!isLoop && currentState == state) return;
    currentState = state;
    if (state == CharacterBeatState::Playing) PlayingState();
    if (state == CharacterBeatState::Idle) IdleState();
}

void Slot::IdleState() {
    RestartRoutine(kDelayedIdle, DelayTimeSetIdle());
}

// The delay keeps the empty slots from breathing in step.
Routine Slot::DelayTimeSetIdle() {
    co_await Seconds(Random::Range(0.f, 1.f));
    spineUIAnimationController->SetAnimation(BeatCharacterAnimNames::idle_anim, true);
}

void Slot::PlayingState() {
    StopRoutine(kDelayedIdle);
    const StateGame theme = GameData::stateSelect;
    if (theme == StateGame::Nomal || theme == StateGame::Christmas) {
        spineUIAnimationController->SetAnimationLoopSame(BeatCharacterAnimNames::animation_anim, true);
    } else if (theme == StateGame::Horror || theme == StateGame::ChristmasHorror) {
        spineUIAnimationController->SetAnimationLoopSame(BeatCharacterAnimNames::animation2_anim, true);
    }
    if (!HaveBeat()) return;
    for (BodyPart* part : Parts().All()) part->MixSong(currentSelectBeatItemUI->typeMixModer.idSong);
}

}  // namespace BoppletBeat
