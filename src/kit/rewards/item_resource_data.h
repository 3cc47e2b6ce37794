#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_data.h"
#include "player/item_resource_type.h"

// How one kind of reward looks.
struct ItemResourceInfo {
    std::string nameItem;
    ItemResourceType type = ItemResourceType::None;
    Sprite icon;
    // Shown in place of the icon, if there is one.
    SkeletonDataAsset iconSkeletonDataAsset;
    std::vector<Sprite> listIconBig;
    std::string detail;
    REFLECT(nameItem, type, icon, iconSkeletonDataAsset, listIconBig, detail)
};

// The item table. The first row of a type wins.
struct ItemResourceData {
    std::vector<ItemResourceInfo> listItemResource;
    REFLECT(listItemResource)

    // -1 and null when there is none.
    int GetIndexItemByType(ItemResourceType itemResourceType) const;
    const ItemResourceInfo* GetItemResourceInfo(ItemResourceType itemResourceType) const;
};

struct RewardConfig {
    int id = 0;
    float rate = 0;
    double weight = 0;
    ItemResourceType itemResourceType = ItemResourceType::None;
    std::vector<int> listRewardValue;
    REFLECT(id, rate, weight, itemResourceType, listRewardValue)
};

struct PriceItemConfig {
    ItemResourceType currencyType = ItemResourceType::None;
    int priceValue = 0;
    REFLECT(currencyType, priceValue)
};
