#include "game/home/select_mix_monter.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/popups/setting_popup.h"
#include "game/start/scene_load_manager.h"
#include "player/game_data.h"

void SelectMixMonter::OnStart() {
    btnHome->onClick.Add(this, &SelectMixMonter::OnClickHome);
    btnSetting->onClick.Add(this, &SelectMixMonter::OnClickSetting);
    if (!GameData::isMix) txtModeGame->SetText("Mix Beat");
}

void SelectMixMonter::OnClickHome() {
    // Home would slip in ahead of a mode that is on its way, and wipe out the theme chosen for it.
    if (!SceneLoadManager::Instance()->IsLoading()) Scenes::Load(SceneLoadManager::nameSceneHome);
}

void SelectMixMonter::OnClickSetting() {
    SettingPopup::Open(TrackingManagerCustom::ButtonName::BtnSettingHome);
}
