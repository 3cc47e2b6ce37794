#pragma once

#include <array>
#include <string>

#include "kit/skeleton/spine_ui_animation_controller.h"
#include "player/type_mix_model.h"

// One of the five skeletons that make a character. It hides itself when it is created, and takes a skin
// only while it is shown.
class BodyPart : public Component {
public:
    Ref<SkeletonGraphic> model;
    TypeOption type = TypeOption::Head;
    Ref<SpineUIAnimationController> spine;
    // The theme of its skin.
    StateGame stateSelect = StateGame::Nomal;
    Vec2 curScale{1, 1};

    // Empty for a step that is no part.
    static std::string SkinName(TypeOption type, int id, StateGame state);

    void ChangeSkin(int nameModel, StateGame state);
    // The squash that greets a new skin.
    void AnimChangeSkin();
    // Dances that song's dance, in the manner of the current theme. An unknown song changes nothing.
    void MixSong(int idAnim);
    // The same in the manner of that theme.
    void Dance(int idAnim, StateGame theme);
    // Breathes and blinks, in step with `leader` if that one already does.
    void Idle(const BodyPart* leader = nullptr);
    // Hides it; a head comes back plain.
    void ResetModel();

    void OnCreate() override;

private:
    void HideAtRest();
};

// The five parts of one character.
struct LsBody {
    Ref<BodyPart> Head;
    Ref<BodyPart> Body;
    Ref<BodyPart> eyea;
    Ref<BodyPart> HeadPhone;
    Ref<BodyPart> Mouth;

    std::array<BodyPart*, 5> All() const { return {Head, Body, eyea, HeadPhone, Mouth}; }
    // Null for the song.
    BodyPart* Part(TypeOption type) const;
    // Shows the parts in that mix's skins, each where the player dragged it. The parent must be active.
    void Wear(const TypeMixModel& mix, float offsetDivisor) const;
};
