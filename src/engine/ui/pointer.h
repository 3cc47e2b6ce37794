#pragma once

#include <vector>

#include "engine/scene/object.h"

// In world space.
struct PointerEvent {
    Vec2 position;
    // Since the last drag event; the first one makes up for the way from the press.
    Vec2 delta;
    Vec2 pressPosition;
    // The touch was cut short, by a loss of focus or because its target was hidden: it is no drop.
    bool cancelled = false;
};

// For a component. A press goes to the nearest object, from the one hit upwards, that has any of these, and
// there to all of them.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // Follows every press: at the release, or as soon as another object takes the touch as a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    // Released over the same object, without a drag.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

// For a component. A drag goes to the nearest object, from the one hit upwards, with a handler that claims
// it; failing that, to the nearest with any. So a drag along a list scrolls it and one out of it moves the
// item.
class DragHandler {
public:
    virtual bool ClaimsDrag(const PointerEvent&) const { return false; }
    // At the press, to every handler at and above the object hit.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    // Follows every begin, unless the component has been destroyed.
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

namespace Pointer {

// The objects whose graphics catch a touch there, topmost first.
std::vector<Object*> RaycastAll(Vec2 position);
// The topmost; null when there is none.
Object* Raycast(Vec2 position);
// The object that would get the press; null when there is none.
Object* PressTarget(Vec2 position);

// For the engine's frame loop.
void Dispatch();
void Cancel();

}  // namespace Pointer
