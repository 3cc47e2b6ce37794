/*
 * Moves, turns and scales a transform frame by frame, with the velocity taken from VelocityAt.
 * Each loop applies one step, adds the frame's delta to its clock and waits for the next frame.
 * Steps of finite length only approximate the motion, so the end value is set explicitly after the
 * loop. A time of 0 or less skips the loop and goes straight to that end.
 */
#include "core/animation_2d_ults.h"

#include "engine/routine/time.h"

namespace Orvex::Assistants::ExtensionMethods::Animation2DUlts {
namespace {

// The velocity at time t of a motion that starts at `startVelo` and covers `way` in `time`.
template <class T>
T VelocityAt(float t, T startVelo, T way, float time) {
    // The second term grows linearly and adds up to way - startVelo * time over the whole motion.
    // From rest, 10 units in 2 seconds end at velocity 10, with a mean of 5. `time` must not be 0,
    // which the callers' loops ensure.
    return startVelo + (way - startVelo * time) * (2 * t / (time * time));
}

}  // namespace

Routine Elastic(Ref<Transform> transform, float time, Vec2 startScale, float endMutiple,
                Callback<> onComplete, Callback<> onUpdate, Callback<> onMax) {
    // With a way of 0 the velocity crosses zero at half time, after a gain of startVelo * time /
    // 4. A multiple of 1.5 in 1 second starts at 2 and gains 0.5.
    const float startVelo = 4 * (endMutiple - 1) / time;
    float factor = 1;
    for (float t = 0; t < time;) {
        transform->SetScale(startScale * factor);
        const float before = VelocityAt(t, startVelo, 0.f, time);
        t += Time::Delta();
        const float velocity = VelocityAt(t, startVelo, 0.f, time);
        // The sign change marks the turning point, so a multiple of 1 does not call `onMax`.
        if ((before < 0 && velocity >= 0) || (before > 0 && velocity <= 0)) onMax();
        factor += velocity * Time::Delta();
        co_await NextFrame();
        onUpdate();
    }
    transform->SetScale(startScale);
    onComplete();
}

Routine MoveFast(Ref<Transform> transform, float startVelo, float endVelo, Vec2 posEnd, Callback<> onComplete,
                 Callback<> onUpdate) {
    const float meanVelo = (startVelo + endVelo) / 2;
    // A mean speed of 0 or less gives no duration, and the transform jumps to `posEnd`.
    const float time = meanVelo > 0 ? (posEnd - transform->Position()).Length() / meanVelo : 0;
    auto move = MoveFastTime(transform, startVelo, time, posEnd, onComplete, onUpdate);
    co_await move;
}

Routine MoveFastTime(Ref<Transform> transform, float startVelo, float time, Vec2 posEnd,
                     Callback<> onComplete, Callback<> onUpdate) {
    const float distance = (posEnd - transform->Position()).Length();
    for (float t = 0; t < time;) {
        const Vec2 left = posEnd - transform->Position();
        const float stride = VelocityAt(t, startVelo, distance, time) * Time::Delta();
        // Stops a long frame from overshooting. Testing for no way left also keeps the next line
        // from dividing by 0.
        const bool arrives = left == Vec2{} || stride >= left.Length();
        transform->SetPosition(arrives ? posEnd : transform->Position() + left * (stride / left.Length()));
        t += Time::Delta();
        co_await NextFrame();
        onUpdate();
    }
    transform->SetPosition(posEnd);
    onComplete();
}

Routine RotateFastTime(Ref<Transform> transform, float startVelo, float time, float angleEnd,
                       Callback<> onComplete, Callback<> onUpdate) {
    // Summed up locally and not read back from the transform, so turns beyond a full circle are
    // kept.
    float angle = transform->WorldRotation();
    const float turn = angleEnd - angle;
    for (float t = 0; t < time;) {
        transform->SetWorldRotation(angle);
        angle += VelocityAt(t, startVelo, turn, time) * Time::Delta();
        t += Time::Delta();
        co_await NextFrame();
        onUpdate();
    }
    transform->SetWorldRotation(angleEnd);
    onComplete();
}

Routine Pull(Ref<Transform> transform, Vec2 startPoint, Vec2 endPoint, Vec2 initVelo, float timeTaken,
             Callback<> onComplete, Callback<> onUpdate) {
    transform->SetPosition(startPoint);
    for (float t = 0; t < timeTaken;) {
        const Vec2 velocity = VelocityAt(t, initVelo, endPoint - startPoint, timeTaken);
        transform->SetPosition(transform->Position() + velocity * Time::Delta());
        t += Time::Delta();
        co_await NextFrame();
        onUpdate();
    }
    transform->SetPosition(endPoint);
    onComplete();
}

}  // namespace Orvex::Assistants::ExtensionMethods::Animation2DUlts
