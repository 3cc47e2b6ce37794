#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "player/type_mix_model.h"

// The items of one step that a video unlocks.
struct DataLockItem {
    TypeOption type = TypeOption::Head;
    std::vector<int> IDLock;
    REFLECT(type, IDLock)
};

// An item that the daily reward brings, with the words that say when.
struct dataRewardLockGamePlay {
    int id = 0;
    TypeOption type = TypeOption::Head;
    std::string day;
    REFLECT(id, type, day)
};

struct DataLock {
    std::vector<DataLockItem> dataLock;
    std::vector<dataRewardLockGamePlay> dataLockReward;
    REFLECT(dataLock, dataLockReward)
};

struct DataRewardItem {
    TypeOption type = TypeOption::Head;
    StateUnlock stateUnlock = StateUnlock::Nomal;
    int ID = 0;
    Sprite imgItem;
    REFLECT(type, stateUnlock, ID, imgItem)
};

// The week's gifts, in day order.
struct DataDailyReward {
    std::vector<DataRewardItem> data;
    REFLECT(data)
};
