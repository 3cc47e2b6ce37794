/*
 * Fills a pooled reward icon from the item table and plays its exit. SetItemType() picks the
 * sprite or the skeleton, and the other methods then go by whether the image object is active, so
 * a skeleton icon skips the fades. Both ways out of SetEffectMoveDone() end in MoveDone(), which
 * resets the icon before disabling it.
 */
#include "kit/rewards/item_show_ui_controller.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/pool/pooling_manager.h"
#include "kit/rewards/add_item_effect_manager.h"
#include "kit/skeleton/mix_skin_manager.h"

namespace {

constexpr float kFinishSeconds = 0.5f;
constexpr float kBurstSeconds = 3;

}  // namespace

void ItemShowUIController::SetImageDisplay(const Sprite& sprite, SkeletonDataAsset skeletonDataAsset) {
    // An image without a sprite would draw a plain box.
    displayImage->GetObject().SetActive(sprite && !skeletonDataAsset);
    iconSkeleton->GetObject().SetActive(static_cast<bool>(skeletonDataAsset));
    if (skeletonDataAsset) {
        MixSkinManager::Instance()->SetSkeletonDataAsset(iconSkeleton, skeletonDataAsset, {"default"});
    } else {
        displayImage->SetSprite(sprite);
    }
}

void ItemShowUIController::SetItemType(ItemResourceType type) {
    itemResourceType = type;
    const ItemResourceInfo* info = AddItemEffectManager::Instance()->ItemInfo(type);
    // A type without a row leaves both the image and the skeleton switched off.
    info ? SetImageDisplay(info->icon, info->iconSkeletonDataAsset) : EnableDisplayImage(false);
}

void ItemShowUIController::EnableDisplayImage(bool value) {
    displayImage->GetObject().SetActive(value);
    iconSkeleton->GetObject().SetActive(value);
}

void ItemShowUIController::SetValueText(std::string_view text) {
    valueText->SetText(text);
}

void ItemShowUIController::FadeInEffect(float time) {
    // Nothing to fade when a skeleton is shown or a parent is inactive.
    if (!displayImage->GetObject().ActiveInHierarchy()) return;
    displayImage->SetColor(kWhite.WithAlpha(0));
    Tweens::Fade(*displayImage, 1, time).SetEase(Ease::Linear).Unscaled();
}

void ItemShowUIController::SetEffectMoveDone(float endScale, float plusValue, bool effectMoveDone,
                                             bool effectEndItem) {
    // With the defaults the icon grows to 1 + 0.5 = 1.5 while it fades, and MoveDone() waits for
    // the fade.
    if (effectMoveDone && displayImage->GetObject().ActiveInHierarchy()) {
        Tweens::Scale(rect(), endScale + plusValue, kFinishSeconds).SetEase(Ease::Linear).Unscaled();
        Tweens::Fade(*displayImage, 0, kFinishSeconds)
            .SetEase(Ease::Linear)
            .Unscaled()
            .OnComplete(*this, [this] { MoveDone(); });
    } else {
        MoveDone();
    }
    // The burst is asked for now, not when the fade ends.
    if (effectEndItem) EffectEndItem();
}

void ItemShowUIController::MoveDone() {
    // The tweens go first: one still running would overwrite the scale and colour restored below.
    Tweens::Kill(rect());
    Tweens::Kill(*displayImage);
    rect().SetScale(1);
    displayImage->SetColor(kWhite);
    iconSkeleton->SetDataAsset(nullptr);
    Disable();
}

void ItemShowUIController::EffectEndItem() {
    // The burst gets the icon's parent, not the icon, which is about to be hidden or already is.
    BasePooling* burst = PoolingManager::Instance()->GetObject(GetNameTemplateEffectEnd(),
                                                               GetObject().Parent(), rect().Position());
    if (burst && burst->IsLive()) burst->Disable(kBurstSeconds);
}
