#pragma once

#include "engine/ui/visual.h"

// The top of a piece of UI. Higher sorting orders draw above lower ones, equal ones in hierarchy order.
// A canvas covers the screen, unless it lies inside another: then it only sets the order.
class Canvas final : public Visual {
public:
    explicit Canvas(int order = 0) : sortingOrder(order) {}

    // World units to a unit of this canvas: 1 without a scaler.
    float ScaleFactor() const;
    // Done every frame; call it to have the size sooner.
    void Fit();

    void OnEnable() override { Fit(); }
    void Affect(ViewVisit& visit) override;

    int sortingOrder;

private:
    const Canvas* Outer() const;
};

// Beside a canvas, scales it with the screen.
class CanvasScaler final : public Visual {
public:
    enum class Mode { ConstantPixelSize, ScaleWithScreenSize };

    float ScaleFactor() const;

    Mode mode = Mode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080, 1920};
    // 0 keeps the reference width, 1 the reference height.
    float match = 0;
};
