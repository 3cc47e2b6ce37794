/*
 * Puts dancers into a scene: a cast member loops one animation on its skeleton, while a mix dancer
 * hands its five parts to a MixDancer.
 */
#include "scenes/common/dancers.h"

#include "game/config/skeleton_names.h"
#include "game/mix/mix_dancer.h"
#include "scenes/common/theme.h"

namespace ui {

Node AddCastDancer(Node parent, const std::string& name, float scale) {
    const Node dancer = parent.AddChild(name).Scale(scale);
    dancer.AddImage("shadow", "ui/shadow").Size(560, 130).Tint(theme::kShadow);
    // The name also picks the skeleton under "cast/", so it must match an asset. The figure comes
    // after the shadow to stand on top of it.
    dancer.AddChild("figure")
        .Add<SkeletonGraphic>(SkeletonDataAsset::Load("cast/" + name), BeatCharacterSkinNames::S0_skin)
        .State()
        .SetAnimation(0, BeatCharacterAnimNames::animation_anim, true);
    return dancer;
}

Character AddMixDancer(Node parent, std::string name, const TypeMixModel& mix, float scale) {
    const Character character = AddCharacter(parent, std::move(name), scale);
    character.root.Add<MixDancer>(character.parts, mix);
    return character;
}

}  // namespace ui
