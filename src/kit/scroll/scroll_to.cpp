/*
 * Turns a place inside a scroll view's content into a normalised scroll position, then jumps or
 * moves the view there. The first namespace measures from the content's top left and hands back a
 * tween; the second measures from the bottom left, allows for the content's scale, and sets the
 * position at once or eases to it in a routine. The goal is worked out once, before the move, so
 * an item that shifts later is not followed.
 */
#include "kit/scroll/scroll_to.h"

#include "engine/routine/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/scroll_view.h"

namespace ScrollRectExtension {
namespace {

Vec2 PlaceOf(const Transform* target) {
    if (!target) throw std::invalid_argument("Target để scroll bị null!");
    return target->AnchoredPosition();
}

// The share of the travel at which a point that far into the content is in the middle of the view.
float ShareThatCentres(const ScrollView& view, float Vec2::*axis, float distance, bool scrollOutRange) {
    // Half a view is taken off so that the point lands in the middle. For a view of 400 over a
    // content of 1000, distance 500 gives (500 - 200) / 600 = 0.5, while 100 gives about -0.17,
    // which is clamped to 0 unless scrollOutRange. Content no larger than the view gives 0.
    const float size = view.GetTransform().Size().*axis;
    const float travel = view.Content()->Size().*axis - size;
    const float share = travel > 0 ? (distance - size / 2) / travel : 0;
    return scrollOutRange ? share : Clamp01(share);
}

}  // namespace

Tween ScrollHorizontalTo(ScrollView& scrollRect, const Transform* target, float duration,
                         bool scrollOutRange) {
    return Tweens::Float(
        scrollRect, [&scrollRect] { return scrollRect.NormalizedPosition().x; },
        [&scrollRect](float x) { scrollRect.SetHorizontalNormalizedPosition(x); },
        ShareThatCentres(scrollRect, &Vec2::x, PlaceOf(target).x, scrollOutRange), duration);
}

Tween ScrollVerticalTo(ScrollView& scrollRect, const Transform* target, float duration, bool scrollOutRange) {
    return ScrollVerticalTo(scrollRect, PlaceOf(target).y, duration, scrollOutRange);
}

Tween ScrollVerticalTo(ScrollView& scrollRect, float anchoredPositionY, float duration, bool scrollOutRange) {
    // Anchored y is negative below the content's top, hence the minus sign. The normalised
    // position is 1 at the top, hence 1 - share below.
    const float share = ShareThatCentres(scrollRect, &Vec2::y, -anchoredPositionY, scrollOutRange);
    return DOVerticalNormalizedPos(scrollRect, 1 - share, duration);
}

Tween DOVerticalNormalizedPos(ScrollView& scrollRect, float position, float duration) {
    return Tweens::Float(
        scrollRect, [&scrollRect] { return scrollRect.NormalizedPosition().y; },
        [&scrollRect](float y) { scrollRect.SetVerticalNormalizedPosition(y); }, position, duration);
}

}  // namespace ScrollRectExtension

namespace ScrollViewFocusFunctions {
namespace {

Vec2 FocusPointOf(const ScrollView& scrollView, const Transform& item) {
    const Transform& content = *scrollView.Content();
    // Taking off the rectangle's lower corner makes the result independent of the content's pivot.
    return content.ToLocal(item.ToWorld().Apply(item.LocalRect().Center())) - content.LocalRect().min;
}

Routine LerpToScrollPositionRoutine(Ref<ScrollView> scrollView, Vec2 targetNormalizedPos, float speed) {
    const Vec2 start = scrollView->NormalizedPosition();
    for (float t = 0; t < 1; t += speed * Time::UnscaledDelta()) {
        scrollView->SetNormalizedPosition(Lerp(start, targetNormalizedPos, Eased(Ease::OutQuad, t)));
        co_await NextFrame();
        // The view can be destroyed during the wait, so the reference is tested before its next
        // use.
        if (!scrollView) co_return;
    }
    // The loop ends once t reaches or passes 1, so the exact goal is set here.
    scrollView->SetNormalizedPosition(targetNormalizedPos);
}

}  // namespace

Vec2 CalculateFocusedScrollPosition(const ScrollView& scrollView, Vec2 focusPoint) {
    const Transform& content = *scrollView.Content();
    const Vec2 viewport = content.GetObject().Parent()->GetTransform().Size();
    const Vec2 travel = content.Size() * content.Scale() - viewport;
    const Vec2 wanted = focusPoint * content.Scale() - viewport / 2;

    // An axis that is switched off or has nothing to scroll keeps its present position. Elsewhere,
    // content of 500 at scale 2 in a view of 400 can travel 600, and focus 250 gives (500 - 200) /
    // 600 = 0.5.
    Vec2 position = scrollView.NormalizedPosition();
    if (scrollView.horizontal && travel.x > 0) position.x = Clamp01(wanted.x / travel.x);
    if (scrollView.vertical && travel.y > 0) position.y = Clamp01(wanted.y / travel.y);
    return position;
}

Vec2 CalculateFocusedScrollPosition(const ScrollView& scrollView, const Transform& item) {
    return CalculateFocusedScrollPosition(scrollView, FocusPointOf(scrollView, item));
}

void FocusAtPoint(ScrollView& scrollView, Vec2 focusPoint) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, focusPoint));
}

void FocusOnItem(ScrollView& scrollView, const Transform& item) {
    FocusAtPoint(scrollView, FocusPointOf(scrollView, item));
}

Routine FocusAtPointRoutine(Ref<ScrollView> scrollView, Vec2 focusPoint, float speed) {
    auto move = LerpToScrollPositionRoutine(scrollView,
                                            CalculateFocusedScrollPosition(*scrollView, focusPoint), speed);
    co_await move;
}

Routine FocusOnItemRoutine(Ref<ScrollView> scrollView, Ref<Transform> item, float speed) {
    auto move = FocusAtPointRoutine(scrollView, FocusPointOf(*scrollView, *item), speed);
    co_await move;
}

}  // namespace ScrollViewFocusFunctions
