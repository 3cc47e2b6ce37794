/*
 * Plays the GuessEmoji and GuessVoice quizzes as whole scenes: a test opens one, taps objects by
 * name or calls the game's own methods, lets time pass, and then reads cards, popups, ads and
 * reports. The helpers fetch the live quiz, menu and cards again at each call, so they keep
 * working after a scene is loaded anew, but they need a quiz scene to be open. Many of the waits
 * are chosen to fall just before or just after a moment in the quiz's timing, so changing a
 * duration in the game means working these numbers out again.
 */
#include <algorithm>
#include <set>

#include "engine/assets/resources.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/routine/time.h"
#include "engine/ui/button.h"
#include "game/config/game_config.h"
#include "game/quiz/audio_visualizer.h"
#include "game/quiz/guess_voice.h"
#include "kit/screens/canvas_manager.h"
#include "kit/widgets/toast_mgr.h"
#include "scenes/common/theme.h"
#include "scenes/game_test.h"
#include "support/reports.h"

namespace {

using testing::ElementsAre;

class QuizTest : public GameTest {
protected:
    // Starts the game in that quiz and waits for the first countdown.
    void Open(const std::string& quiz, const std::string& services = R"({"adAutoCloseSeconds": 4})") {
        Start("GamePlay" + quiz, services);
        Drive("until hintBtn");
    }

    // Dereferences the instance without a check, so it may be called only while a quiz scene is
    // loaded.
    static QuizGameManager& Quiz() { return *QuizGameManager::Instance(); }
    static QuizGameMenu& Menu() { return *Scenes::Find<QuizGameMenu>(); }
    static bool Showing(eUIName name) { return CanvasManager::Instance()->IsShowing(name); }

    // Hands the test each card by reference, so that IsCrossed, IsShown or a lambda over a card
    // can be passed alike.
    template <class Test>
    static int CountCards(Test test) {
        return std::ranges::count_if(Menu().AnswerCards(), [&](const auto& card) { return test(*card); });
    }
    static bool IsCrossed(const AnswerSlotController& card) { return card.checkIconObj->ActiveSelf(); }
    static bool IsShown(const AnswerSlotController& card) { return card.GetObject().ActiveSelf(); }
    static AnswerSlotController& Card(int index) { return *Menu().AnswerCards().at(index); }
    // The number of the current question is also the index of its right card: after one skip the
    // question is 1 and the right answer is Card(1).
    static AnswerSlotController& RightCard() { return Card(Quiz().CurrentQuestion()); }

    // A set merges duplicates, so a size equal to the number of cards proves that their ids
    // differ.
    static std::set<int> Ids() {
        std::set<int> ids;
        for (const auto& card : Menu().AnswerCards()) ids.insert(card->IdAnswer);
        return ids;
    }

    // A failed ASSERT returns from this helper alone; the calling test is marked as failed but
    // runs on.
    void AwaitCountdown() {
        ASSERT_TRUE(RunUntil([] { return Quiz().IsCanAnswer; }));
    }
    // The wait of 5 outlasts the 4 seconds after which the ads of Open's default settings close,
    // so the help has been given when this returns.
    void Buy(const std::string& button) { Drive("tap " + button + "\nwait 5"); }
};

TEST_F(QuizTest, TheCardsMoveInTheIntroAndIgnoreTapsUntilTheCountdown) {
    Open("GuessEmoji");
    const Vec2 place = Card(0).MainRect->AnchoredPosition();
    Quiz().NextQuestion(false);
    // Together with the 0.3 seconds below this brackets the end of the intro: a tap after 5.3
    // seconds is ignored, one after 5.6 counts.
    RunSeconds(5.3);
    EXPECT_NE(Card(0).MainRect->AnchoredPosition(), place);
    Tap(RightCard().GetObject());
    EXPECT_FALSE(Quiz().IsAnswered);

    RunSeconds(0.3);
    Tap(RightCard().GetObject());
    EXPECT_TRUE(Showing(eUIName::GuessEmojiCorrectPopup));
}

TEST_F(QuizTest, TheVoiceIsHeardThroughBeforeTheCountdown) {
    Open("GuessVoice");
    Quiz().NextQuestion(true);
    Drive("until audioBgObj");
    const auto& source = *GuessVoice::GuessVoiceGameMenu::Instance()->audioObjectController->audioSource;
    const auto* question =
        GameConfig::Instance()->GuessVoiceQuestionData.GetQuestionInfo(RightCard().IdAnswer);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Clip().Name(), EnumName(question->SoundName));

