/*
 * Supplies the picture pair quiz with its questions, names and screens, on top of the shared
 * QuizGameManager and QuizGameMenu. ShowQuestion loads the current question's pictures into the
 * menu, where they stay hidden through the intro. ShowCountdown then calls SetupUIStartWaitAnswer,
 * which reveals them and starts the clock at once, since this clue needs no playing time of its
 * own.
 */
#include "game/quiz/guess_emoji.h"

#include "game/config/game_config.h"
#include "remote/firebase_remote.h"

namespace GuessEmoji {
namespace {

using ScreenName = TrackingManagerCustom::ScreenName;

const GuessEmojiQuestionData& Questions() {
    return GameConfig::Instance()->GuessEmojiQuestionData;
}

}  // namespace

// Sets the pictures without revealing them. The countdown is filled here and starts to run only in
// SetupUIStartWaitAnswer.
void GuessEmojiGameMenu::ShowQuestion(const GuessEmojiQuestionInfo& questionInfo) {
    FillCountdown();
    question1Img->SetSprite(questionInfo.QuestionPart1Sprite);
    question2Img->SetSprite(questionInfo.QuestionPart2Sprite);
}

void GuessEmojiGameMenu::SetupUIFirstWaitAnswer() {
    QuizGameMenu::SetupUIFirstWaitAnswer();
    // The placeholder and the pictures swap places: one is shown while the other is hidden, and
    // SetupUIStartWaitAnswer turns both round.
    displayQuestionObj->SetActive(false);
    questionObj->SetActive(true);
}

void GuessEmojiGameMenu::SetupUIStartWaitAnswer(float time) {
    StartCountdown(time);
    displayQuestionObj->SetActive(true);
    questionObj->SetActive(false);
    ActiveThreeTwoOne(false);
}

const QuizWords& GuessEmojiGameManager::Words() const {
    using enum QuizWords::ButtonName;
    using enum LocationTracking;
    // Static, so the reference handed out stays valid after the call.
    static constexpr QuizWords kWords{
        .correctPopup = eUIName::GuessEmojiCorrectPopup,
        .losePopup = eUIName::GuessEmojiLosePopup,
        .menuScreen = ScreenName::MenuGuessEmoji,
        .victoryScreen = ScreenName::PopupVictoryGuessEmoji,
        .loseScreen = ScreenName::PopupLoseGuessEmoji,
        .settingButton = BtnSettingGuessEmoji,
        .hintButton = BtnHintGuessEmoji,
        .fiftyFiftyButton = BtnFiftyFiftyGuessEmoji,
        .nextQuestionButton = BtnNextQuestionVictoryGuessEmoji,
        .playAgainButton = BtnPlayAgainLoseGuessEmoji,
        .skipButton = BtnSkipQuestionGuessEmoji,
        .backHomeAd = guess_emoji_back_home,
        .nextQuestionAd = next_question_guess_emoji,
        .playAgainAd = play_again_guess_emoji,
        .reportsNextOnClosing = true,
    };
    return kWords;
}

bool GuessEmojiGameManager::WantsAdOnBackHome() const {
    return FirebaseRemote::Instance()->GetShowAdConfig().InterGuessEmojiBackHome;
}

int GuessEmojiGameManager::RatePosition() const {
    return FirebaseRemote::Instance()->GetRateConfig().CountShowGuessEmojiMode;
}

std::vector<int> GuessEmojiGameManager::QuestionIds() const {
    return Questions().ListGuessEmojiQuestionInfo.Keys();
}

Sprite GuessEmojiGameManager::AnswerSprite(int id) const {
    // An id without a question gives an empty sprite rather than a null dereference.
    const auto* question = Questions().GetQuestionInfo(id);
    return question ? question->AnswerSprite : Sprite();
}

void GuessEmojiGameManager::ShowQuestion() {
    // Here the lookup is dereferenced unchecked, so CurrentId must be one of the ids from
    // QuestionIds. The question is copied, and the manager keeps it for as long as it is current.
    currentGuessEmojiQuestionInfo = *Questions().GetQuestionInfo(CurrentId());
    Menu().ShowQuestion(currentGuessEmojiQuestionInfo);
}

void GuessEmojiGameManager::ShowCorrectPopup(int id) {
    // The shared popup comes first, and then the screen is reported under this quiz's own name.
    // ShowLosePopup follows the same order.
    QuizGameManager::ShowCorrectPopup(id);
    TrackingManagerCustom::TrackingGameScreenAutoOpen(ScreenName::PopupVictoryGuessEmoji);
}

void GuessEmojiGameManager::ShowLosePopup() {
    QuizGameManager::ShowLosePopup();
    TrackingManagerCustom::TrackingGameScreenAutoOpen(ScreenName::PopupLoseEmoji);
}

}  // namespace GuessEmoji
