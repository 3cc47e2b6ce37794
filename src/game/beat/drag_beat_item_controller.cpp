/*
 * Moves a card's character with the pointer and hands the card to the slot it is dropped on.
 * OnBeginDrag sets the card's IsDraging, and the later handlers do nothing without it, so a card
 * already on the stage ignores the whole gesture. OnEndDrag puts the character back before it
 * looks for a target.
 */
#include "game/beat/drag_beat_item_controller.h"

#include "game/beat/game_beat_menu.h"
#include "player/game_data.h"

namespace BoppletBeat {

void DragBeatItemController::OnBeginDrag(const PointerEvent&) {
    if (!selectBeatItemUIController->CanDrag()) return;
    bgImage->maskable = false;
    rectrans->GetObject().SetParent(GameBeatMenu::Instance()->GetObject());
    selectBeatItemUIController->IsDraging = true;
}

void DragBeatItemController::OnDrag(const PointerEvent& eventData) {
    if (!selectBeatItemUIController->IsDraging) return;
    // The pointer moves in screen pixels, the character in canvas units: at a scale factor of 2, a
    // move of 10 pixels shifts it by 5.
    rectrans->SetAnchoredPosition(rectrans->AnchoredPosition() + eventData.delta / mainCanvas->ScaleFactor());
    rectrans->SetScale(2);
}

void DragBeatItemController::OnEndDrag(const PointerEvent& eventData) {
    if (!selectBeatItemUIController->IsDraging) return;
    rectrans->GetObject().SetParent(selectBeatItemUIController->GetObject());
    rectrans->GetObject().SetSiblingIndex(0);
    rectrans->SetScale(1);
    rectrans->SetAnchoredPosition({});
    bgImage->maskable = true;

    // A cancelled drag has no target, so it neither fills a slot nor ends the tutorial.
    if (const Object* target = eventData.cancelled ? nullptr : GetUIObjectUnderPointer(eventData))
        DropOn(*target);
    selectBeatItemUIController->IsDraging = false;
}

void DragBeatItemController::DropOn(const Object& target) {
    CharacterBeatUIController* slot = target.Get<CharacterBeatUIController>();
    if (const auto* area = target.Get<GetCharacterPointer>(); area && !slot) slot = area->character;
    if (slot) slot->CheckSelectBeat(selectBeatItemUIController);

    // Hit or miss, the player has learnt to drag.
    GameBeatMenu::Instance()->objtut->SetActive(false);
    // Saved only once; later drops skip the write.
    if (!GameData::Instance()->tutMix()) GameData::Instance()->SaveTutMix(true);
}

Object* DragBeatItemController::GetUIObjectUnderPointer(const PointerEvent& eventData) const {
    for (Object* hit : Pointer::RaycastAll(eventData.position)) {
        if (!hit->IsWithin(GetObject())) return hit;
    }
    return nullptr;
}

}  // namespace BoppletBeat