    // No time passes between the sight of audioBgObj and this line, so the clock starts together
    // with the voice.
    const double start = Time::UnscaledNow();
    AwaitCountdown();
    // The countdown comes one second after the clip has run out: a clip of 4 seconds has to give
    // about 5.
    EXPECT_NEAR(Time::UnscaledNow() - start, source.Clip().Length() + 1, 0.1);
}

TEST_F(QuizTest, ARoundCrossesOutItsCardsAndSharesNoneWithTheNext) {
    Open("GuessEmoji");
    for (int round = 0; round < 4; ++round) {
        const std::set<int> ids = Ids();
        EXPECT_EQ(ids.size(), 8u);
        for (int done = 0; done < 8; ++done) {
            // Each skip crosses out one card, so the count climbs from 0 to 7; the eighth skip
            // ends the round and brings new cards.
            EXPECT_EQ(CountCards(IsCrossed), done);
            Quiz().Skip();
        }
        // The ids were taken at the start of the round, so this compares the new cards with the
        // full set just played.
        EXPECT_EQ(CountCards([&](const auto& card) { return ids.contains(card.IdAnswer); }), 0);
    }
    EXPECT_THAT(Reports().Values("answer_full_question", "times_play"), ElementsAre("1", "2", "3", "4"));

    Drive("tap backHomeBtn\nuntil HomeMenu");
    Scenes::Load("GamePlayGuessEmoji");
    Drive("until hintBtn");
    // The last count is 6 after two entries into the scene and four finished rounds.
    EXPECT_EQ(Reports().Values("select_mode", "times").back(), "6");
}

TEST_F(QuizTest, ALostQuestionIsAskedAgainWithTheSameCards) {
    Open("GuessEmoji");
    Quiz().Skip();
    AwaitCountdown();
    // The skip moved the quiz on to question 1, so Card(0) belongs to the finished question 0.
    Tap(Card(0).GetObject());
    EXPECT_FALSE(Quiz().IsAnswered) << "that card is done with";

    const std::set<int> ids = Ids();
    // Card 5 is wrong for question 1. The tap on the right card straight after it must not turn
    // the loss into a win.
    Tap(Card(5).GetObject());
    Tap(RightCard().GetObject());
    // The lose popup comes with a delay: it is not up 2.5 seconds after this tap, and once it is,
    // the settings popup is not showing.
    Drive("tap settingBtn\nwait 2.5");
    EXPECT_FALSE(Showing(eUIName::GuessEmojiLosePopup));
    Drive("until playAgainBtn");
    EXPECT_FALSE(Showing(eUIName::SettingPopup));

    Drive("tap playAgainBtn");
    AwaitCountdown();
    // Playing again keeps the question, the ids and the one cross of question 0, rather than
    // starting a new round.
    EXPECT_EQ(Quiz().CurrentQuestion(), 1);
    EXPECT_EQ(Ids(), ids);
    EXPECT_EQ(CountCards(IsCrossed), 1);
}

TEST_F(QuizTest, AFiftyFiftyCrossesJustOverHalfOfTheWrongCards) {
    Open("GuessEmoji");
    // With w wrong cards still open, half of w rounded down plus one are crossed: 7 gives 4, 6
    // gives 4, 5 gives 3 and 1 gives 1. On the last question no wrong card is left, and none is
    // crossed.
    for (int done = 0; const int crossed : {4, 4, 3, 3, 2, 2, 1, 0}) {
        AwaitCountdown();
        // The second one draws afresh.
        Buy("fiftyFiftyBtn");
        Buy("fiftyFiftyBtn");
        // Crosses of finished questions add to those of the help: on the third question 2 + 3 = 5.
        // If the second purchase added to the first instead of replacing it, the count would be
        // higher.
        EXPECT_EQ(CountCards(IsCrossed), done++ + crossed);
        EXPECT_FALSE(IsCrossed(RightCard()));
        Quiz().Skip();
    }
}

TEST_F(QuizTest, AVideoHoldsTheCountdownAndHelpsOnlyWhenEarned) {
    Open("GuessEmoji", R"({"ads": "no-reward"})");
    // Uses up 2 of the countdown's 10 seconds, which is the 0.8 expected of the fill below.
    RunSeconds(2);
    // Twice, before the video has opened.
    Menu().HintBtnClick();
    // One tap on btnCloseAd has to be enough later on, so the second click must not queue another
    // video.
    Menu().HintBtnClick();
    RunSeconds(30);
    // Thirty seconds under the video have taken nothing off the countdown.
    EXPECT_NEAR(Menu().countdownTimeFillImg->FillAmount(), 0.8f, 0.03f);
    EXPECT_FALSE(Quiz().audioObjectController->IsPlaying());

    // The 7 seconds bring the countdown to 9 of 10, so it is still running and sounding. The 1.5
    // seconds after that carry it past its end.
    Drive("tap btnCloseAd\nwait 7");
    // The video earned no reward, so the hint has removed no card.
    EXPECT_EQ(CountCards(IsShown), 8);
    EXPECT_TRUE(Quiz().audioObjectController->IsPlaying());
    RunSeconds(1.5);
    EXPECT_TRUE(Quiz().IsAnswered);

    // A skip after the time has run out also needs an earned video; without the reward the
    // question stays lost.
    Drive("tap skipBtn\ntap btnCloseAd\nwait 2");
    EXPECT_TRUE(Showing(eUIName::GuessEmojiLosePopup));
}

