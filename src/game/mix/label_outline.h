#pragma once

#include "engine/ui/label.h"

// Keeps an outline on a label, whatever else restyles it.
class LabelOutline : public Component {
public:
    Ref<Label> label;
    // Both sides of a stroke together, as a share of the text's size.
    float outlineWidth = 0.3f;
    Color outlineColor{0, 0, 0, 1};

    void OnUpdate() override;
};
