/*
 * Finds item rows by a linear scan; the index lookup builds on the row lookup.
 */
#include "kit/rewards/item_resource_data.h"

#include <algorithm>

int ItemResourceData::GetIndexItemByType(ItemResourceType itemResourceType) const {
    const ItemResourceInfo* row = GetItemResourceInfo(itemResourceType);
    // Rows are contiguous, so the pointer difference is the index: 2 for the third row.
    return row ? static_cast<int>(row - listItemResource.data()) : -1;
}

const ItemResourceInfo* ItemResourceData::GetItemResourceInfo(ItemResourceType itemResourceType) const {
    const auto row = std::ranges::find(listItemResource, itemResourceType, &ItemResourceInfo::type);
    return row == listItemResource.end() ? nullptr : &*row;
}
