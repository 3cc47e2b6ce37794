/*
 * Runs the popup from opening to closing: enabling it starts the close button's countdown,
 * ShowMoregame fills the layout that fits, and closing answers the stored callback and destroys
 * the object. A download tap is passed on to MoregameManager.
 */
#include "ads/promotion/more_game_full_manager.h"

#include "ads/promotion/moregame_manager.h"
#include "engine/platform/screen.h"
#include "engine/routine/time.h"
#include "engine/ui/image.h"

namespace {

constexpr float kCloseDelay = 3;

}  // namespace

void MoreGameFullManager::OnEnable() {
    RestartRoutine("OfferClose", OfferClose());
}

// On real time, or a frozen game would leave no way out.
Routine MoreGameFullManager::OfferClose() {
    closeBtn->SetActive(false);
    co_await RealSeconds(kCloseDelay);
    closeBtn->SetActive(true);
}

void MoreGameFullManager::ShowMoregame(Sprite sprite, AdCallback action, bool forceFirstTime,
                                       bool isPortrait) {
    if (forceFirstTime) Time::SetScale(1);
    moreGameCallBack = std::move(action);
    // Both must hold: a portrait picture on a 1920x1080 screen uses the landscape layout, since
    // 1080 is less than 1920.
    const bool upright = isPortrait && Screen::Size().y >= Screen::Size().x;
    (upright ? ImgPortrait : ImgLandscape)->SetSprite(std::move(sprite));
    portraitContent->SetActive(upright);
    landscapeContent->SetActive(!upright);
}

void MoreGameFullManager::ButtonCloseClick() {
    // The callback is a member, so it has to run before the object goes.
    moreGameCallBack.CallOnce(true);
    GetObject().Destroy();
}

void MoreGameFullManager::ButtonDownloadClick() {
    MoregameManager::Instance()->OnClick(*this);
}