TEST_F(QuizTest, AHoldThatIsNeverReleasedEndsWithItsQuestion) {
    Open("GuessVoice");
    // Nothing here releases this hold. If it outlived its question, the next countdown would stand
    // still and the 10.2 seconds below would not end it.
    Quiz().PauseAnswer();
    Tap(RightCard().GetObject());
    Drive("tap nextQuestionBtn");
    AwaitCountdown();
    RunSeconds(10.2);
    EXPECT_TRUE(Quiz().IsAnswered);
}

TEST_F(QuizTest, RightAnswersAndLossesBothCountTowardsAnInterstitial) {
    Open("GuessEmoji", R"({"remoteConfig": {
        "ApiInfor": {"LevelStartShowInter": 0, "LevelStartShowBanner": 99},
        "ShowAdConfig": {"InterNextQuestion": true, "CountInterNextQuestion": 3}}})");
    Tap(RightCard().GetObject());
    // The second question gets no answer, so its countdown runs out and playAgainBtn appears. One
    // right answer and one loss make the count of 2.
    Drive("tap nextQuestionBtn\ntap playAgainBtn");
    AwaitCountdown();
    EXPECT_EQ(Quiz().CurrentCountShowInterEndGame, 2);

    Tap(RightCard().GetObject());
    Drive("until nextQuestionBtn");
    // Two clicks in a row must count as one: the quiz goes from question 1 to 2, not to 3.
    for (int tap = 0; tap < 2; ++tap) Scenes::Find<QuizCorrectPopup>()->NextQuestionBtnClick();
    Drive("until btnCloseAd\nwait 5");
    // The third ending brings the interstitial. The question changes only after the ad is closed,
    // and the count then starts again from 0.
    EXPECT_EQ(Quiz().CurrentQuestion(), 1);
    Drive("tap btnCloseAd");
    AwaitCountdown();
    EXPECT_EQ(Quiz().CurrentQuestion(), 2);
    EXPECT_EQ(Quiz().CurrentCountShowInterEndGame, 0);
}

class QuizToastTest : public QuizTest, public testing::WithParamInterface<const char*> {
protected:
    // The window size is not part of the fixture and would carry over into later tests, also when
    // an assertion ends this one early.
    ~QuizToastTest() override { Screen::SetWindowSize({540, 960}); }
};

TEST_P(QuizToastTest, TheRewardsToastLeavesTheBoardAndTheButtonsInView) {
    Open(GetParam(), R"({"adAutoCloseSeconds": 0.5})");
    Drive("tap hintBtn\nuntil ToastDisplayItemController\nwait 0.5");
    const Transform& toast = FindActive("ToastDisplayItemController")->GetTransform();
    const Object& screen = Menu().GetObject();
    const Object* keep[] = {screen.Find("ribbon"), screen.Find("board"), &Menu().backHomeBtn->GetObject(),
                            &Menu().settingBtn->GetObject()};
    // Besides the usual shape this tries a taller and a wider window, where the layout has other
    // gaps to place the toast in.
    for (const Vec2 window : {Vec2{540, 960}, Vec2{540, 1260}, Vec2{720, 960}}) {
        Screen::SetWindowSize(window);
        // Gives the layout frames to follow the new size before the rectangles are read.
        RunFrames(2);
        // An overlap test against a toast that has already gone would prove nothing.
        ASSERT_TRUE(toast.GetObject().ActiveInHierarchy());
        for (const Object* kept : keep) {
            EXPECT_FALSE(toast.WorldRect().Overlaps(kept->GetTransform().WorldRect()))
                << PathOf(*kept) << " at " << window.x << "x" << window.y;
        }
    }
    // It takes the title's place, and gives it back.
    const Object& title = *screen.Find("caption");
    EXPECT_FALSE(title.ActiveSelf());
    RunSeconds(3);
    EXPECT_TRUE(title.ActiveSelf());

    // Elsewhere toasts show below the top bar again.
    SceneLoadManager::Instance()->LoadSceneHome();
    Drive("until HomeMenu");
    const Transform& spot = *ToastMgr::Instance()->posSpawnToast;
    // World y grows upwards, so the spot has to lie more than the bar's height below the top edge
    // of its parent.
    EXPECT_LT(spot.Position().y,
              spot.GetObject().Parent()->GetTransform().WorldRect().max.y - theme::kTopBarHeight);
}

