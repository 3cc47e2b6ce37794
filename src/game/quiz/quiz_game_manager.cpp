/*
 * Runs the rounds of a quiz: draws the ids, asks them in order, times each answer and opens the
 * popup for a right one. AskQuestion fills the cards and starts WaitAnswer, the routine that plays
 * the intro and then counts down. A question ends either in Answer, which stops that routine, or
 * when the routine's own time runs out. PlayAgain, Skip and NextQuestion lead back to AskQuestion.
 * The id at currentQuestionCount in listIdQuestionCurrent is the right answer throughout.
 */
#include "game/quiz/quiz_game_manager.h"

#include <algorithm>
#include <stdexcept>

#include "ads/api.h"
#include "core/utility.h"
#include "engine/routine/time.h"
#include "game/quiz/quiz_game_menu.h"
#include "kit/screens/canvas_manager.h"
#include "kit/vibration.h"
#include "player/game_data.h"

namespace {

struct CountStep {
    const char* text;
    float seconds;
};

// In time with the count's sound.
constexpr CountStep kCountIn[] = {{"3", 1}, {"2", 0.8f}, {"1", 0.8f}, {"GO!", 1}};

}  // namespace

int QuizGameManager::RemainingCountAnswer() const {
    return static_cast<int>(listIdQuestionCurrent.size() - listIdAnswered.size());
}

bool QuizGameManager::IsIdQuestionAnswered(int id) const {
    return std::ranges::find(listIdAnswered, id) != listIdAnswered.end();
}

void QuizGameManager::SetUpStart() {
    gameModePlayData = GameData::Instance()->GetGameModePlayInfoData(gameMode);
    GetListIdQuestion();
    AskQuestion();
    PlayGame();
    AudioManager::Instance()->Fade(0, 1);
}

void QuizGameManager::GetListIdQuestion() {
    std::vector<int> pool = QuestionIds();
    // Last round's eight ids leave the pool before the draw. With exactly 16 ids, 8 remain, just
    // enough for the new round.
    if (pool.size() < 2 * kRoundSize) throw std::runtime_error("a quiz needs questions for two whole rounds");
    for (const int id : listIdQuestionLast) std::erase(pool, id);

    listIdQuestionCurrent.clear();
    listIdAnswered.clear();
    for (int i = 0; i < kRoundSize; ++i) {
        const int id = Utility::GetRandom(pool);
        listIdQuestionCurrent.push_back(id);
        // A drawn id leaves the pool, so no id comes up twice in a round.
        std::erase(pool, id);
    }
    listIdQuestionLast = listIdQuestionCurrent;
    Utility::Shuffle(listIdQuestionCurrent);
}

void QuizGameManager::AskQuestion() {
    ShowUIAnswer();
    ShowQuestion();
    StartWaitAnswer();
}

void QuizGameManager::ShowUIAnswer() {
    Menu().ShowUIAnswer(listIdQuestionCurrent);
}

void QuizGameManager::StartWaitAnswer() {
    RestartRoutine("WaitAnswer", WaitAnswer());
}

Routine QuizGameManager::WaitAnswer() {
    IsAnswered = false;
    IsCanAnswer = false;
    pauseAnswer = false;
    Menu().SetupUIFirstWaitAnswer();
    co_await Seconds(1);

    // The cards were filled in question order, so without this move their places would give the
    // coming answers away.
    Menu().ShuffleEffectPosAnswerEmojiSlot();
    AudioManager::Instance()->Shot(eSoundName::CardShuffle);
    co_await Seconds(0.8f);

    Menu().ActiveThreeTwoOne(true);
    AudioManager::Instance()->Shot(eSoundName::ThreeTwoOneGo);
    // The steps last 1 + 0.8 + 0.8 + 1 = 3.6 seconds in all.
    for (const CountStep& step : kCountIn) {
        Menu().SetTextThreeTwoOneInfo(step.text);
        co_await Seconds(step.seconds);
    }

    const float clueSeconds = PlayClue();
    if (clueSeconds > 0) co_await Seconds(clueSeconds);

    ShowCountdown();
    IsCanAnswer = true;
    audioObjectController->SetLoop(true);
    audioObjectController->ShotAudioClip(eSoundName::ClockCountdown);
    for (float remaining = maxTimeQuestion; remaining > 0;) {
        // A pause only stops the subtraction. With 4 of the 10 seconds left, the question still
        // has 4 after any length of pause.
        if (!pauseAnswer) remaining -= Time::Delta();
        co_await NextFrame();
    }
    // Marks the question as over before the loss is announced, so a late tap finds IsAnswered set
    // and is ignored.
    EndQuestion();
    LoseQuestion();
}

