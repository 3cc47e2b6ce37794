#pragma once

#include "engine/scene/signal.h"
#include "engine/ui/pointer.h"

// A switch that flips when it is tapped. Its listeners show the state.
class Toggle : public Component, public PointerHandler {
public:
    bool IsOn() const { return on_; }
    void SetIsOn(bool on) {
        if (std::exchange(on_, on) != on) onValueChanged.Emit(on);
    }

    void OnPointerClick(const PointerEvent&) override { SetIsOn(!on_); }

    Signal<bool> onValueChanged;

private:
    bool on_ = false;
};
