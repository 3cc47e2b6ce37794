/*
 * Fills the label and plays its drop: it fades in while it slides, waits, then fades out.
 * ShowEffect() rewinds first, so a second call starts over.
 */
#include "kit/rewards/item_spend_show_ui_controller.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

void ItemSpendShowUIController::SetData(const Sprite& icon, std::string_view text, bool isSpend) {
    iconImg->SetSprite(icon);
    iconImg->SetEnabled(static_cast<bool>(icon));
    valueTxt->SetText(text);
    valueTxt->SetColor(isSpend ? Color{1, 0, 0} : Color{0, 1, 0});
}

void ItemSpendShowUIController::ShowEffect() {
    Rewind();
    Tweens::Fade(*canvasGroup, 1, 0.25f).SetEase(Ease::Linear).Unscaled();
    // The slide ends at 0.5 s. Its completion starts a fade that waits 1 s and takes 0.5 s, so the
    // label is gone at 2 s.
    Tweens::MoveAnchoredY(*childRect, -100, 0.5f).SetEase(Ease::OutBack).Unscaled().OnComplete(*this, [this] {
        Tweens::Fade(*canvasGroup, 0, 0.5f).SetDelay(1).SetEase(Ease::Linear).Unscaled();
    });
}

void ItemSpendShowUIController::Rewind() {
    Tweens::Kill(*canvasGroup);
    Tweens::Kill(*childRect);
    childRect->SetAnchoredPosition({});
    canvasGroup->SetAlpha(0);
}
