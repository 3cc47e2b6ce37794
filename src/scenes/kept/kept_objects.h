#pragma once

#include "engine/ui/node.h"

// Adds what lasts for the whole run: the player's state, the content, the services, toasts and the guards.
void AddKeptObjects(ui::Node root);
