/*
 * Decides whether a click counts by walking from the button up through its parents, where one live
 * group that is not interactable blocks it.
 */
#include "engine/ui/button.h"

#include "engine/ui/canvas_group.h"

bool Button::IsUsable() const {
    for (const Object* object = &GetObject(); object; object = object->Parent()) {
        const auto* group = object->Get<CanvasGroup>();
        if (group && group->IsLive() && !group->interactable) return false;
    }
    return IsLive() && interactable_;
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) onClick.Emit();
}

void Button::Affect(ViewVisit& visit) {
    // Disabled wins over pressed, so the two tints never multiply.
    if (!interactable_) {
        visit.state.tint = visit.state.tint * disabledTint;
    } else if (pressed_) {
        visit.state.tint = visit.state.tint * pressedTint;
    }
}
