/*
 * Takes the player into a mode: the entry functions hand Enter their mode, button and screen, and
 * Enter stores the mode, requests the scene and reports the click.
 */
#include "game/home/mode_entry.h"

#include "ads/api.h"
#include "analytics/tracking_manager_custom.h"
#include "game/game_manager.h"
#include "game/start/scene_load_manager.h"
#include "remote/firebase_remote.h"

namespace ModeEntry {
namespace {

using AnalyticID::GameModeName;
using ButtonName = TrackingManagerCustom::ButtonName;
using ScreenName = TrackingManagerCustom::ScreenName;

void Enter(GameModeName mode, ButtonName button, ScreenName screen) {
    // Stored before the load is requested, so that the new scene finds it. The normal and horror
    // modes share one scene, and this value is what tells them apart.
    GameManager::gameModeSelect = mode;
    if (mode == GameModeName::guess_voice) {
        SceneLoadManager::Instance()->LoadSceneGameGuessVoice();
    } else {
        // Modes other than guess_voice land here, so a mode with a scene of its own needs its own
        // branch.
        SceneLoadManager::Instance()->LoadSceneGameBeat();
    }
    TrackingManagerCustom::TrackingGameScreenButtonClick(button, screen, ScreenName::MenuHome);
}

}  // namespace

void CollapseBanner() {
    if (FirebaseRemote::Instance()->GetShowAdConfig().InterHomeSelectMode)
        API::Instance()->CollapseNativeBanner();
}

void BeatNormal() {
    Enter(GameModeName::beat_normal, ButtonName::BtnBeatNormalModeSelect, ScreenName::MenuBeatNormal);
}

void BeatHorror() {
    Enter(GameModeName::beat_horror, ButtonName::BtnBeatHorrorModeSelect, ScreenName::MenuBeatHorror);
}

void GuessVoice() {
    Enter(GameModeName::guess_voice, ButtonName::BtnGuessVoiceModeSelect, ScreenName::MenuGuessVoice);
}

}  // namespace ModeEntry
