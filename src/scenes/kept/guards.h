#pragma once

#include "engine/ui/node.h"

// Adds the consent step and the network and version guards, with their popups above everything else.
void AddGuards(ui::Node kept);