void QuizGameManager::Answer(int id) {
    // Stops a second answer, or one after the time-out. Taps during the intro are held off by the
    // menu, which disables the cards.
    if (IsAnswered) return;
    EndQuestion();
    // Left running, the routine would reach the end of its time and post a loss for a question
    // already answered.
    StopRoutine("WaitAnswer");
    Menu().StopCountdown();

    if (!AnswerdCorrect(id)) {
        LoseQuestion();
        AudioManager::Instance()->Shot(eSoundName::WrongAnswer);
        return;
    }
    listIdAnswered.push_back(id);
    ++CurrentCountShowInterEndGame;
    ShowCorrectPopup(id);
    AudioManager::Instance()->Shot(eSoundName::CorrectAnswer);
    VibrationManager::Instance()->Vibrate(HapticType::Medium);
}

void QuizGameManager::EndQuestion() {
    IsAnswered = true;
    IsCanAnswer = false;
    audioObjectController->ClearAudioClip();
}

void QuizGameManager::LoseQuestion() {
    PostEvent(this, EventID::Lose);
    VibrationManager::Instance()->Vibrate(HapticType::Large);
}

void QuizGameManager::PauseAnswer() {
    // Outside the countdown there is no clock or bar to hold, so the call does nothing.
    if (!IsCanAnswer) return;
    pauseAnswer = true;
    audioObjectController->Pause();
    Menu().PauseCountdown();
}

void QuizGameManager::ResumeAnswer() {
    if (!IsCanAnswer) return;
    pauseAnswer = false;
    audioObjectController->UnPause();
    Menu().ResumeCountdown();
}

void QuizGameManager::Lose() {
    GameManager::Lose();
    // Answer counts the right answers and this counts the losses, so both bring the next
    // interstitial nearer.
    ++CurrentCountShowInterEndGame;
}

void QuizGameManager::ShowCorrectPopup(int id) {
    CanvasManager::Instance()->Pop(eUIType::Popup);
    CanvasManager::Instance()->Push(Words().correctPopup, {id});
}

void QuizGameManager::ShowLosePopup() {
    CanvasManager::Instance()->Pop(eUIType::Popup);
    CanvasManager::Instance()->Push(Words().losePopup);
}

void QuizGameManager::PlayAgain() {
    gameplayStatus = GamePlayState::playing;
    NextQuestion(false);
}

void QuizGameManager::Skip() {
    gameplayStatus = GamePlayState::playing;
    // A skipped question counts as answered. Its id must be read before NextQuestion moves the
    // index on.
    listIdAnswered.push_back(CurrentId());
    NextQuestion(true);
}

void QuizGameManager::NextQuestion(bool isNext) {
    if (isNext) ++currentQuestionCount;
    // Indexes 0 to 7 belong to the round. Moving on from 7 gives 8, which starts a new round at 0
    // and reports the full one.
    if (currentQuestionCount < kRoundSize) return AskQuestion();

    currentQuestionCount = 0;
    GetListIdQuestion();
    AskQuestion();
    TrackingManagerCustom::TrackingAnswerFullQuestion(gameMode, gameModePlayData.timesPlay);
    CountModePlay();
}

void QuizGameManager::AfterPacedAd(bool wanted, int threshold, LocationTracking location,
                                   std::function<void()> goOn) {
    // A second tap must not start the next question behind the ad that the first one asked for.
    if (API::Instance()->HasPendingRequest()) return;
    // With a threshold of 3, a counter of 2 goes straight on and a counter of 3 asks for the ad.
    if (!wanted || CurrentCountShowInterEndGame < threshold) return goOn();
    const auto closed = [this, goOn](bool shown) {
        // Only an ad that was really shown resets the counter. After a failed one the count stays,
        // so the next call tries again, and the game goes on either way.
        if (shown) CurrentCountShowInterEndGame = 0;
        goOn();
    };
    API::Instance()->ShowFull(WhileAlive(closed), location);
}
