#pragma once

#include "kit/pool/base_pooling.h"
#include "kit/rewards/item_resource_data.h"

class Image;
class Label;
class SkeletonGraphic;

// A pooled reward icon or panel in the UI, showing a sprite or a skeleton. It moves on the unscaled clock.
class ItemShowUIController : public BasePooling {
public:
    Transform& rect() const { return *rectTrans; }
    Vec2 AnchorPos() const { return rectTrans->AnchoredPosition(); }
    void SetAnchorPos(Vec2 position) { rectTrans->SetAnchoredPosition(position); }

    // The skeleton if there is one, else the sprite.
    void SetImageDisplay(const Sprite& sprite, SkeletonDataAsset skeletonDataAsset);
    // Shows the type's row of the item table.
    void SetItemType(ItemResourceType type);
    void EnableDisplayImage(bool value);
    void SetValueText(std::string_view text);

    void FadeInEffect(float time = 0.5f);
    // A sprite swells and fades before MoveDone, if `effectMoveDone`; a skeleton goes at once.
    void SetEffectMoveDone(float endScale = 1, float plusValue = 0.5f, bool effectMoveDone = true,
                           bool effectEndItem = false);
    // Resets the icon and hands it back.
    void MoveDone();
    // Leaves a burst where the icon is, if the pool has one.
    void EffectEndItem();
    static ePoolTemplate GetNameTemplateEffectEnd() { return ePoolTemplate::None; }

    ItemResourceType itemResourceType = ItemResourceType::Coin;
    Ref<Transform> rectTrans;
    Ref<Image> displayImage;
    Ref<Label> valueText;
    Ref<SkeletonGraphic> iconSkeleton;
};
