/*
 * Keeps in the preferences whether the tracking panel was shown, opens the panel while that flag
 * is unset, and holds the caller's callback until NextClick.
 */
#include "analytics/att.h"

#include "engine/platform/preferences.h"

namespace {

constexpr const char* kShowedKey = "ShowedATT";

}  // namespace

bool ATT::IsOSReady() {
    isChecked = true;
    return _isOSready;
}

Routine ATT::CRRequestATTracking() {
    IsOSReady();
    co_return;
}

bool ATTPopup::ShowedATT() {
    return Preferences::GetInt(kShowedKey) == 1;
}

void ATTPopup::SetShowedATT(bool showed) {
    Preferences::SetInt(kShowedKey, showed ? 1 : 0);
}

bool ATTPopup::CheckATTReadly(std::function<void()> callBack) {
    // IsOSReady comes first, so isChecked is set even for a player who saw the panel before.
    if (!ATT::IsOSReady() || ShowedATT()) return false;
    if (callBack) nextAction.Add(*this, std::move(callBack));
    attPreObject->SetActive(true);
    return true;
}

void ATTPopup::NextClick() {
    attPreObject->SetActive(false);
    nextAction.Emit();
}
