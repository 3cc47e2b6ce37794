#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "kit/audio/audio_object_controller.h"
#include "kit/screens/base_ui.h"
#include "kit/skeleton/spine_ui_animation_controller.h"
#include "kit/widgets/popup_animator_controller.h"

// Shows the guessed character's card, then the character playing its song, then the way to the next
// question. Its one argument is the character's id.
class QuizCorrectPopup : public BaseUI {
public:
    Ref<PopupAnimatorController> popupAnimatorController;
    Ref<Button> nextQuestionBtn;
    Ref<Image> iconImg;
    Ref<Object> showCharacterObj;
    Ref<SpineUIAnimationController> characterSpineUIAnimationController;
    Ref<AudioObjectController> audioObjectController;

    void Init(const UIArgs& args) override;
    void SetupEnable();
    void NextQuestionBtnClick();
    void NextQuestionBtnClickAction();
    void EventEndAnimClosePopup();

    void OnEnable() override;
    void OnStart() override;

private:
    Routine WaitTimeShowNextQuestionBtn();
    void ShowCharacter();

    int idCharacter = -1;
    // The question of a round, from 1, after which the rate popup may open; -1 for none.
    int countShowRate = 2;
};
