#pragma once

#include "engine/render/sprite.h"
#include "kit/pool/base_pooling.h"
#include "player/item_resource_type.h"

class Image;

// A pooled reward icon in the world.
class ItemShowSpriteController : public BasePooling {
public:
    void SetImageDisplay(const Sprite& sprite);
    // Shows the type's sprite of the item table.
    void SetItemType(ItemResourceType type);
    void EnableDisplayImage(bool value);
    // Swells and fades on the unscaled clock, then goes back to the pool.
    void SetEffectMoveDone(float endScale = 1, float time = 0.5f);

    using BasePooling::Disable;
    void Disable() override;

    ItemResourceType itemResourceType = ItemResourceType::Coin;
    Ref<Image> displayImage;
};
