#pragma once

#include "engine/assets/reflect.h"

// What a reward can be. Only coins and diamonds have a balance.
REFLECT_ENUM(ItemResourceType, None, Coin, Diamond, Skin, Hammer, Heart, Ticket, Undo, Shuffle,
             UnlimitedHeart, X2ItemCollect, Seed, Flower, Key);
