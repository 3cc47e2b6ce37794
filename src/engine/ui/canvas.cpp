/*
 * Fits an outermost canvas to the screen, while a canvas inside another takes the outer one's
 * factor and keeps its own rectangle. Fit runs on enabling and again on each visit, so the canvas
 * follows a change of screen size.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"

const Canvas* Canvas::Outer() const {
    for (const Object* object = GetObject().Parent(); object; object = object->Parent()) {
        if (const Canvas* outer = FindVisual<Canvas>(*object)) return outer;
    }
    return nullptr;
}

float Canvas::ScaleFactor() const {
    if (const Canvas* outer = Outer()) return outer->ScaleFactor();
    const CanvasScaler* scaler = FindVisual<CanvasScaler>(GetObject());
    return scaler && scaler->Enabled() ? scaler->ScaleFactor() : 1;
}

void Canvas::Fit() {
    if (Outer()) return;
    const float scale = ScaleFactor();
    Transform& transform = GetTransform();
    transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    transform.SetPivot({0.5f, 0.5f});
    // Size times scale gives the screen again: 1440 across at a scale of 4/3 makes the canvas 1080
    // units wide.
    transform.SetSizeDelta(Screen::Size() / scale);
    transform.SetScale(scale);
    transform.SetPosition(Screen::Size() / 2);
}

void Canvas::Affect(ViewVisit& visit) {
    Fit();
    visit.state.sortingOrder = sortingOrder;
}

float CanvasScaler::ScaleFactor() const {
    if (mode == Mode::ConstantPixelSize) return 1;
    const Vec2 screen = Screen::Size();
    // With a reference of 1080 x 1920, a screen of 1440 x 1920 gives 4/3 at match 0 and 1 at match
    // 1.
    return std::pow(screen.x / referenceResolution.x, 1 - match) *
           std::pow(screen.y / referenceResolution.y, match);
}
