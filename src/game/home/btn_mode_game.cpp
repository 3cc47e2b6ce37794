/*
 * Gives both buttons of a theme card the same action, picked from GameData::isMix when Init runs;
 * a later change of the flag doesn't rebind them. The mix path loads its scene at once, while the
 * stage path goes on only if the player may enter. Either way the card's theme ends up in
 * GameData::stateSelect.
 */
#include "game/home/btn_mode_game.h"

#include "engine/platform/log.h"
#include "engine/ui/button.h"
#include "game/home/mode_entry.h"
#include "game/start/scene_load_manager.h"
#include "kit/screens/canvas_manager.h"
#include "player/game_data.h"

void BtnModeGame::Init() {
    const auto open = GameData::isMix ? &BtnModeGame::OpenModeGameMix : &BtnModeGame::OpenModeBeat;
    btnOpenMode->onClick.Add(this, open);
    btnPlay->onClick.Add(this, open);
}

void BtnModeGame::OpenModeGameMix() {
    Log::Info("OpenModeGame");
    ModeEntry::CollapseBanner();
    SceneLoadManager::Instance()->LoadSceneMonterMix();
    GameData::stateSelect = stateGame;
    GameData::Instance()->SetFirstPlay(true);
}

void BtnModeGame::OpenModeBeat() {
    Log::Error("OpenModeBeat");
    // One of the two flags is enough. With neither set, the tutorial popup opens and the selected
    // theme stays as it was.
    if (GameData::Instance()->tutNomal() || GameData::tutMixBeat()) {
        ModeEntry::CollapseBanner();
        PlayGameBtnClickAction();
    } else {
        CanvasManager::Instance()->Push(eUIName::MixTutorial);
    }
}

void BtnModeGame::PlayGameBtnClickAction() {
    GameData::stateSelect = stateGame;
    ModeEntry::BeatNormal();
}
