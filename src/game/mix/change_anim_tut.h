#pragma once

#include "engine/scene/object.h"

// Swings a tutorial hand to and fro on an arc, between where two points are on its first frame.
class changeAnimTut : public Component {
public:
    Ref<Transform> point1;
    Ref<Transform> point2;
    // Of one way.
    float duration = 2;
    float arcHeight = 1;

    void MoveInArc();

    void OnStart() override { MoveInArc(); }
};
