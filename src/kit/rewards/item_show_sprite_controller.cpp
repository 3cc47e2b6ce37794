/*
 * Shows one reward's icon on an image and plays its exit. The end of the fade, not of the swell,
 * resets scale and colour and disables the object.
 */
#include "kit/rewards/item_show_sprite_controller.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "kit/rewards/add_item_effect_manager.h"

void ItemShowSpriteController::SetImageDisplay(const Sprite& sprite) {
    displayImage->SetSprite(sprite);
}

void ItemShowSpriteController::SetItemType(ItemResourceType type) {
    itemResourceType = type;
    const ItemResourceInfo* info = AddItemEffectManager::Instance()->ItemInfo(type);
    SetImageDisplay(info ? info->icon : Sprite());
    EnableDisplayImage(info && info->icon);
}

void ItemShowSpriteController::EnableDisplayImage(bool value) {
    displayImage->SetEnabled(value);
}

void ItemShowSpriteController::SetEffectMoveDone(float endScale, float time) {
    // With the defaults the scale heads for 1 + 0.5 = 1.5. This tween takes half a second whatever
    // `time` is.
    Tweens::Scale(GetTransform(), endScale + 0.5f, 0.5f).SetEase(Ease::Linear).Unscaled();
    Tweens::Fade(*displayImage, 0, time).SetEase(Ease::Linear).Unscaled().OnComplete(*this, [this] {
        GetTransform().SetScale(1);
        displayImage->SetColor(kWhite);
        Disable();
    });
}

void ItemShowSpriteController::Disable() {
    // Stops both tweens first, so that neither goes on changing an object that is back in the
    // pool.
    Tweens::Kill(GetTransform());
    Tweens::Kill(*displayImage);
    BasePooling::Disable();
}
