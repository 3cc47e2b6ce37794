#pragma once

#include "engine/ui/node.h"

// Adds the ad facade below the object that is kept across loads, with its managers, the native-ad controllers
// and the loading overlay. The services' `mainManager` says which network serves the game.
void AddAdObjects(ui::Node kept);
