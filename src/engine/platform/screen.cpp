/*
 * Fits the game's world into the window. SetWindowSize derives the scale, the world's visible size
 * and the bars together, and ToWindow and FromWindow convert points with those three. World y runs
 * up from the bottom, so both flip it.
 */
#include "engine/platform/screen.h"

#include <algorithm>

#include <SDL.h>

#include "engine/process_state.h"

namespace Screen {
namespace {

constexpr Vec2 kLargestSize{1440, 2520};

Vec2 windowSize = kReferenceSize / 2;
Vec2 size = kReferenceSize;
float pixelScale = 0.5f;
Vec2 bars;  // on each side, in pixels

}  // namespace

Vec2 Size() {
    return size;
}

float PixelScale() {
    return pixelScale;
}

Vec2 WindowSize() {
    return windowSize;
}

void SetWindowSize(Vec2 pixels) {
    // At least one pixel a side keeps the scale above zero, since it is divided by here and in
    // FromWindow.
    windowSize = {std::max(pixels.x, 1.f), std::max(pixels.y, 1.f)};
    const Vec2 scales{windowSize.x / kReferenceSize.x, windowSize.y / kReferenceSize.y};
    pixelScale = std::min(scales.x, scales.y);
    size = kReferenceSize;
    if (scales.x > scales.y) size.x = std::min(windowSize.x / pixelScale, kLargestSize.x);
    if (scales.y > scales.x) size.y = std::min(windowSize.y / pixelScale, kLargestSize.y);
    // A window of 1920 x 1080 has scale 0.5625 and its width capped at 1440 units: 810 pixels are
    // filled, and each side gets a bar of 555.
    const Vec2 spare = windowSize - size * pixelScale;
    bars = {std::round(spare.x / 2), std::round(spare.y / 2)};
}

Vec2 ToWindow(Vec2 worldPoint) {
    return bars + Vec2{worldPoint.x, size.y - worldPoint.y} * pixelScale;
}

Vec2 FromWindow(Vec2 pixel) {
    const Vec2 fromTop = (pixel - bars) / pixelScale;
    return {fromTop.x, size.y - fromTop.y};
}

// Each engine starts on a window of the default size, whatever the last one was resized to.
const ProcessState::Starter windowStarts([] { SetWindowSize(kReferenceSize / 2); });

void HoldPortrait() {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
}

}  // namespace Screen
