#pragma once

#include <cstdint>

#include "engine/routine/hold.h"

// The game's clocks, in seconds. They move once, at the start of each frame.
namespace Time {

double Now();
float Delta();
double UnscaledNow();
float UnscaledDelta();
std::uint64_t Frame();

// Reads 0 while any hold is out, whatever is set meanwhile.
float Scale();
void SetScale(float scale);
Hold Freeze();
bool IsHeld();

// The fixed step, and the unscaled clock rounded down to it.
float FixedDelta();
void SetFixedDelta(float seconds);
double FixedUnscaledNow();

// For the engine's frame loop.
void Advance(double seconds);

}  // namespace Time
