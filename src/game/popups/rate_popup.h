#pragma once

#include "kit/screens/base_ui.h"

class Button;
class PopupAnimatorController;

// Asks for stars. Either answer counts as rated; five also lead to the store.
class RatePopup : public BaseUI {
public:
    void OneToFourStarBtnClick();
    void FiveStarBtnClick();
    void EventEndAnimClosePopup() { Pop(); }

    void OnStart() override;
    void OnEnable() override;

    Ref<PopupAnimatorController> popupAnimatorController;
    Ref<Button> oneToFourStarBtn;
    Ref<Button> fiveStarBtn;
};
