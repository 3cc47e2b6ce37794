/*
 * Keeps two clocks that Advance moves together: the unscaled one by the seconds given, the other
 * by those seconds times Scale. Holds are counted apart from the stored scale, so a scale set
 * during a freeze is kept and takes effect once the last hold ends.
 */
#include "engine/routine/time.h"

#include <algorithm>
#include <cmath>

#include "engine/process_state.h"

namespace Time {
namespace {

struct Clocks {
    double now = 0;
    double delta = 0;
    double unscaledNow = 0;
    double unscaledDelta = 0;
    std::uint64_t frame = 0;
    float scale = 1;
    float fixedDelta = 0.02f;
};
Fresh<Clocks> clocks;
// Not restarted: a hold is given back by whoever took it.
int holds = 0;

}  // namespace

double Now() {
    return clocks->now;
}

float Delta() {
    return static_cast<float>(clocks->delta);
}

double UnscaledNow() {
    return clocks->unscaledNow;
}

float UnscaledDelta() {
    return static_cast<float>(clocks->unscaledDelta);
}

std::uint64_t Frame() {
    return clocks->frame;
}

float Scale() {
    return IsHeld() ? 0 : clocks->scale;
}

void SetScale(float value) {
    // A negative scale becomes 0, which keeps it from turning the scaled clock back.
    clocks->scale = std::max(value, 0.f);
}

Hold Freeze() {
    return Hold(holds);
}

bool IsHeld() {
    return holds > 0;
}

float FixedDelta() {
    return clocks->fixedDelta;
}

void SetFixedDelta(float seconds) {
    clocks->fixedDelta = seconds;
}

double FixedUnscaledNow() {
    // With a step of 0.25, a clock at 1.1 reads 1.0. A step of 0 or less skips fmod, which gives
    // NaN for a zero divisor.
    return clocks->fixedDelta > 0 ? clocks->unscaledNow - std::fmod(clocks->unscaledNow, clocks->fixedDelta)
                                  : clocks->unscaledNow;
}

void Advance(double seconds) {
    ++clocks->frame;
    clocks->unscaledDelta = seconds;
    clocks->unscaledNow += seconds;
    // The scale is read here, so a change made during a frame first shows in the next delta: 0.016
    // at scale 0.5 adds 0.008.
    clocks->delta = seconds * Scale();
    clocks->now += clocks->delta;
}

}  // namespace Time
