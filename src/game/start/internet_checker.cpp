/*
 * Opens a popup when the network is unreachable and keeps the game frozen until a retry finds it
 * again. The checker only switches the popup on; the popup freezes time when enabled, and its
 * closing releases it.
 */
#include "game/start/internet_checker.h"

#include "analytics/tracking_manager_custom.h"
#include "engine/platform/device.h"
#include "engine/routine/time.h"
#include "engine/ui/button.h"

using ButtonName = TrackingManagerCustom::ButtonName;
using ScreenName = TrackingManagerCustom::ScreenName;

bool InternetChecker::HasTurnOffInternet() const {
    return !Device::NetworkReachable();
}

void InternetChecker::OnFocus(bool focused) {
    if (focused) Check();
}

void InternetChecker::Check() {
    // This never hides the popup, so a returned network still takes a tap on retry.
    if (HasTurnOffInternet()) noInternetPopup->SetActive(true);
}

void InternetPopUp::OnStart() {
    retryButton->onClick.Add(this, &InternetPopUp::RetryClick);
}

void InternetPopUp::OnEnable() {
    currentTimeScale = Time::Freeze();
    TrackingManagerCustom::TrackingGameScreenAutoOpen(ScreenName::PopupNoInternet);
}

void InternetPopUp::RetryClick() {
    const bool online = !InternetChecker::Instance()->HasTurnOffInternet();
    // One reading of the network decides both the closing and the report, so the two agree.
    if (online) GetObject().SetActive(false);
    TrackingManagerCustom::TrackingGameScreenButtonClick(
        ButtonName::BtnRetryNoInternet, ScreenName::None,
        online ? ScreenName::PopupNoInternet : ScreenName::None);
}
