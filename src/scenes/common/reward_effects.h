#pragma once

#include "engine/ui/node.h"
#include "player/item_resource_type.h"

class AddItemEffectManager;

// For a scene that hands out coins or diamonds: the effects' canvas and manager, and the pool of their
// panels, icons and sparkles.
AddItemEffectManager& AddRewardEffects(ui::Node root);

// A counter of coins or diamonds, to which their icons fly and out of which their spendings drop.
ui::Node AddRewardCounter(ui::Node parent, AddItemEffectManager& effects, ItemResourceType type);
