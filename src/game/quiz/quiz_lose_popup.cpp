/*
 * Lets the player repeat a lost question, or skip it by watching a video. Each path sets
 * isPlayAgain and then starts the closing animation. When that ends, EventEndAnimClosePopup pops
 * the popup and reads the flag to choose between the manager's PlayAgain and Skip, so the flag has
 * to be set before the closing starts.
 */
#include "game/quiz/quiz_lose_popup.h"

#include "ads/api.h"
#include "game/quiz/quiz_game_manager.h"
#include "remote/firebase_remote.h"

using ScreenName = TrackingManagerCustom::ScreenName;

void QuizLosePopup::OnStart() {
    popupAnimatorController->SetEventEndAnimClosePopup(WhileAlive([this] { EventEndAnimClosePopup(); }));
    playAgainBtn->onClick.Add(this, &QuizLosePopup::PlayAgainBtnClick);
    skipBtn->onClick.Add(this, &QuizLosePopup::SkipBtnClick);
}

void QuizLosePopup::OnEnable() {
    SetupEnable();
    popupAnimatorController->OpenAnimator(true);
}

void QuizLosePopup::SetupEnable() {
    AudioManager::Instance()->Shot(eSoundName::Lose);
}

void QuizLosePopup::PlayAgainBtnClick() {
    QuizGameManager& quiz = *QuizGameManager::Instance();
    const auto& ads = FirebaseRemote::Instance()->GetShowAdConfig();
    // The action may run at once or after an interstitial, and the tap is dropped while another ad
    // request is pending.
    quiz.AfterPacedAd(ads.InterPlayAgain, ads.CountInterPlayAgain, quiz.Words().playAgainAd,
                      WhileAlive([this] { PlayAgainBtnClickAction(); }));
}

void QuizLosePopup::PlayAgainBtnClickAction() {
    isPlayAgain = true;
    popupAnimatorController->CloseAnimator(true);
    const QuizWords& words = QuizGameManager::Instance()->Words();
    TrackingManagerCustom::TrackingGameScreenButtonClick(words.playAgainButton, ScreenName::None,
                                                         words.loseScreen);
}

void QuizLosePopup::SkipBtnClick() {
    // Held by value, so the callback has its own names however long the video runs.
    const QuizWords words = QuizGameManager::Instance()->Words();
    const auto closed = [this, words](bool earned) {
        // Without the reward the popup stays open with both choices, and the report names no
        // screen.
        if (earned) {
            isPlayAgain = false;
            popupAnimatorController->CloseAnimator(true);
        }
        TrackingManagerCustom::TrackingGameScreenButtonClick(words.skipButton, ScreenName::None,
                                                             earned ? words.loseScreen : ScreenName::None);
    };
    API::Instance()->ShowReward(WhileAlive(closed), words.skipButton);
}

void QuizLosePopup::EventEndAnimClosePopup() {
    Pop();
    if (isPlayAgain) {
        // PlayAgain keeps the question's index, while Skip marks the question as answered and
        // moves on.
        QuizGameManager::Instance()->PlayAgain();
    } else {
        QuizGameManager::Instance()->Skip();
    }
}
