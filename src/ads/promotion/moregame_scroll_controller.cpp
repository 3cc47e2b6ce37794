/*
 * Builds a strip of icon slots once, when the component starts, from the icons MoregameManager
 * holds at that moment. AddSlots makes a slot for each game that has one, and Init sets the icon
 * and reports the impression. SnapTo then lines the strip up with its first slot.
 */
#include "ads/promotion/moregame_scroll_controller.h"

#include "ads/promotion/moregame_manager.h"
#include "ads/promotion/promotion_support.h"
#include "engine/platform/url.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "remote/firebase_remote.h"

void MoregameScrollSlotController::Init(const MoregameInfor& info) {
    this->info = info;
    iconImage->SetSprite(MoregameManager::Instance()->GetTextureWithMoreGameInfor(info));
    ReportMoregame("Moregame_Icon_Impr", info.GameName);
}

void MoregameScrollSlotController::OnStart() {
    slotButton->onClick.Add(*this, [this] {
        OpenUrl(info.ClickLink());
        ReportMoregame("Moregame_Icon_Click", info.GameName);
    });
}

void MoregameScrollController::OnStart() {
    if (FirebaseRemote::Instance()->GetGameRemote().ShowMoregameVictory) AddSlots();
    // The list is empty when the setting is off or no icon is in, and front() below needs at least
    // one slot.
    if (listMoregameScrollSlotControl.empty()) return GetObject().SetActive(false);
    SnapTo(listMoregameScrollSlotControl.front()->GetTransform());
}

void MoregameScrollController::AddSlots() {
    const MoregameManager& manager = *MoregameManager::Instance();
    moregameInfos = manager.MoregameCanUse();
    for (const MoregameInfor& game : moregameInfos) {
        if (!manager.GetTextureWithMoreGameInfor(game)) continue;
        auto& slot = moreGameSlotTemplate.Instantiate<MoregameScrollSlotController>(contentRect->GetObject());
        slot.Init(game);
        listMoregameScrollSlotControl.emplace_back(slot);
    }
}

void MoregameScrollController::SnapTo(const Transform& target) {
    // The layout places the new slots first, or their positions would be out of date.
    if (Layout* layout = contentRect->GetObject().Get<Layout>()) layout->Refresh();
    const Transform& view = scrollRect->GetTransform();
    // Both points are taken in the view's space: content at -50 and target at 150 give -200, which
    // shifts the content back by the slot's offset within it.
    contentRect->SetAnchoredPosition(view.ToLocal(contentRect->Position()) - view.ToLocal(target.Position()));
}
