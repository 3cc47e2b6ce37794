#pragma once

#include "kit/screens/base_ui.h"

class Button;

// Where the player returns between modes. It also turns the daily reward over to a new day.
class HomeMenu : public SingletonUI<HomeMenu> {
public:
    // These open the theme cards, which then lead to the Mix screen or to the stage.
    void PlayGameMonterMixBtnClick();
    void PlayGameBeatBtnClick();
    void SettingBtnClick();

    // The direct entries, which the scene binds.
    void PlayGameBtnClickAction();
    void PlayGameBeatHorrorBtnClick();
    void PlayGameHorrorBtnClickAction();
    void PlayGameGuessVoiceBtnClickAction();

    Routine WaitShowBanner();

    void OnStart() override;
    void OnUpdate() override;

    Ref<Button> btnMixNomal;
    Ref<Button> btnMixHorror;
    Ref<Button> btnMixBeat;
    Ref<Button> btnDailyReward;
    Ref<Button> settingBtn;
    Ref<Object> blockClickObj;

private:
    void BindButtons();

    // Seconds since the last touch.
    float timeoffClick = 0;
};