INSTANTIATE_TEST_SUITE_P(BothQuizzes, QuizToastTest, testing::Values("GuessVoice", "GuessEmoji"));

class QuizAdCardTest : public QuizTest {
protected:
    ~QuizAdCardTest() override { Screen::SetWindowSize({540, 960}); }

    // An inactive object ends the descent, since nothing beneath it can be tapped.
    static void AddUsableButtons(const Object& object, std::vector<const Object*>& buttons) {
        if (!object.ActiveInHierarchy()) return;
        if (const Button* button = object.Get<Button>(); button && button->IsUsable())
            buttons.push_back(&object);
        for (const Object* child : object.Children()) AddUsableButtons(*child, buttons);
    }
};

// A child who waits through the countdown and the clue for a help to tap must not tap the ad card meanwhile.
TEST_F(QuizAdCardTest, TheAdCardSitsClearOfEveryButtonThatComesAfterIt) {
    // Does not use Open, because here an ad has to be closed before the quiz is reached.
    Start("GamePlayGuessVoice", Files::Read(Resources::Path("services/all-ads.json")));
    Drive("tap btnCloseAd\nuntil threeTwoOneObj\nwait 0.5");
    const Object& card = *GuessVoice::GuessVoiceGameMenu::Instance()->nativePubScaleObj;
    const Vec2 windows[] = {{540, 960}, {540, 1170}, {540, 1260}, {720, 960}};
    // Entry i belongs to windows[i]. The places are kept because the card is gone by the time the
    // buttons are checked.
    std::vector<Rect> places;
    for (const Vec2 window : windows) {
        Screen::SetWindowSize(window);
        RunFrames(2);
        ASSERT_TRUE(card.ActiveInHierarchy());
        places.push_back(card.GetTransform().WorldRect());
    }

    AwaitCountdown();
    EXPECT_FALSE(card.ActiveInHierarchy());
    for (std::size_t i = 0; i < std::size(windows); ++i) {
        Screen::SetWindowSize(windows[i]);
        RunFrames(2);
        std::vector<const Object*> buttons;
        for (const Object* root : Scenes::Roots()) AddUsableButtons(*root, buttons);
        // Guards against an empty list, with which the loop below would pass without checking
        // anything.
        EXPECT_GT(buttons.size(), 10u);
        for (const Object* button : buttons) {
            EXPECT_FALSE(button->GetTransform().WorldRect().Overlaps(places[i]))
                << PathOf(*button) << " at " << windows[i].x << "x" << windows[i].y;
        }
    }
}

TEST_F(QuizTest, TheSpectrumDancesToEverySong) {
    Open("GuessVoice");
    // Holds the countdown, which would otherwise end the question while the songs are played one
    // after another.
    Quiz().PauseAnswer();
    auto& screen = *GuessVoice::GuessVoiceGameMenu::Instance();
    std::vector<const Transform*> bars;
    // Goes through the visualizer's parent, so the bars of its sibling layers are gathered as
    // well.
    for (const Object* layer : Scenes::Find<AudioVisualizer>()->GetObject().Parent()->Children()) {
        for (Object* bar : layer->Children()) bars.push_back(&bar->GetTransform());
    }
    const auto& questions = GameConfig::Instance()->GuessVoiceQuestionData;
    for (const int id : questions.ListGuessVoiceQuestionInfo.Keys()) {
        const eSoundName song = questions.GetQuestionInfo(id)->SoundName;
        screen.audioObjectController->ShotAudioClip(song);
        RunSeconds(0.5);
        // The most that any bar falls back from its peak, in one bar of music.
        std::vector<float> peaks(bars.size());
        float swing = 0;
        for (int frame = 0; frame < 144; ++frame) {
            RunFrames();
            for (std::size_t i = 0; i < bars.size(); ++i) {
                const float width = bars[i]->Size().x;
                peaks[i] = std::max(peaks[i], width);
                // The peak is raised first, so the difference is never negative and a rising bar
                // adds nothing. Widths of 50, 120 and 30 give a swing of 90.
                swing = std::max(swing, peaks[i] - width);
            }
        }
        EXPECT_GT(swing, 80) << EnumName(song);
    }

    screen.StopCountdown();
    RunSeconds(1);
    // With the countdown and its music stopped, the bars must sink back to rest instead of
    // freezing at their last width.
    for (const auto& bar : bars) EXPECT_LT(bar->Size().x, 13);
}

}  // namespace
