#pragma once

#include "engine/scene/signal.h"
#include "engine/ui/pointer.h"
#include "engine/ui/visual.h"

// Clicks when a raycast target at or below its object is tapped. Usable or not, it swallows the press.
class Button : public Visual, public PointerHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Live and interactable, as are the groups above it.
    bool IsUsable() const;

    void OnPointerDown(const PointerEvent&) override { pressed_ = IsUsable(); }
    void OnPointerUp(const PointerEvent&) override { pressed_ = false; }
    void OnPointerClick(const PointerEvent&) override;
    void Affect(ViewVisit& visit) override;

    Signal<> onClick;
    // These multiply everything at and below the button.
    Color pressedTint{0.9f, 0.9f, 0.9f, 1};
    Color disabledTint{0.62f, 0.6f, 0.7f, 1};

private:
    bool interactable_ = true;
    bool pressed_ = false;
};
