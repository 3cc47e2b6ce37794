#pragma once

#include "engine/ui/button.h"
#include "kit/audio/audio_object_controller.h"

class BodyManager;

// Celebrates the finished mix, and leads on to another or to the stage.
class WinPopup : public Component {
public:
    Ref<Button> btnOneMore;
    Ref<Button> btnMixBeat;
    Ref<BodyManager> objCharacter;
    Ref<Object> efflight;
    // Plays the win's jingle.
    Ref<AudioObjectController> fanfare;

    void OnClickBtnOneMore();
    void OnClickBtnMixBeat();

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    static AudioSource* MixSong();
    void LeaveAfterAd(std::function<void()> load);
};
