#include "engine/routine/time.h"

#include <algorithm>
#include <cmath>

namespace Time {
namespace {

double now = 0;
double delta = 0;
double unscaledNow = 0;
double unscaledDelta = 0;
std::uint64_t frame = 0;
float scale = 1;
float fixedDelta = 0.02f;
int holds = 0;

}  // namespace

double Now() {
    return now;
}

float Delta() {
    return static_cast<float>(delta);
}

double UnscaledNow() {
    return unscaledNow;
}

float UnscaledDelta() {
    return static_cast<float>(unscaledDelta);
}

std::uint64_t Frame() {
    return frame;
}

float Scale() {
    return IsHeld() ? 0 : scale;
}

void SetScale(float value) {
    scale = std::max(value, 0.f);
}

Hold Freeze() {
    return Hold(holds);
}

bool IsHeld() {
    return holds > 0;
}

float FixedDelta() {
    return fixedDelta;
}

void SetFixedDelta(float seconds) {
    fixedDelta = seconds;
}

double FixedUnscaledNow() {
    return fixedDelta > 0 ? unscaledNow - std::fmod(unscaledNow, fixedDelta) : unscaledNow;
}

void Advance(double seconds) {
    ++frame;
    unscaledDelta = seconds;
    unscaledNow += seconds;
    delta = seconds * Scale();
    now += delta;
}

}  // namespace Time
