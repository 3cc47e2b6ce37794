/*
 * Fills a list item when its icon arrives, and hands clicks to MoregameManager before reporting
 * them.
 */
#include "ads/promotion/moregame_item_ui.h"

#include "ads/promotion/moregame_manager.h"
#include "ads/promotion/promotion_support.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

void MoregameItemUi::LoadMoregame() {
    FetchIcon(*this, Infor.IconLink, [this](Sprite icon) {
        IconView->SetSprite(icon);
        IconView->SetEnabled(true);
        // The name comes with the icon, so a failed download leaves both unset.
        gameName = Infor.GameName;
        gameNameText->SetText(gameName);
    });
}

void MoregameItemUi::OnClick() {
    MoregameManager::Instance()->OnClick(*this);
    ReportMoregame("Moregame_Click", gameName);
}

Routine MoregameItemUi::DelayGetMore() {
    co_await Until([] { return *MoregameManager::IsMoregameLoaded; });
}
