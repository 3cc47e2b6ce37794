#pragma once

#include "engine/ui/visual.h"

// Cuts what is drawn and touched, at and below its object, to the upright box around its rectangle.
class Mask : public Visual {
public:
    void Affect(ViewVisit& visit) override {
        visit.state.clip = visit.state.clip.Intersection(GetTransform().WorldRect());
    }
};
