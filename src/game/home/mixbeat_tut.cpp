/*
 * Offers two ways on from the popup: load the Mix scene, or watch a reward video that unlocks the
 * stage and enters it.
 */
#include "game/home/mixbeat_tut.h"

#include "ads/api.h"
#include "analytics/tracking_manager_custom.h"
#include "engine/ui/button.h"
#include "game/home/mode_entry.h"
#include "game/start/scene_load_manager.h"
#include "player/game_data.h"

void MixbeatTut::OnStart() {
    btnUnlock->onClick.Add(this, &MixbeatTut::OnClickBtnUnlock);
    btnMixMonter->onClick.Add(this, &MixbeatTut::OnclickbtnMix);
}

void MixbeatTut::OnclickbtnMix() {
    ModeEntry::CollapseBanner();
    SceneLoadManager::Instance()->LoadSceneMonterMix();
}

void MixbeatTut::OnClickBtnUnlock() {
    // The callback captures a life token and not this, because the popup may be gone when the ad
    // closes. Without a reward nothing changes. With a reward but no popup, the unlock is kept and
    // no scene is loaded over whatever the player is doing.
    const auto onClosed = [popup = Life()](bool earned) {
        if (!earned) return;
        // The stage has been paid for even if the player has gone elsewhere meanwhile.
        GameData::SetTutMixBeat(true);
        if (!popup.Alive()) return;
        ModeEntry::CollapseBanner();
        ModeEntry::BeatNormal();
    };
    API::Instance()->ShowReward(onClosed, TrackingManagerCustom::ButtonName::BtnAdsTutMix);
}
