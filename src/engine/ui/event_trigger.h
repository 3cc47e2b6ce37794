/*
 * Re-emits each of the three pointer callbacks through a signal of its own, handing on the same
 * event by reference, so that listeners need not be pointer handlers themselves.
 */
#pragma once

#include "engine/scene/signal.h"
#include "engine/ui/pointer.h"

// Passes the presses on its object to listeners.
class EventTrigger : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEvent& event) override { onPointerDown.Emit(event); }
    void OnPointerUp(const PointerEvent& event) override { onPointerUp.Emit(event); }
    void OnPointerClick(const PointerEvent& event) override { onPointerClick.Emit(event); }

    Signal<const PointerEvent&> onPointerDown;
    Signal<const PointerEvent&> onPointerUp;
    Signal<const PointerEvent&> onPointerClick;
};
