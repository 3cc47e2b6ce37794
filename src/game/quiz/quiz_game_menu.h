#pragma once

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "game/quiz/answer_slot_controller.h"
#include "game/quiz/quiz_words.h"

// What both quiz screens have: the cards, the count-in, the countdown and the buttons. A subclass adds the
// clue.
class QuizGameMenu : public BaseUI {
public:
    using Cards = std::vector<Ref<AnswerSlotController>>;

    Ref<Image> countdownTimeFillImg;
    Ref<Button> backHomeBtn;
    Ref<Button> settingBtn;
    Ref<Button> hintBtn;
    Ref<Button> fiftyFiftyBtn;
    Ref<Object> countdownFillObj;
    Ref<Object> threeTwoOneObj;
    Ref<Label> threeTwoOneInfoTxt;

    // One for each question of a round.
    virtual const Cards& AnswerCards() const = 0;

    void ShowUIAnswer(const std::vector<int>& listIdQuestion);
    // A question's intro: no countdown yet, and nothing to tap.
    virtual void SetupUIFirstWaitAnswer();
    // The cards gather in the middle and fly out to new places.
    void ShuffleEffectPosAnswerEmojiSlot();
    void ActiveThreeTwoOne(bool value) { threeTwoOneObj->SetActive(value); }
    void SetTextThreeTwoOneInfo(const std::string& txt);

    void PauseCountdown();
    void ResumeCountdown();
    // Leaves the bar where it is.
    virtual void StopCountdown();

    void BackHomeBtnClick();
    void SettingBtnClick();
    void HintBtnClick();
    void FiftyFiftyBtnClick();

    void OnStart() override;

protected:
    void FillCountdown() { countdownTimeFillImg->SetFillAmount(1); }
    void StartCountdown(float time);

private:
    void SetAnswering(bool answering);
    void BuyHelp(QuizWords::ButtonName button, void (QuizGameMenu::*help)());
    void LeaveOnlyTheAnswer();
    void CrossOutHalf();

    // Card i stands at place i.
    std::vector<Vec2> listOriginalAnchorPosAnswerEmojiSlot;
};
