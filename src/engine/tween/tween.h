#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/tween/ease.h"

enum class LoopType { Restart, Yoyo };

// A handle on a running change of some value; see Tweens for making one. The tween runs whether or not the
// handle is kept, and ends with its target. On an empty handle, or once the tween is over, calls do nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    // What a tween does, settled when it begins, which is on its first step after any delay.
    struct Motion {
        // Given the eased share of the way.
        std::function<void(float)> apply;
        // For a tween that goes by speed.
        float distance = 0;
    };

    Tween() = default;
    static Tween Start(const Referable& target, float seconds, std::function<Motion()> begin);
    // Takes the steps over and plays them one after another. They keep their eases, delays and loops.
    static Tween Sequence(const Referable& target, const std::vector<Tween>& steps);

    // OutQuad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    // Each way of a yoyo counts as one loop.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // Runs on the unscaled clock, and so while the game is frozen.
    Tween Unscaled() const;
    // The duration it was given is a speed, in units or degrees a second.
    Tween BySpeed() const;
    Tween SurviveKillAll() const;
    // Not called if the tween is killed or the owner is gone.
    Tween OnComplete(const Referable& owner, std::function<void()> call) const;

    // Neither completed nor killed.
    bool IsActive() const;
    void Pause() const;
    void Resume() const;
    // Leaves the value where it is.
    void Kill() const;

    struct State;

private:
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<State> state_;
};

namespace Tweens {

// The target is what was tweened: a transform, an image, or the owner of a float.
void Kill(const Referable& target);
void Pause(const Referable& target);
void Resume(const Referable& target);
// All but those marked to survive it.
void KillAll();

// For the engine's frame loop.
void Step();
void Close();

}  // namespace Tweens
