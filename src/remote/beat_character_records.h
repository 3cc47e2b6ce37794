#pragma once

#include <vector>

#include "engine/assets/reflect.h"

struct ItemBeatCharacter {
    int Id = 0;
    // Free from the start unless this is positive.
    int RewardAdCount = 0;
    REFLECT(Id, RewardAdCount)
};

struct ItemBeatCharacterConfig {
    std::vector<ItemBeatCharacter> listItemBeatCharacter;
    REFLECT(listItemBeatCharacter)
};

struct ItemBeatHorrorCharacterConfig : ItemBeatCharacterConfig {};
