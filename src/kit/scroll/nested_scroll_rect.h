#pragma once

#include "engine/ui/scroll_view.h"

// A scroll view that hands drags across its own axis to an enclosing one.
class NestedScrollRect : public ScrollView {
public:
    void OnCreate() override;
    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Ref<ScrollView> m_parentScrollRect;

private:
    void TellParent(void (DragHandler::*call)(const PointerEvent&), const PointerEvent& event);

    // Every drag handler on the parent's object, such as its view and its page snapper.
    std::vector<Ref<Component>> m_parentDragHandlers;
    bool m_routeToParent = false;
};
