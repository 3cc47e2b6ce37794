#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "game/game_manager.h"
#include "game/quiz/quiz_words.h"
#include "kit/audio/audio_object_controller.h"

class QuizGameMenu;

// The rules of both quizzes. A round is eight questions whose answers are the eight cards on the screen; a
// subclass supplies the questions and presents their clues.
class QuizGameManager : public GameManager {
public:
    static constexpr int kRoundSize = 8;
    static constexpr float maxTimeQuestion = 10;

    static Ref<QuizGameManager> Instance() { return InstanceAs<QuizGameManager>(); }

    // The question has been answered or has timed out.
    bool IsAnswered = false;
    // The countdown is on, so the cards and the two helps take taps.
    bool IsCanAnswer = false;
    // Plays the clock.
    Ref<AudioObjectController> audioObjectController;
    // Right answers and losses since the last interstitial.
    int CurrentCountShowInterEndGame = 0;

    // From 0.
    int CurrentQuestion() const { return currentQuestionCount; }
    int RemainingCountAnswer() const;
    bool AnswerdCorrect(int id) const { return id == CurrentId(); }
    // Answered right or skipped in this round.
    bool IsIdQuestionAnswered(int id) const;

    void Answer(int id);
    // These hold the countdown while a help's video is open.
    void PauseAnswer();
    void ResumeAnswer();

    void Lose() override;
    void PlayAgain();
    void Skip();
    // The same question again unless `isNext`.
    void NextQuestion(bool isNext);
    // Goes on at once, or after an interstitial if `wanted` and the counter has reached `threshold`.
    void AfterPacedAd(bool wanted, int threshold, LocationTracking location, std::function<void()> goOn);

    virtual const QuizWords& Words() const = 0;
    virtual Sprite AnswerSprite(int id) const = 0;
    virtual bool WantsAdOnBackHome() const = 0;
    // The question of a round, from 1, whose right answer may be followed by the rate popup.
    virtual int RatePosition() const = 0;
    virtual void ShowQuestion() = 0;

protected:
    int CurrentId() const { return listIdQuestionCurrent.at(currentQuestionCount); }

    void SetUpStart() override;
    void ShowLosePopup() override;
    void TrackingPlaygame() override { CountModePlay(); }
    void TrackingLose() override {}

    virtual QuizGameMenu& Menu() const = 0;
    virtual std::vector<int> QuestionIds() const = 0;
    // Starts a clue that takes time, and gives the seconds until the player may answer.
    virtual float PlayClue() { return 0; }
    virtual void ShowCountdown() = 0;
    virtual void ShowCorrectPopup(int id);

private:
    void GetListIdQuestion();
    void ShowUIAnswer();
    void StartWaitAnswer();
    Routine WaitAnswer();
    void AskQuestion();
    void EndQuestion();
    void LoseQuestion();

    // The round before, which the next one avoids.
    std::vector<int> listIdQuestionLast;
    // In question order. Card i shows id i.
    std::vector<int> listIdQuestionCurrent;
    std::vector<int> listIdAnswered;
    int currentQuestionCount = 0;
    bool pauseAnswer = false;
};
