#pragma once

#include <span>

#include "engine/scene/geometry.h"

// The one pointer and the back key. Positions are in world space.
namespace Input {

// In this frame.
bool PointerPressed();
bool BackPressed();

// From the window, the driver and tests. Each takes effect in the next frame.
void Press(Vec2 position);
void Move(Vec2 position);
void Release(Vec2 position);
// Positive notches scroll towards the start of a list.
void Wheel(Vec2 position, float notches);
void Back();

struct Event {
    enum class Kind { Press, Move, Release, Wheel, Back };

    Kind kind;
    Vec2 position;
    float notches = 0;
};

// For the engine's frame loop: what has come in since the last call becomes this frame's events.
std::span<const Event> BeginFrame();

}  // namespace Input
