/*
 * Waits for the remote data, then opens the update popup if a new version is available. The popup
 * holds time frozen while it is enabled.
 */
#include "game/start/new_version_checker.h"

#include "ads/api.h"
#include "engine/platform/url.h"
#include "engine/routine/time.h"
#include "engine/ui/button.h"
#include "remote/firebase_remote.h"

Routine NewVersionChecker::WaitCheckVersion() {
    co_await Until([] { return FirebaseRemote::IsFirebaseGetDataCompleted(); });
    CheckNewVersion();
}

void NewVersionChecker::CheckNewVersion() {
    if (API::NewVersionAvailable()) newVersionUpdatePopup->SetActive(true);
}

void NewVersionUpdatePopup::OnStart() {
    // The one value steers both buttons: a forced update hides the later button and keeps the
    // popup open after the update button.
    forceUpdate = FirebaseRemote::Instance()->GetStoreConfig().ForceUpdate;
    updateBtn->onClick.Add(this, &NewVersionUpdatePopup::UpdateBtnClick);
    laterBtn->onClick.Add(this, &NewVersionUpdatePopup::LaterBtnClick);
    laterBtn->GetObject().SetActive(!forceUpdate);
}

void NewVersionUpdatePopup::OnEnable() {
    currentTimeScale = Time::Freeze();
}

void NewVersionUpdatePopup::UpdateBtnClick() {
    OpenUrl(API::StoreLinkGame());
    // When forced, a player who comes back from the store without updating still faces the popup.
    if (!forceUpdate) GetObject().SetActive(false);
}
