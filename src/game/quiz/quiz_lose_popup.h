#pragma once

#include "engine/ui/button.h"
#include "kit/screens/base_ui.h"
#include "kit/widgets/popup_animator_controller.h"

// Offers a lost question again, or a skip for a video.
class QuizLosePopup : public BaseUI {
public:
    Ref<PopupAnimatorController> popupAnimatorController;
    Ref<Button> playAgainBtn;
    Ref<Button> skipBtn;

    void SetupEnable();
    void PlayAgainBtnClick();
    void PlayAgainBtnClickAction();
    void SkipBtnClick();
    void EventEndAnimClosePopup();

    void OnEnable() override;
    void OnStart() override;

private:
    // Which way the closing popup leads.
    bool isPlayAgain = false;
};
