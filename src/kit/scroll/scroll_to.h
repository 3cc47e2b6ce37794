#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/geometry.h"
#include "engine/tween/tween.h"

class ScrollView;
class Transform;

// Centre a child of the content by tween. The content's children are anchored at its top left. Unless
// `scrollOutRange`, the view stops at its ends. A null target throws.
namespace ScrollRectExtension {

Tween ScrollHorizontalTo(ScrollView& scrollRect, const Transform* target, float duration,
                         bool scrollOutRange = false);
Tween ScrollVerticalTo(ScrollView& scrollRect, const Transform* target, float duration,
                       bool scrollOutRange = false);
Tween ScrollVerticalTo(ScrollView& scrollRect, float anchoredPositionY, float duration,
                       bool scrollOutRange = false);

// Tweens the vertical normalised position.
Tween DOVerticalNormalizedPos(ScrollView& scrollRect, float position, float duration);

}  // namespace ScrollRectExtension

// Centre an item, or a point measured from the content's bottom left, as far as the view's ends allow.
namespace ScrollViewFocusFunctions {

Vec2 CalculateFocusedScrollPosition(const ScrollView& scrollView, Vec2 focusPoint);
Vec2 CalculateFocusedScrollPosition(const ScrollView& scrollView, const Transform& item);

void FocusAtPoint(ScrollView& scrollView, Vec2 focusPoint);
void FocusOnItem(ScrollView& scrollView, const Transform& item);

// These take 1 / speed real seconds, slowing down as they arrive.
Routine FocusAtPointRoutine(Ref<ScrollView> scrollView, Vec2 focusPoint, float speed);
Routine FocusOnItemRoutine(Ref<ScrollView> scrollView, Ref<Transform> item, float speed);

}  // namespace ScrollViewFocusFunctions
