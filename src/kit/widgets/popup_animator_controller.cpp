/*
 * Turns requests to open or close into two animator booleans, and turns the clips' events into
 * callbacks. The blocker is on from a clip's start event to its end event.
 */
#include "kit/widgets/popup_animator_controller.h"

#include "engine/tween/tweens.h"
#include "engine/ui/animator.h"

void PopupAnimatorController::OpenAnimator(bool isRebind) {
    SetParameters(isRebind, true, false);
}

void PopupAnimatorController::CloseAnimator(bool isRebind) {
    SetParameters(isRebind, false, true);
    // At once: late in a frame, the rebind would otherwise leave the popup unseen until the next one.
    if (IsLive() && animator->IsLive()) animator->Advance(0);
}

void PopupAnimatorController::StartEventAnimOpenPopup() {
    eventStartAnimOpenPopup();
    blockClickObj->SetActive(true);
}

void PopupAnimatorController::EndEventAnimOpenPopup() {
    // Unblocked before the callback: if that starts the closing, the closing's own blocker must
    // stay on.
    blockClickObj->SetActive(false);
    eventEndAnimOpenPopup();
}

void PopupAnimatorController::StartEventAnimClosePopup() {
    eventStartAnimClosePopup();
    blockClickObj->SetActive(true);
}

void PopupAnimatorController::EndEventAnimClosePopup() {
    blockClickObj->SetActive(false);
    eventEndAnimClosePopup();
    // The callback may have opened the popup again.
    if (changeIdleEndClose && !animator->GetBool(openBool)) SetParameters(false, false, false);
}

void PopupAnimatorController::SetEnableAnimator(bool value) {
    animator->SetEnabled(value);
}

void PopupAnimatorController::PauseAnim() {
    animator->SetSpeed(0);
}

void PopupAnimatorController::ResumeAnim() {
    animator->SetSpeed(1);
}

void PopupAnimatorController::Shake(float duration, Vec2 strength, int vibratio, float randomness,
                                    Ease easeMove) {
    // A shake cut short would leave its offset behind, so the content returns to zero first. This
    // needs content that rests at an anchored position of zero.
    Tweens::Kill(*mainContentRect);
    mainContentRect->SetAnchoredPosition({});
    Tweens::Shake(*mainContentRect, duration, strength, vibratio, randomness).SetEase(easeMove);
}

void PopupAnimatorController::OnDisable() {
    // Only a popup that is open and not yet closing is turned to closing here.
    if (animator && animator->GetBool(openBool) && !animator->GetBool(closeBool)) CloseAnimator(true);
}

void PopupAnimatorController::SetParameters(bool isRebind, bool open, bool close) {
    // Without a rebind the animator goes on from its current state.
    if (isRebind) {
        animator->Rebind();
        animator->Advance(0);
    }
    animator->SetBool(openBool, open);
    animator->SetBool(closeBool, close);
}
