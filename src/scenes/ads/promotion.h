#pragma once

#include "engine/ui/node.h"

// The managers of the cross-promotion and of the PubScale slots, with their templates.
void AddPromotionObjects(ui::Node kept);

// A row of our other games' icons, which is there only when the remote configuration has some to show.
ui::Node AddMoregameStrip(ui::Node parent);

// Of the same shape as the 928 x 256 pictures.
inline constexpr Vec2 kPubScaleSlotSize{754, 208};

// The slot itself keeps its ad away from a player who removed ads.
Ref<Object> AddPubScaleSlot(ui::Node parent, std::string adTag);

// The immersive ad's place, under the top bar and so clear of the expanding banner. Gives the height that it
// takes: 0 when no such ad can come, for want of ad units or because the player removed ads.
float AddImmersiveSlot(ui::Node parent);
