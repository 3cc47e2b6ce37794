#pragma once

#include "game/mix/body_part.h"

// The character being mixed: a close-up of the face at first, the whole figure once it has a body.
class BodyManager : public Component {
public:
    LsBody lsbodyGame;
    // Its places: with a body, before that, and on the win panel.
    Ref<Transform> tfPosBody;
    Ref<Transform> tfStart;
    Ref<Transform> tfWin;

    // These three do nothing for the song.
    void StepSelect(TypeOption type);
    void ChangeModel(TypeOption type, int nameModel, StateGame state);
    void AnimChangeModel(TypeOption type);

    void MixSong(int id);
    // These two stop the whole game's tweens.
    void ResetModel();
    void MovetfWin();

    void OnStart() override;

private:
    void Show(BodyPart& part);
    void GlideTo(const Transform& place, float scale);
    void JumpTo(const Transform& place, float scale);
};
