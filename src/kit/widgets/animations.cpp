/*
 * Builds popup and toast motion in code. Each animator state gets a length, a function that poses
 * the object for a time t from 0 to 1, and events at given fractions of that time. A popup moves
 * between its states by the two booleans of its controller, and its clips call back into the
 * controller at both ends. A toast has one clip, started by a trigger, whose last event switches
 * the object off.
 */
#include "kit/widgets/animations.h"

#include "engine/ui/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "kit/widgets/popup_animator_controller.h"
#include "kit/widgets/toast_mgr.h"

namespace {

constexpr float kOpenSeconds = 0.4f;
constexpr float kCloseSeconds = 0.22f;
constexpr float kOpenTilt = 7;  // degrees

constexpr float kToastInSeconds = 0.35f;
constexpr float kToastStaySeconds = 1.7f;
constexpr float kToastOutSeconds = 0.35f;
// 0.35 + 1.7 + 0.35 = 2.4 seconds for the whole toast, played as a single clip.
constexpr float kToastSeconds = kToastInSeconds + kToastStaySeconds + kToastOutSeconds;
constexpr float kToastTravel = 110;

Object& AddBlocker(Object& popup) {
    Object& blocker = popup.AddChild("blockClickObj");
    blocker.GetTransform().Stretch();
    blocker.Add<Graphic>().raycastTarget = true;
    // Off at rest, so that touches reach the popup; the controller's start events switch it on and
    // its end events off.
    blocker.SetActive(false);
    return blocker;
}

}  // namespace

PopupAnimatorController& AddPopupAnimation(Object& popup, Object& content) {
    auto& group = popup.Add<CanvasGroup>();
    auto& animator = popup.Add<Animator>();
    auto& controller = popup.Add<PopupAnimatorController>();
    controller.animator = animator;
    controller.blockClickObj = AddBlocker(popup);
    controller.mainContentRect = content.GetTransform();

    // The scale that the content has now is kept as its full size and multiplied by each pose, so
    // set it before this call.
    const auto pose = [&group, rect = controller.mainContentRect, size = content.GetTransform().Scale()](
                          float alpha, float scale, float tilt) {
        group.SetAlpha(alpha);
        rect->SetScale(size * scale);
        rect->SetRotation(tilt);
    };
    // Alpha reaches 1 at a third of the clip, about 0.13 s. OutBack runs past 1 before it settles,
    // so the tilt goes from 7 degrees through zero, a little to the other side, and back.
    const auto opening = [pose](float t) {
        const float spring = Eased(Ease::OutBack, t);
        pose(t * 3, Lerp(0.4f, 1, spring), kOpenTilt * (1 - spring));
    };
    // Alpha is 2 - 2t: it does not drop below 1 until t = 0.5, then falls to 0 at the end, so the
    // shrinking is seen before the fade.
    const auto closing = [pose](float t) { pose(2 - 2 * t, Lerp(1, 0.5f, Eased(Ease::InBack, t)), 0); };

    // At rest the popup is active but has an alpha of 0.
    animator.AddState("idle", {0, [pose](float) { pose(0, 1, 0); }, {}});
    animator.AddState("open", {kOpenSeconds,
                               opening,
                               {{0, [&controller] { controller.StartEventAnimOpenPopup(); }},
                                {1, [&controller] { controller.EndEventAnimOpenPopup(); }}}});
    animator.AddState("close", {kCloseSeconds,
                                closing,
                                {{0, [&controller] { controller.StartEventAnimClosePopup(); }},
                                 {1, [&controller] { controller.EndEventAnimClosePopup(); }}}});
    animator.AddTransition(Animator::kAnyState, "open", controller.openBool);
    animator.AddTransition(Animator::kAnyState, "close", controller.closeBool);
    // Taken when the close parameter turns false, which the controller does at the end of a
    // closing.
    animator.AddTransition("close", "idle", controller.closeBool, false);
    return controller;
}

ToastDisplayItemController& AddToastAnimation(Object& toast, Label& text) {
    auto& group = toast.Add<CanvasGroup>();
    group.blocksRaycasts = false;
    // Unseen until the clip runs, as the idle state below has no pose to set the alpha.
    group.SetAlpha(0);
    auto& animator = toast.Add<Animator>();
    auto& item = toast.Add<ToastDisplayItemController>();
    item.animator = animator;
    item.rectTransform = toast.GetTransform();
    item.canvasGroup = group;
    item.toastText = text;

    // The position at this moment is the toast's resting place. With t over 2.4 s, `in` is 1 from
    // t = 0.146 and `out` leaves 0 at t = 0.854. The offset is 110 * (hop - 1 + out * out): -110
    // at the start, 0 while the toast stays, and +110 at the end.
    const auto showing = [&item, place = toast.GetTransform().AnchoredPosition()](float t) {
        const float in = Clamp01(t * kToastSeconds / kToastInSeconds);
        const float out = 1 - Clamp01((1 - t) * kToastSeconds / kToastOutSeconds);
        const float hop = Eased(Ease::OutBack, in);
        item.canvasGroup->SetAlpha(Clamp01(in * 2) - out);
        item.rectTransform->SetScale(Lerp(0.7f, 1, hop));
        item.rectTransform->SetAnchoredPosition(place + Vec2{0, kToastTravel * (hop - 1 + out * out)});
    };
    animator.AddState("idle", {});
    // Disable makes the object inactive, which is how ToastMgr knows that the toast can be used
    // again.
    animator.AddState("open", {kToastSeconds, showing, {{1, [&item] { item.Disable(); }}}});
    animator.AddTransition(Animator::kAnyState, "open", "open");
    return item;
}
