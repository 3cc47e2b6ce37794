/*
 * Animates nodes by a function of time and not by steps. Each helper wraps a small function in a
 * Flourish, which calls it in late update with the resting pose and the seconds since it was
 * enabled. As the pose is always worked out from rest, uneven frames add up to no drift.
 */
#include "scenes/common/flourish.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "engine/routine/time.h"
#include "engine/tween/ease.h"

namespace ui {
namespace {

constexpr float kBounceSeconds = 0.35f;

struct Pose {
    Vec2 position;
    Vec2 scale;
    float rotation = 0;
};

// Moves its object by the seconds since it was shown.
class Flourish : public Component {
public:
    using Move = std::function<void(Transform&, const Pose& rest, double seconds)>;

    explicit Flourish(Move move) : move_(std::move(move)) {}

    void OnCreate() override {
        // Taken once, so hiding and showing the node in the middle of a move does not make a
        // displaced pose the new rest.
        rest_ = {GetTransform().AnchoredPosition(), GetTransform().Scale(), GetTransform().Rotation()};
    }
    void OnEnable() override { shownAt_ = Time::UnscaledNow(); }
    void OnLateUpdate() override { move_(GetTransform(), rest_, Time::UnscaledNow() - shownAt_); }

private:
    Move move_;
    Pose rest_;
    double shownAt_ = 0;
};

Node With(Node node, Flourish::Move move) {
    node.Add<Flourish>(std::move(move));
    return node;
}

// A phase of 0.25 starts at the crest, 0.5 on the way down through the middle.
float Wave(double seconds, float period, float phase) {
    return static_cast<float>(std::sin(2 * std::numbers::pi * (seconds / period + phase)));
}

}  // namespace

Node Bob(Node node, float height, float period, float phase) {
    return With(node, [=](Transform& target, const Pose& rest, double seconds) {
        target.SetAnchoredPosition(rest.position + Vec2{0, height * Wave(seconds, period, phase)});
    });
}

Node Pulse(Node node, float growth, float period, float phase) {
    return With(node, [=](Transform& target, const Pose& rest, double seconds) {
        // The wave is moved up to 0..1, so the node never shrinks below its rest: a growth of 0.06
        // runs from 1 to 1.06.
        target.SetScale(rest.scale * (1 + growth * (1 + Wave(seconds, period, phase)) / 2));
    });
}

Node Sway(Node node, float degrees, float period, float phase) {
    return With(node, [=](Transform& target, const Pose& rest, double seconds) {
        target.SetRotation(rest.rotation + degrees * Wave(seconds, period, phase));
    });
}

Node Spin(Node node, float degreesPerSecond) {
    // Upright and slanted pictures are painted apart. This spares it an upright one for a single frame.
    node.Rotate(node.GetTransform().Rotation() + 0.01f);
    return With(node, [=](Transform& target, const Pose& rest, double seconds) {
        // Wrapped while still a double, since a float would lose fine steps after a long time. At
        // -15 degrees a second, 30 seconds give -450, which wraps to -90.
        target.SetRotation(rest.rotation + static_cast<float>(std::fmod(degreesPerSecond * seconds, 360)));
    });
}

Node BounceIn(Node node, float delay) {
    return With(node, [=](Transform& target, const Pose& rest, double seconds) {
        const float progress = Clamp01(static_cast<float>(seconds - delay) / kBounceSeconds);
        // Until the delay is over the scale is zero, which hides the node without disabling it;
        // its clock has to go on running. It then appears at half size.
        target.SetScale(progress > 0 ? rest.scale * Lerp(0.5f, 1, Eased(Ease::OutBack, progress)) : Vec2{});
    });
}

}  // namespace ui
