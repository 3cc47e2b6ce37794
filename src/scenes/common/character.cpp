/*
 * Assembles characters out of skeletons, and the hands that point at things. AddCharacter calls
 * MakeBodyPart for the five parts and keeps them in the returned struct, so a caller can place the
 * root and hand the parts to a controller.
 */
#include "scenes/common/character.h"

#include "game/mix/change_anim_tut.h"

namespace ui {

namespace {

// The head is also what an unlisted type falls back to.
const char* SkeletonName(TypeOption type) {
    switch (type) {
        case TypeOption::Eyea: return "eye";
        case TypeOption::Mouth: return "mouth";
        case TypeOption::Body: return "body";
        case TypeOption::HeadPhone: return "item";
        default: return "head";
    }
}

}  // namespace

SpineUIAnimationController& MakeFigure(Node node, SkeletonDataAsset data, const char* skin) {
    auto& skeleton = node.Add<SkeletonGraphic>(data, skin);
    auto& controller = node.Add<SpineUIAnimationController>();
    controller.spineSkeleton = skeleton;
    return controller;
}

BodyPart& MakeBodyPart(Node node, TypeOption type, float pivotHeight) {
    // With a pivot height the skeleton moves to a child, while the controller and the part stay on
    // the node itself. Turning or scaling the node then works about a point above the feet.
    const Node drawn = pivotHeight == 0 ? node : node.AddChild("model").At(0, -pivotHeight);
    auto& model = drawn.Add<SkeletonGraphic>(SkeletonDataAsset::Load(SkeletonName(type)),
                                             type == TypeOption::Head ? "head0" : "");
    auto& spine = node.Add<SpineUIAnimationController>();
    spine.spineSkeleton = model;
    auto& part = node.Add<BodyPart>();
    part.model = model;
    part.type = type;
    part.spine = spine;
    return part;
}

// The two scales cancel out for the drawing but not for the offsets. With a scale of 0.5 and a
// divisor of 4, the root has 2 and a part 0.25, so it is drawn at 0.5; an offset of 8, divided to
// 2, moves it 4 units, which is again 8 * 0.5.
Character AddCharacter(Node parent, std::string name, float scale, float offsetDivisor) {
    Character character{parent.AddChild(std::move(name)).Scale(scale * offsetDivisor), {}};
    const auto add = [&](const char* partName, TypeOption type) -> BodyPart& {
        return MakeBodyPart(character.root.AddChild(partName).Scale(1 / offsetDivisor), type);
    };
    character.parts.Body = add("Body", TypeOption::Body);
    character.parts.Head = add("Head", TypeOption::Head);
    character.parts.eyea = add("Eye", TypeOption::Eyea);
    character.parts.Mouth = add("Mouth", TypeOption::Mouth);
    character.parts.HeadPhone = add("HeadPhone", TypeOption::HeadPhone);
    return character;
}

Node AddHand(Node parent, std::string name) {
    const Node hand = parent.AddChild(std::move(name));
    hand.AddImage("hand", "ui/hand").At(28, -110);
    return hand;
}

Node AddSwingingHand(Node parent, std::string name, Ref<Transform> from, Ref<Transform> to) {
    // Tilted, so that it stays on the screen over a card.
    const Node hand = AddHand(parent, std::move(name)).Rotate(55).Scale(0.85f);
    auto& swing = hand.Add<changeAnimTut>();
    swing.point1 = from;
    swing.point2 = to;
    swing.duration = 1.2f;
    swing.arcHeight = 120;
    return hand;
}

}  // namespace ui
