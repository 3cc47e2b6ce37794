/*
 * Shows a panel while any manager has a banner up and lifts its child by the banner's height.
 * Listening lasts from OnStart to OnDestroy, so the panel also follows events while its object is
 * inactive.
 */
#include "ads/ingame_remove_banner_controller.h"

#include "ads/ads_manager.h"
#include "ads/api.h"
#include "engine/ui/button.h"

void IngameRemoveBannerController::OnStart() {
    RegisterListener(this, EventID::BannerShowing,
                     &IngameRemoveBannerController::BannerShowingEventRegisterListener);
    removeBannerBtn->onClick.Add(this, &IngameRemoveBannerController::RemoveBannerBtnClick);
}

void IngameRemoveBannerController::OnDestroy() {
    RemoveListener(this, EventID::BannerShowing,
                   &IngameRemoveBannerController::BannerShowingEventRegisterListener);
}

// The event speaks for one manager, and another's banner may still be up.
void IngameRemoveBannerController::BannerShowingEventRegisterListener(Component*, const EventParams&) {
    ActiveMainBannerPanel(API::Instance()->HaveBannerShowing());
}

void IngameRemoveBannerController::ActiveMainBannerPanel(bool value) {
    mainBannerPanelObj->SetActive(value);
    if (const AdsManager* manager = API::Instance()->adsManager) {
        // A banner size of 50 in y puts the child at 50. Without adsManager the child keeps its
        // last position.
        childRectTrans->SetAnchoredPosition({0, manager->GetBannerSize().y});
    }
}

void IngameRemoveBannerController::ActiveRemoveBannerBtn(bool value) {
    removeBannerBtn->GetObject().SetActive(value);
}
