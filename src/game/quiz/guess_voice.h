#pragma once

#include "game/config/question_data.h"
#include "game/quiz/quiz_correct_popup.h"
#include "game/quiz/quiz_game_manager.h"
#include "game/quiz/quiz_game_menu.h"
#include "game/quiz/quiz_lose_popup.h"

// The quiz whose clue is a character's song, heard through before the countdown starts.
namespace GuessVoice {

using AnswerVoiceSlotController = AnswerSlotController;
using GuessVoiceCorrectPopup = QuizCorrectPopup;
using GuessVoiceLosePopup = QuizLosePopup;

class GuessVoiceGameMenu : public SingletonComponent<GuessVoiceGameMenu, QuizGameMenu> {
public:
    // How much of the clip has been heard.
    Ref<Image> fillAudioQuestionImg;
    Ref<AudioObjectController> audioObjectController;
    Ref<Object> audioBgObj;
    Cards listAnswerVoiceSlotController;
    // Optional. It makes way while the player answers.
    Ref<Object> nativePubScaleObj;

    const Cards& AnswerCards() const override { return listAnswerVoiceSlotController; }

    void ShowQuestion() { FillCountdown(); }
    void SetupUIFirstWaitAnswer() override;
    // Plays the clue.
    void SetupUIStartWaitAnswer(float timeAudio, eSoundName soundName);
    void SetupUICanAnswer(float time);
    void StopCountdown() override;
};

class GuessVoiceGameManager : public QuizGameManager {
public:
    static Ref<GuessVoiceGameManager> Instance() { return InstanceAs<GuessVoiceGameManager>(); }

    const QuizWords& Words() const override;
    Sprite AnswerSprite(int id) const override;
    bool WantsAdOnBackHome() const override;
    int RatePosition() const override;
    void ShowQuestion() override;

private:
    GuessVoiceGameMenu& Menu() const override { return *GuessVoiceGameMenu::Instance(); }
    std::vector<int> QuestionIds() const override;
    float PlayClue() override;
    void ShowCountdown() override { Menu().SetupUICanAnswer(maxTimeQuestion); }

    GuessVoiceQuestionInfo currentGuessEmojiQuestionInfo;
};

}  // namespace GuessVoice
