/*
 * Maps a share of time to a share of the way, by a fixed ease or by a curve through keys.
 */
#include "engine/tween/ease.h"

#include <algorithm>

#include "engine/scene/geometry.h"

namespace {

constexpr float kOvershoot = 1.70158f;  // goes a tenth past the end

float Back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are exact, so a finished tween lands on its target without rounding.
    if (t <= 0 || t >= 1) return Clamp01(t);
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::InOutSine: return (1 - std::cos(t * 180 * kDegToRad)) / 2;
        case Ease::InBack: return Back(t, kOvershoot);
        case Ease::OutBack: return 1 - Back(left, kOvershoot);
        case Ease::InOutBack: {
            // Both halves use one curve, mirrored: 0.25 and 0.75 both evaluate Back at 0.5.
            const float half = Back(2 * std::min(t, left), kOvershoot * 1.525f) / 2;
            return t < 0.5f ? half : 1 - half;
        }
    }
    return t;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return time;
    // The first key later than `time`, so the span below is above zero even when keys share a
    // time; the last of those then counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& from = next[-1];
    if (next == keys.end()) return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    // Bends the smooth step so that the line leaves and meets the keys at their slopes. It is zero
    // at both keys.
    const float bend = t * (1 - t) * span * ((1 - t) * from.slope - t * next->slope);
    return Lerp(from.value, next->value, t * t * (3 - 2 * t)) + bend;
}
