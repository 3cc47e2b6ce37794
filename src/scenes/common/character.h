#pragma once

#include "engine/ui/node.h"
#include "game/mix/body_part.h"

namespace ui {

// Makes the object draw that skeleton, under a controller.
SpineUIAnimationController& MakeFigure(Node node, SkeletonDataAsset data = {}, const char* skin = "");

// Makes the object draw that part, with the character's feet that far below its pivot.
BodyPart& MakeBodyPart(Node node, TypeOption type, float pivotHeight = 0);

struct Character {
    // Its pivot is between the feet. Move it, but leave its scale alone.
    Node root;
    LsBody parts;
};

// A five-part character, about 560 x 820 units times `scale`. Whoever divides a mix's offsets before placing
// the parts passes that divisor here: the parts are then drawn that much smaller inside a root that much
// larger, so the face looks as it did when it was made.
Character AddCharacter(Node parent, std::string name, float scale, float offsetDivisor = 1);

// A pointing hand that catches no touches. Its position is its fingertip.
Node AddHand(Node parent, std::string name);
// One that shows a drag, between where the two points are when it first appears.
Node AddSwingingHand(Node parent, std::string name, Ref<Transform> from, Ref<Transform> to);

}  // namespace ui
