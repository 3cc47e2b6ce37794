/*
 * Draws one answer card and passes its tap to the QuizGameManager, which holds the answered
 * questions and decides what is correct. The card itself keeps just its question's id, so InitData
 * must run before the rest means anything.
 */
#include "game/quiz/answer_slot_controller.h"

#include "game/quiz/quiz_game_manager.h"

bool AnswerSlotController::IsAnswered() const {
    return QuizGameManager::Instance()->IsIdQuestionAnswered(IdAnswer);
}

bool AnswerSlotController::IsCorrectAnswer() const {
    return QuizGameManager::Instance()->AnswerdCorrect(IdAnswer);
}

void AnswerSlotController::InitData(int id) {
    IdAnswer = id;
    UpdateUI();
}

void AnswerSlotController::UpdateUI() {
    iconAnswerImg->SetSprite(QuizGameManager::Instance()->AnswerSprite(IdAnswer));
    CheckIconX();
}

void AnswerSlotController::CheckIconX() {
    ShowMark(xIconSprite, IsAnswered());
}

void AnswerSlotController::MainBtnClick() {
    // Taps count only while the quiz accepts answers, and a card whose question is already done
    // stays dead.
    if (!QuizGameManager::Instance()->IsCanAnswer || IsAnswered()) return;
    QuizGameManager::Instance()->Answer(IdAnswer);
    ShowMark(IsCorrectAnswer() ? checkIconSprite : xIconSprite, true);
}

void AnswerSlotController::CheckShowHint() {
    // Outside answering time the cards are left as they are.
    if (QuizGameManager::Instance()->IsCanAnswer) GetObject().SetActive(IsCorrectAnswer());
}

void AnswerSlotController::ShowMark(const Sprite& mark, bool shown) {
    checkIconImg->SetSprite(mark);
    checkIconObj->SetActive(shown);
    dimObj->SetActive(shown);
}
