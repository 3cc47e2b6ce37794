/*
 * Drives what the quiz screens share: the cards, the count-in, the countdown bar and the two helps
 * earned by watching a video. For each question the quiz manager has the cards filled, resets the
 * screen, shuffles the places and shows the count-in before the bar starts. The bar is only a
 * picture of the time; the manager's own timer decides the time-out. A pause or resume therefore
 * has to reach both, and the helps ask the manager for it rather than stopping the bar themselves.
 */
#include "game/quiz/quiz_game_menu.h"

#include "ads/api.h"
#include "core/utility.h"
#include "engine/tween/tweens.h"
#include "game/popups/setting_popup.h"
#include "game/quiz/quiz_game_manager.h"
#include "game/start/scene_load_manager.h"

using ButtonName = TrackingManagerCustom::ButtonName;
using ScreenName = TrackingManagerCustom::ScreenName;

void QuizGameMenu::OnStart() {
    backHomeBtn->onClick.Add(this, &QuizGameMenu::BackHomeBtnClick);
    settingBtn->onClick.Add(this, &QuizGameMenu::SettingBtnClick);
    hintBtn->onClick.Add(this, &QuizGameMenu::HintBtnClick);
    fiftyFiftyBtn->onClick.Add(this, &QuizGameMenu::FiftyFiftyBtnClick);
    // Records the places before any shuffle has moved a card, one entry for each card in card
    // order.
    for (const auto& card : AnswerCards())
        listOriginalAnchorPosAnswerEmojiSlot.push_back(card->MainRect->AnchoredPosition());
}

void QuizGameMenu::ShowUIAnswer(const std::vector<int>& listIdQuestion) {
    for (std::size_t i = 0; const auto& card : AnswerCards()) {
        card->GetObject().SetActive(true);
        // The lookup throws when there are more cards than ids, so the screen may have no more
        // cards than a round has questions.
        card->InitData(listIdQuestion.at(i++));
    }
}

void QuizGameMenu::SetupUIFirstWaitAnswer() {
    // A tween still running from the last question would go on emptying the bar after it is
    // refilled.
    Tweens::Kill(*countdownTimeFillImg);
    FillCountdown();
    SetAnswering(false);
}

void QuizGameMenu::StartCountdown(float time) {
    SetAnswering(true);
    // Linear, to keep step with the manager's timer: over 10 seconds the bar stands at 0.4 after
    // 6.
    Tweens::Fill(*countdownTimeFillImg, 0, time).SetEase(Ease::Linear);
}

void QuizGameMenu::SetAnswering(bool answering) {
    for (const auto& card : AnswerCards()) card->EnableBtn(answering);
    countdownFillObj->SetActive(answering);
    hintBtn->GetObject().SetActive(answering);
    fiftyFiftyBtn->GetObject().SetActive(answering);
}

void QuizGameMenu::ShuffleEffectPosAnswerEmojiSlot() {
    // The places are shuffled, not the cards. Card i keeps its id, and entry i becomes its new
    // place.
    Utility::Shuffle(listOriginalAnchorPosAnswerEmojiSlot);
    for (std::size_t i = 0; const auto& card : AnswerCards()) {
        Transform& rect = *card->MainRect;
        const Vec2 place = listOriginalAnchorPosAnswerEmojiSlot.at(i++);
        // The moves and the delay add up to at most 0.2 + 0.2 + 0.3 = 0.7 seconds, within the 0.8
        // that WaitAnswer allows before the count-in.
        Tween::Sequence(rect, {Tweens::MoveAnchored(rect, {}, 0.2f).SetEase(Ease::Linear),
                               Tweens::MoveAnchored(rect, place, 0.3f).SetEase(Ease::Linear).SetDelay(0.2f)});
    }
}

void QuizGameMenu::SetTextThreeTwoOneInfo(const std::string& txt) {
    threeTwoOneInfoTxt->SetText(txt);
    Transform& text = threeTwoOneInfoTxt->GetTransform();
    // The old pulse must end before the scale is reset, or it would overwrite it.
    Tweens::Kill(text);
    text.SetScale(1);
    // Two loops of 0.2 seconds grow the text to 1.5 and bring it back to 1, done well before the
    // next step 0.8 seconds later.
    Tweens::Scale(text, 1.5f, 0.2f).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
}

void QuizGameMenu::PauseCountdown() {
    Tweens::Pause(*countdownTimeFillImg);
}

void QuizGameMenu::ResumeCountdown() {
    Tweens::Resume(*countdownTimeFillImg);
}

void QuizGameMenu::StopCountdown() {
    Tweens::Kill(*countdownTimeFillImg);
}

void QuizGameMenu::BackHomeBtnClick() {
    const QuizGameManager& quiz = *QuizGameManager::Instance();
    TrackingManagerCustom::TrackingGameScreenButtonClick(ButtonName::BtnBackHome, ScreenName::MenuHome,
                                                         quiz.Words().menuScreen);
    // The flag is ignored: the player gets home whether or not an ad was shown.
    const auto goHome = [](bool) { SceneLoadManager::Instance()->LoadSceneHome(); };
    if (!quiz.WantsAdOnBackHome()) return goHome(false);
    API::Instance()->ShowFull(WhileAlive(goHome), quiz.Words().backHomeAd);
}

void QuizGameMenu::SettingBtnClick() {
    SettingPopup::Open(QuizGameManager::Instance()->Words().settingButton);
}

void QuizGameMenu::HintBtnClick() {
    BuyHelp(QuizGameManager::Instance()->Words().hintButton, &QuizGameMenu::LeaveOnlyTheAnswer);
}

void QuizGameMenu::FiftyFiftyBtnClick() {
    BuyHelp(QuizGameManager::Instance()->Words().fiftyFiftyButton, &QuizGameMenu::CrossOutHalf);
}

void QuizGameMenu::BuyHelp(ButtonName button, void (QuizGameMenu::*help)()) {
    // A second tap would be refused, and its refusal would restart the countdown behind the video.
    if (!QuizGameManager::Instance()->IsCanAnswer || API::Instance()->HasPendingRequest()) return;
    QuizGameManager::Instance()->PauseAnswer();
    const auto closed = [this, help](bool earned) {
        // The help is applied while the countdown is still held. The countdown resumes even when
        // the video earned nothing, or the question would never end.
        if (earned) (this->*help)();
        QuizGameManager::Instance()->ResumeAnswer();
    };
    API::Instance()->ShowReward(WhileAlive(closed), button);
    TrackingManagerCustom::TrackingGameScreenButtonClick(button);
}

void QuizGameMenu::LeaveOnlyTheAnswer() {
    for (const auto& card : AnswerCards()) card->CheckShowHint();
}

void QuizGameMenu::CrossOutHalf() {
    Cards candidates;
    for (const auto& card : AnswerCards()) {
        if (card->IsAnswered() || card->IsCorrectAnswer()) continue;
        card->DisableCheckIconObj();
        candidates.push_back(card);
    }
    // Crosses out half of the wrong cards, rounded down, plus one. Seven candidates lose 7 / 2 + 1
    // = 4, and a single one is crossed out too. With no candidates the count is still 1, so the
    // check for an empty list ends the loop.
    for (std::size_t left = candidates.size() / 2 + 1; left > 0 && !candidates.empty(); --left) {
        const auto card = Utility::GetRandom(candidates);
        card->EnableWrongIcon();
        std::erase(candidates, card);
    }
}
