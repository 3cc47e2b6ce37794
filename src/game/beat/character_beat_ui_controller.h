#pragma once

#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "game/beat/select_beat_item_ui_controller.h"
#include "game/beat/stage_band.h"
#include "kit/audio/audio_object_controller.h"

namespace BoppletBeat {

// One slot of the stage: it shows the mix that was dropped on it and plays its loop.
class CharacterBeatUIController : public Component {
public:
    enum class CharacterBeatState { None, Idle, Playing, WaitingDrop };

    // A mix's offsets are divided by this before they place the parts.
    static constexpr float kOffsetDivisor = 6;
    // The anchored height of `characterSpineRect` at rest.
    static constexpr float kStandingY = -150;

    LsBody Parts() const { return {spineHead, spineBody, spineEye, spineHeadPhone, spineMouth}; }
    bool HaveBeat() const { return currentSelectBeatItemUI.Get() != nullptr; }
    // Fills an empty slot with the card's mix, or empties the slot when there is no card.
    void CheckSelectBeat(SelectBeatItemUIController* card);
    void RestartBeat();
    void StopBeat() { audioObjectController->ClearAudioClip(); }
    // How far the loop has played since its first beat, in seconds. Negative while there is no loop.
    float SongTime() const;

    void SoundBtnClick();
    void HeadphoneBtnClick();
    // Another slot's solo has begun or ended.
    void HeadphonePlayAloneEvent();
    void XBtnClick() { CheckSelectBeat(nullptr); }
    void OnPointerDownMainClick(const PointerEvent& /*data*/) { CheckSelectBeat(nullptr); }
    // Leaves for the Mix screen.
    void OnclickBtnUp();

    // `isLoop` enters the state again even if the slot is in it.
    void ChangeState(CharacterBeatState state, bool isLoop = false);
    void IdleState();
    void PlayingState();
    void WatingDropState() {}

    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    Ref<AudioObjectController> audioObjectController;
    // The plain figure that keeps an empty slot's place.
    Ref<SpineUIAnimationController> spineUIAnimationController;
    // The add button of an empty slot.
    Ref<Button> objUp;
    Ref<BodyPart> spineHead;
    Ref<BodyPart> spineEye;
    Ref<BodyPart> spineMouth;
    Ref<BodyPart> spineBody;
    Ref<BodyPart> spineHeadPhone;
    // The grey silhouette of a muted mix.
    Ref<SpineUIAnimationController> spineUIAnimationControllerFake;
    // Carries those two figures.
    Ref<Transform> characterSpineRect;
    Ref<EventTrigger> mainEventTrigger;

    // Holds the three buttons.
    Ref<Object> controlObj;
    Ref<Button> soundBtn;
    Ref<Image> soundIconImg;
    Sprite soundOnSprite;
    Sprite soundOffSprite;
    Ref<Button> headphoneBtn;
    Ref<Image> headphoneIconImg;
    // "Off" is the picture during a solo: the others are off.
    Sprite headphoneOnSprite;
    Sprite headphoneOffSprite;
    Ref<Button> xBtn;
    Ref<Image> xIconImg;

    CharacterBeatState currentState = CharacterBeatState::None;
    Ref<SelectBeatItemUIController> currentSelectBeatItemUI;
    // Holds the five parts.
    Ref<Object> objCharacter;
    // Only while a loop is being restarted.
    bool isPlayingBeat = false;
    bool isMute = false;
    bool isPlayAlone = false;

private:
    void Fill(SelectBeatItemUIController& card);
    void Empty();
    void EffectSelectBeat();
    void EffectUnselectBeat();
    // Another slot already sounds the same loop in step with this one's.
    bool EchoesAnother() const;
    // Playing, unmuted and no echo.
    bool IsHeard() const;
    static StageBand HeardBand();
    // Its loop tells where the band is, as all play in step.
    static const CharacterBeatUIController* FirstHeard();
    static StageBand ComingBand();
    void RaisePlainFigure();
    void TintFigures();
    void SetMute(bool mute);
    void SetPlayAlone(bool alone);
    Routine DelayTimeSetIdle();

    bool IsFromAnotherSlot(const EventParams& param) const;
    void StartBeatFrameEventRegisterListener(Component*, const EventParams&) { RestartBeat(); }
    void ReplayAllBeatFrameEventRegisterListener(Component*, const EventParams&) { RestartBeat(); }
    void RemoveAllBeatEventRegisterListener(Component*, const EventParams&) { CheckSelectBeat(nullptr); }
    void HeadphonePlayAloneEventRegisterListener(Component*, const EventParams& param);
    void CheckPlayOnlyEventRegisterListener(Component*, const EventParams& param);
};

// A drop on this object counts as one on that slot.
class GetCharacterPointer : public Component {
public:
    Ref<CharacterBeatUIController> character;
};

}  // namespace BoppletBeat
