#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "game/beat/select_beat_item_ui_controller.h"

namespace BoppletBeat {

// Lets the player pull a card's character out of the list and drop it on a slot.
class DragBeatItemController : public Component, public DragHandler {
public:
    // The topmost that is no part of this card; null when there is none.
    Object* GetUIObjectUnderPointer(const PointerEvent& eventData) const;

    void OnStart() override { mainCanvas = GetObject().GetInParents<Canvas>(); }
    void OnBeginDrag(const PointerEvent& eventData) override;
    void OnDrag(const PointerEvent& eventData) override;
    void OnEndDrag(const PointerEvent& eventData) override;

    Ref<Canvas> mainCanvas;
    Ref<SelectBeatItemUIController> selectBeatItemUIController;
    // What follows the finger: the card's first child.
    Ref<Transform> rectrans;
    Ref<Image> bgImage;

private:
    void DropOn(const Object& target);
};

}  // namespace BoppletBeat
