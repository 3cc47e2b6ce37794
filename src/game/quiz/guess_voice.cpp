/*
 * Supplies the song quiz with its questions, names and screens, on top of the shared
 * QuizGameManager and QuizGameMenu. ShowQuestion picks the question and preloads its clip,
 * PlayClue plays it while a bar fills, and ShowCountdown then opens the answering time. The menu
 * therefore passes through three states: the intro, listening and answering.
 */
#include "game/quiz/guess_voice.h"

#include "engine/tween/tweens.h"
#include "game/config/game_config.h"
#include "remote/firebase_remote.h"

namespace GuessVoice {
namespace {

using ScreenName = TrackingManagerCustom::ScreenName;

// Seconds between the end of the clip and the end of the time that PlayClue returns.
constexpr float kPauseAfterClue = 1;

const GuessVoiceQuestionData& Questions() {
    return GameConfig::Instance()->GuessVoiceQuestionData;
}

}  // namespace

void GuessVoiceGameMenu::SetupUIFirstWaitAnswer() {
    QuizGameMenu::SetupUIFirstWaitAnswer();
    // A fill still running from an earlier clue would go on writing to the bar after it is set to
    // 0, so it is killed first.
    Tweens::Kill(*fillAudioQuestionImg);
    fillAudioQuestionImg->SetFillAmount(0);
    audioBgObj->SetActive(false);
    if (nativePubScaleObj) nativePubScaleObj->SetActive(true);
}

void GuessVoiceGameMenu::SetupUIStartWaitAnswer(float timeAudio, eSoundName soundName) {
    audioBgObj->SetActive(true);
    // Linear over the clip's own length, so that the bar's fill matches the share of the clip that
    // has been heard.
    Tweens::Fill(*fillAudioQuestionImg, 1, timeAudio).SetEase(Ease::Linear);
    audioObjectController->ShotAudioClip(soundName);
    ActiveThreeTwoOne(false);
}

// Ends the listening state: the audio panel goes, and the clock starts only now, so the clue costs
// the player no answering time.
void GuessVoiceGameMenu::SetupUICanAnswer(float time) {
    if (nativePubScaleObj) nativePubScaleObj->SetActive(false);
    audioBgObj->SetActive(false);
    StartCountdown(time);
}

// The clue may still be playing when the round is stopped, so its bar and its sound are ended
// along with the countdown.
void GuessVoiceGameMenu::StopCountdown() {
    QuizGameMenu::StopCountdown();
    Tweens::Kill(*fillAudioQuestionImg);
    audioObjectController->ClearAudioClip();
}

const QuizWords& GuessVoiceGameManager::Words() const {
    using enum QuizWords::ButtonName;
    using enum LocationTracking;
    // Unlike the picture quiz, this one sets reportsNextOnClosing to false.
    static constexpr QuizWords kWords{
        .correctPopup = eUIName::GuessVoiceCorrectPopup,
        .losePopup = eUIName::GuessVoiceLosePopup,
        .menuScreen = ScreenName::MenuGuessVoice,
        .victoryScreen = ScreenName::PopupVictoryGuessVoice,
        .loseScreen = ScreenName::PopupLoseGuessVoice,
        .settingButton = BtnSettingGuessVoice,
        .hintButton = BtnHintGuessVoice,
        .fiftyFiftyButton = BtnFiftyFiftyGuessVoice,
        .nextQuestionButton = BtnNextQuestionVictoryGuessVoice,
        .playAgainButton = BtnPlayAgainLoseGuessVoice,
        .skipButton = BtnSkipQuestionGuessVoice,
        .backHomeAd = guess_voice_back_home,
        .nextQuestionAd = next_question_guess_voice,
        .playAgainAd = play_again_guess_voice,
        .reportsNextOnClosing = false,
    };
    return kWords;
}

bool GuessVoiceGameManager::WantsAdOnBackHome() const {
    return FirebaseRemote::Instance()->GetShowAdConfig().InterGuessVoiceBackHome;
}

int GuessVoiceGameManager::RatePosition() const {
    return FirebaseRemote::Instance()->GetRateConfig().CountShowGuessVoiceMode;
}

std::vector<int> GuessVoiceGameManager::QuestionIds() const {
    return Questions().ListGuessVoiceQuestionInfo.Keys();
}

Sprite GuessVoiceGameManager::AnswerSprite(int id) const {
    // As the lookup can yield null for an unknown id, the card then gets an empty sprite.
    const auto* question = Questions().GetQuestionInfo(id);
    return question ? question->AnswerSprite : Sprite();
}

void GuessVoiceGameManager::ShowQuestion() {
    currentGuessEmojiQuestionInfo = *Questions().GetQuestionInfo(CurrentId());
    // Loading starts while the intro is on, ahead of PlayClue, which needs the clip's length and
    // its sound at once. The question has to be set first, as the clip is chosen from it.
    AudioManager::Instance()->GetAudioClip(currentGuessEmojiQuestionInfo.SoundName).Preload();
    Menu().ShowQuestion();
}

// Starts the clue and returns the seconds to allow for it. A clip of 3.5 seconds gives 4.5: the
// bar is full at 3.5, and the last second is quiet.
float GuessVoiceGameManager::PlayClue() {
    const eSoundName sound = currentGuessEmojiQuestionInfo.SoundName;
    const float length = AudioManager::Instance()->GetAudioClip(sound).Length();
    Menu().SetupUIStartWaitAnswer(length, sound);
    return length + kPauseAfterClue;
}

}  // namespace GuessVoice
