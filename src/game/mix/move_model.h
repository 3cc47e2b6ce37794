#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

// Lets the player drag a part of the face about, within a box.
class MoveModel : public Component, public DragHandler {
public:
    Ref<Canvas> mainCanvas;
    bool CanDrag = true;
    bool IsDraging = false;
    Ref<Transform> rectrans;
    // The box of the anchored position.
    float maxX = 0;
    float minX = 0;
    float minY = 0;
    float maxY = 0;
    Vec2 postStart;

    // Back where it started, and draggable.
    void Onmove();
    void offMove() { CanDrag = false; }
    Vec2 SavePos() const { return rectrans->AnchoredPosition(); }

    // A part stays hidden until it is chosen, so a reset may come before the first frame.
    void OnCreate() override { postStart = SavePos(); }
    void OnStart() override { mainCanvas = GetObject().GetInParents<Canvas>(); }
    void OnBeginDrag(const PointerEvent&) override { IsDraging |= CanDrag; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;

private:
    Vec2 InBox() const;
};
