/*
 * Declares the theme card screen, with its Home and settings buttons and a title.
 */
#pragma once

#include "kit/screens/base_ui.h"

class Button;
class Label;

// The screen of theme cards.
class SelectMixMonter : public BaseUI {
public:
    void OnClickHome();
    void OnClickSetting();

    void OnStart() override;

    Ref<Button> btnHome;
    Ref<Button> btnSetting;
    Ref<Label> txtModeGame;
};
