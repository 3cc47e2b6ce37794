/*
 * Runs a placeholder full-screen ad from request to close. Init opens the panel, pauses the game
 * and starts the countdown, whose end reveals the close button; Hide undoes all of this and
 * reports true to the stored callback.
 */
#include "ads/sdk/editor_ads_full_screen.h"

#include <fmt/core.h>

#include "engine/scene/object.h"

namespace VantrelSDK::Runtime::Ad {
namespace {

constexpr float kCountSize = 120;
constexpr float kEndSize = 50;

}  // namespace

void EditorAdsFullScreen::OnDisable() {
    if (CloseButton) CloseButton->onClick.Remove(*this);
}

void EditorAdsFullScreen::Init(AdNetworkType networkType, AdTypes adsType, CloseCall onClosed,
                               int waitingTime) {
    using enum AdTypes;
    if (adsType == banner || adsType == native || adsType == native_banner) return Hide();
    // This has to come before anything is stored, so that a refused request leaves the running
    // ad's callback, title and countdown untouched.
    if (AdsObject->ActiveSelf()) return onClosed(false, nullptr);

    AdsObject->SetActive(true);
    GetObject().SetAsLastSibling();
    _closeAction = std::move(onClosed);
    TitleAds->SetText(fmt::format("{0} - {1}", EnumName(networkType), EnumName(adsType)));
    _timeScale.Begin();
    _timeToClose = waitingTime;
    StartRoutine(TimeCountDown());
}

Routine EditorAdsFullScreen::TimeCountDown() {
    CloseButton->GetObject().SetActive(false);
    TimeText->style.size = kCountSize;
    // A waiting time of 2 shows "2" and "1" for a second each and then ends; 0 or less ends at
    // once. The wait uses real seconds because the game is paused meanwhile.
    for (; _timeToClose > 0; --_timeToClose) {
        TimeText->SetText(std::to_string(_timeToClose));
        co_await RealSeconds(1);
    }
    OnEnd();
}

void EditorAdsFullScreen::OnEnd() {
    CloseButton->GetObject().SetActive(true);
    TimeText->style.size = kEndSize;
    TimeText->SetText("SUCCESSFULLY");
}

void EditorAdsFullScreen::Hide() {
    StopAllRoutines();
    _timeScale.End();
    AdsObject->SetActive(false);
    // The callback comes last, with the panel already inactive, so it can request another ad
    // without being refused by Init.
    _closeAction.CallOnce(true, nullptr);
}

}  // namespace VantrelSDK::Runtime::Ad
