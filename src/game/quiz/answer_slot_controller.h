#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"

// One of a quiz's answer cards.
class AnswerSlotController : public Component {
public:
    // The question that it answers.
    int IdAnswer = -1;
    Ref<Image> iconAnswerImg;
    Ref<Button> mainBtn;
    // The tick or cross over the card, and the shade under that.
    Ref<Object> checkIconObj;
    Ref<Object> dimObj;
    Ref<Image> checkIconImg;
    Sprite xIconSprite;
    Sprite checkIconSprite;
    Ref<Transform> MainRect;

    bool IsAnswered() const;
    bool IsCorrectAnswer() const;

    void InitData(int id);
    void UpdateUI();
    // Crosses the card out if its question is done, and clears it otherwise.
    void CheckIconX();
    void EnableBtn(bool value) { mainBtn->SetInteractable(value); }
    void MainBtnClick();
    // A hint takes every wrong card away.
    void CheckShowHint();
    void DisableCheckIconObj() { ShowMark(xIconSprite, false); }
    void EnableWrongIcon() { ShowMark(xIconSprite, true); }

    void OnStart() override { mainBtn->onClick.Add(this, &AnswerSlotController::MainBtnClick); }

private:
    void ShowMark(const Sprite& mark, bool shown);
};
