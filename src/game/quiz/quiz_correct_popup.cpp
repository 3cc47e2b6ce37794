/*
 * Runs the popup that follows a right answer. Init stores the character's id and starts a timed
 * routine that reveals the character after 3 seconds and the next button after 3 more. A tap on
 * that button passes through the quiz manager's ad pacing and then starts the closing animation.
 * The next question is asked only when that animation has ended.
 */
#include "game/quiz/quiz_correct_popup.h"

#include "game/config/game_config.h"
#include "game/config/skeleton_names.h"
#include "game/quiz/quiz_game_manager.h"
#include "kit/screens/canvas_manager.h"
#include "player/game_data.h"
#include "remote/firebase_remote.h"

namespace {

void ReportNext(const QuizWords& words) {
    TrackingManagerCustom::TrackingGameScreenButtonClick(words.nextQuestionButton,
                                                         QuizWords::ScreenName::None, words.victoryScreen);
}

}  // namespace

void QuizCorrectPopup::OnStart() {
    popupAnimatorController->SetEventEndAnimClosePopup(WhileAlive([this] { EventEndAnimClosePopup(); }));
    nextQuestionBtn->onClick.Add(this, &QuizCorrectPopup::NextQuestionBtnClick);
    const bool canRate = FirebaseRemote::Instance()->GetRateConfig().CanShow;
    // The position compared with this starts from 1, so -1 never matches and the rate popup stays
    // away.
    countShowRate = canRate ? QuizGameManager::Instance()->RatePosition() : -1;
}

void QuizCorrectPopup::OnEnable() {
    SetupEnable();
    popupAnimatorController->OpenAnimator(true);
}

void QuizCorrectPopup::SetupEnable() {
    AudioManager::Instance()->Shot(eSoundName::Victory);
}

void QuizCorrectPopup::Init(const UIArgs& args) {
    if (!args.empty()) {
        idCharacter = std::any_cast<int>(args.front());
        iconImg->SetSprite(QuizGameManager::Instance()->AnswerSprite(idCharacter));
    }
    RestartRoutine("WaitTimeShowNextQuestionBtn", WaitTimeShowNextQuestionBtn());
}

Routine QuizCorrectPopup::WaitTimeShowNextQuestionBtn() {
    // Both are hidden first, because an earlier showing may have left them active.
    showCharacterObj->SetActive(false);
    nextQuestionBtn->GetObject().SetActive(false);
    co_await Seconds(3);

    ShowCharacter();
    co_await Seconds(3);

    // CurrentQuestion counts from 0 and still points at the question just answered, since
    // NextQuestion runs only after closing. With a rate position of 2, the test holds at index 1.
    if (QuizGameManager::Instance()->CurrentQuestion() + 1 == countShowRate && !GameData::Instance()->Rated())
        CanvasManager::Instance()->Push(eUIName::RatePopup);
    nextQuestionBtn->GetObject().SetActive(true);
}

void QuizCorrectPopup::ShowCharacter() {
    const auto* character =
        GameConfig::Instance()->CharacterResourceData.GetCharacterResourceInfo(idCharacter);
    // An id without a character leaves the figure hidden, but the routine goes on and the next
    // button still appears.
    if (!character) return;
    showCharacterObj->SetActive(true);
    SpineUIAnimationController& figure = *characterSpineUIAnimationController;
    figure.ChangeSkeletonDataAsset(character->DataAssetFollowBeat, {BeatCharacterSkinNames::S0_skin});
    // The callback is bound to the figure's life, not the popup's, because the figure is all it
    // touches.
    figure.SetAnimationLoopSame(
        BeatCharacterAnimNames::animation_anim, false, 1,
        figure.WhileAlive([&figure] { figure.SetAnimation(BeatCharacterAnimNames::idle_anim, true, 1); }));
    audioObjectController->ShotAudioClip(character->audioBeatName);
}

void QuizCorrectPopup::NextQuestionBtnClick() {
    QuizGameManager& quiz = *QuizGameManager::Instance();
    const auto& ads = FirebaseRemote::Instance()->GetShowAdConfig();
    quiz.AfterPacedAd(ads.InterNextQuestion, ads.CountInterNextQuestion, quiz.Words().nextQuestionAd,
                      WhileAlive([this] { NextQuestionBtnClickAction(); }));
    // The flag picks one of two places for the report: here at the tap, or in
    // NextQuestionBtnClickAction once closing has begun.
    if (!quiz.Words().reportsNextOnClosing) ReportNext(quiz.Words());
}

void QuizCorrectPopup::NextQuestionBtnClickAction() {
    audioObjectController->ClearAudioClip();
    popupAnimatorController->CloseAnimator(true);
    const QuizWords& words = QuizGameManager::Instance()->Words();
    if (words.reportsNextOnClosing) ReportNext(words);
}

void QuizCorrectPopup::EventEndAnimClosePopup() {
    showCharacterObj->SetActive(false);
    Pop();
    QuizGameManager::Instance()->NextQuestion(true);
}
