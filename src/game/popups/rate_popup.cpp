/*
 * Shows the rating question with an opening animation and sends both buttons through Answer, which
 * records the rating, starts the closing animation and reports the tap. The popup leaves the
 * screen only when the animator calls back into EventEndAnimClosePopup, so OnStart has to set that
 * callback before an answer can close it.
 */
#include "game/popups/rate_popup.h"

#include "analytics/tracking_manager_custom.h"
#include "engine/platform/url.h"
#include "engine/ui/button.h"
#include "kit/widgets/popup_animator_controller.h"
#include "player/game_data.h"
#include "remote/firebase_remote.h"

using ButtonName = TrackingManagerCustom::ButtonName;
using ScreenName = TrackingManagerCustom::ScreenName;

namespace {

void Answer(PopupAnimatorController& animator, ButtonName button) {
    GameData::Instance()->SetRated();
    animator.CloseAnimator(true);
    TrackingManagerCustom::TrackingGameScreenButtonClick(button, ScreenName::None, ScreenName::PopupRate);
}

}  // namespace

void RatePopup::OnStart() {
    popupAnimatorController->SetEventEndAnimClosePopup(WhileAlive([this] { EventEndAnimClosePopup(); }));
    oneToFourStarBtn->onClick.Add(this, &RatePopup::OneToFourStarBtnClick);
    fiveStarBtn->onClick.Add(this, &RatePopup::FiveStarBtnClick);
}

void RatePopup::OnEnable() {
    popupAnimatorController->OpenAnimator(true);
    TrackingManagerCustom::TrackingGameScreenAutoOpen(ScreenName::PopupRate);
}

void RatePopup::OneToFourStarBtnClick() {
    Answer(*popupAnimatorController, ButtonName::BtnOneToFourStar);
}

void RatePopup::FiveStarBtnClick() {
    // The rating is stored and the close begun before the player is sent out to the store page.
    Answer(*popupAnimatorController, ButtonName::BtnFiveStar);
    OpenUrl(FirebaseRemote::Instance()->GetStoreConfig().GooglePlayLinkGame);
}
