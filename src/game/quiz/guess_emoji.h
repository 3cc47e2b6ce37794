#pragma once

#include "game/config/question_data.h"
#include "game/quiz/quiz_correct_popup.h"
#include "game/quiz/quiz_game_manager.h"
#include "game/quiz/quiz_game_menu.h"
#include "game/quiz/quiz_lose_popup.h"

// The quiz whose clue is a pair of pictures, shown for as long as the countdown runs.
namespace GuessEmoji {

using AnswerEmojiSlotController = AnswerSlotController;
using GuessEmojiCorrectPopup = QuizCorrectPopup;
using GuessEmojiLosePopup = QuizLosePopup;

class GuessEmojiGameMenu : public SingletonComponent<GuessEmojiGameMenu, QuizGameMenu> {
public:
    Ref<Image> question1Img;
    Ref<Image> question2Img;
    Ref<Object> displayQuestionObj;
    // Stands in for the pictures during the intro.
    Ref<Object> questionObj;
    Cards listAnswerEmojiSlotController;

    const Cards& AnswerCards() const override { return listAnswerEmojiSlotController; }

    void ShowQuestion(const GuessEmojiQuestionInfo& questionInfo);
    void SetupUIFirstWaitAnswer() override;
    // Reveals the clue and starts the countdown.
    void SetupUIStartWaitAnswer(float time);
};

class GuessEmojiGameManager : public QuizGameManager {
public:
    static Ref<GuessEmojiGameManager> Instance() { return InstanceAs<GuessEmojiGameManager>(); }

    const QuizWords& Words() const override;
    Sprite AnswerSprite(int id) const override;
    bool WantsAdOnBackHome() const override;
    int RatePosition() const override;
    void ShowQuestion() override;

private:
    GuessEmojiGameMenu& Menu() const override { return *GuessEmojiGameMenu::Instance(); }
    std::vector<int> QuestionIds() const override;
    void ShowCountdown() override { Menu().SetupUIStartWaitAnswer(maxTimeQuestion); }
    void ShowCorrectPopup(int id) override;
    void ShowLosePopup() override;

    GuessEmojiQuestionInfo currentGuessEmojiQuestionInfo;
};

}  // namespace GuessEmoji
