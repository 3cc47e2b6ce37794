#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "player/type_mix_model.h"

class Button;
class Image;
class Label;

// What a theme card shows.
struct DataCreateModeGameNew {
    std::string name;
    Sprite icon;
    StateGame stateGame = StateGame::Nomal;
    REFLECT(name, icon, stateGame)
};

struct DataCreateModeGame {
    std::vector<DataCreateModeGameNew> dataCreateModeGameNew;
    REFLECT(dataCreateModeGameNew)
};

// A theme card. It opens the Mix screen or the stage, according to the button that led here.
class BtnModeGame : public Component {
public:
    void Init();
    void OpenModeGameMix();
    // The stage is closed until the player has finished a mix or watched a video for it.
    void OpenModeBeat();
    void PlayGameBtnClickAction();

    void OnStart() override { Init(); }

    Ref<Button> btnOpenMode;
    Ref<Button> btnPlay;
    Ref<Image> imgIconGame;
    Ref<Label> txtNameGame;
    StateGame stateGame = StateGame::Nomal;
};
