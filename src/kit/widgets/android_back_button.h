#pragma once

#include "engine/scene/component.h"

class Button;

// Lets the back key click the button of its object, provided that a touch at its centre could: a button
// under a popup, or one that is unusable, stays still.
class AndroidBackButton : public Component {
public:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    Ref<Button> button;
    bool due_ = false;
};
