/*
 * Decides at the start of each drag whether this view or its parent gets it, and sends the rest of
 * that drag the same way. The parent's handlers are collected once, so m_parentScrollRect must be
 * set before OnCreate().
 */
#include "kit/scroll/nested_scroll_rect.h"

void NestedScrollRect::OnCreate() {
    ScrollView::OnCreate();
    if (!m_parentScrollRect) return;
    for (Component* component : m_parentScrollRect->GetObject().Components()) {
        if (dynamic_cast<DragHandler*>(component)) m_parentDragHandlers.emplace_back(component);
    }
}

void NestedScrollRect::OnPotentialDrag(const PointerEvent& event) {
    // The direction is not known yet, so both sides are told.
    TellParent(&DragHandler::OnPotentialDrag, event);
    ScrollView::OnPotentialDrag(event);
}

void NestedScrollRect::OnBeginDrag(const PointerEvent& event) {
    const float across = std::abs(event.delta.x);
    const float upright = std::abs(event.delta.y);
    // In a view that only scrolls vertically, a delta of (8, 3) goes to the parent and (3, 8)
    // stays. A tie such as (5, 5) stays too.
    m_routeToParent = (!horizontal && across > upright) || (!vertical && across < upright);
    m_routeToParent ? TellParent(&DragHandler::OnBeginDrag, event) : ScrollView::OnBeginDrag(event);
}

void NestedScrollRect::OnDrag(const PointerEvent& event) {
    m_routeToParent ? TellParent(&DragHandler::OnDrag, event) : ScrollView::OnDrag(event);
}

void NestedScrollRect::OnEndDrag(const PointerEvent& event) {
    m_routeToParent ? TellParent(&DragHandler::OnEndDrag, event) : ScrollView::OnEndDrag(event);
    m_routeToParent = false;
}

void NestedScrollRect::TellParent(void (DragHandler::*call)(const PointerEvent&), const PointerEvent& event) {
    for (Component* component : m_parentDragHandlers) {
        if (auto* handler = dynamic_cast<DragHandler*>(component)) (handler->*call)(event);
    }
}
