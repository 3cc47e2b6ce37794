#pragma once

#include "engine/platform/screen.h"
#include "engine/scene/component.h"

// Holds the screen upright.
class LoadHome : public Component {
public:
    void OnStart() override { Screen::HoldPortrait(); }
};
