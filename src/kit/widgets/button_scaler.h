#pragma once

#include "engine/scene/object.h"
#include "engine/ui/pointer.h"

// A button's answer to a press: a quick change of scale and a click. It moves by a routine of its own, on
// the unscaled clock, so neither a freeze nor the killing of all tweens leaves it stuck.
class ButtonScaler : public Component, public PointerHandler {
public:
    ButtonScaler() = default;
    // For a button that rests at a scale of 1.
    explicit ButtonScaler(float pressedScale) : startScale{1, 1}, endScale{pressedScale, pressedScale} {}

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnDisable() override;

    // At rest and pressed.
    Vec2 startScale;
    Vec2 endScale;
    bool useAudio = true;
    bool useScaleEffect = true;

private:
    Routine ScaleTo(Vec2 scale, float seconds);

    bool displaced_ = false;
};
