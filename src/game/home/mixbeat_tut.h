#pragma once

#include "kit/screens/base_ui.h"

class Button;

// The door to the stage for a new player: make a mix first, or watch a video.
class MixbeatTut : public BaseUI {
public:
    void OnclickbtnMix();
    void OnClickBtnUnlock();

    void OnStart() override;

    Ref<Button> btnMixMonter;
    Ref<Button> btnUnlock;
};
