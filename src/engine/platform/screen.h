#pragma once

#include "engine/scene/geometry.h"

// The part of the window that the game fills.
namespace Screen {

inline constexpr Vec2 kReferenceSize{1080, 1920};

// In world units: the reference size, grown on one axis to the window's shape, from 9:21 to 3:4.
// A window beyond those shapes gets bars.
Vec2 Size();
// Real pixels to a world unit.
float PixelScale();

// The window's size in real pixels; 540 x 960 until it is set.
Vec2 WindowSize();
void SetWindowSize(Vec2 pixels);
// Window pixels run from the top left.
Vec2 ToWindow(Vec2 worldPoint);
Vec2 FromWindow(Vec2 pixel);

// Keeps a phone from turning the game on its side. A desktop window is boxed instead.
void HoldPortrait();

}  // namespace Screen
