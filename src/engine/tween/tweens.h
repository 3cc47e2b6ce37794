#pragma once

#include "engine/scene/geometry.h"
#include "engine/tween/tween.h"

class CanvasGroup;
class Graphic;
class Image;
class Transform;

// Each goes from the value that its target has when the tween begins:
//     Tweens::Scale(GetTransform(), 1.1f, 0.1f).SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo);
namespace Tweens {

// `get` and `set` are never called after the owner.
Tween Float(const Referable& owner, std::function<float()> get, std::function<void(float)> set, float to,
            float seconds);

// In world space.
Tween Move(Transform& target, Vec2 to, float seconds);
// One hop, that much above the straight line at its middle.
Tween Jump(Transform& target, Vec2 to, float height, float seconds);
// Along a Catmull-Rom line from where the target is through the points, at an even pace before easing.
Tween Path(Transform& target, std::vector<Vec2> points, float seconds);

Tween MoveAnchored(Transform& target, Vec2 to, float seconds);
Tween MoveAnchoredY(Transform& target, float to, float seconds);
// Throws the anchored position to and fro, `vibrato` times a second and ever less, each throw up to
// `randomness` degrees off the way back. Ends where it began.
Tween Shake(Transform& target, float seconds, Vec2 strength, int vibrato = 10, float randomness = 90);

Tween Scale(Transform& target, Vec2 to, float seconds);
Tween Scale(Transform& target, float to, float seconds);
Tween ScaleY(Transform& target, float to, float seconds);
// By the full difference, not the short way round.
Tween Rotate(Transform& target, float degrees, float seconds);

Tween Fade(Graphic& target, float alpha, float seconds);
Tween Fade(CanvasGroup& target, float alpha, float seconds);
Tween Fill(Image& target, float amount, float seconds);

}  // namespace Tweens
