#pragma once

#include "engine/ui/visual.h"

// Fades its object and all below it, or takes them out of play.
class CanvasGroup : public Visual {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }

    void Affect(ViewVisit& visit) override {
        visit.state.tint.a *= alpha_;
        visit.state.blocksRaycasts &= blocksRaycasts;
    }

    // When false, the buttons below do not click.
    bool interactable = true;
    // When false, touches pass through.
    bool blocksRaycasts = true;

private:
    float alpha_ = 1;
};
