/*
 * Plays the beat stage inside the test's process and checks what its slots sound, show and save
 * from one frame to the next. A test opens the stage, puts cards into slots by a direct call or by
 * a scripted drag, lets game time run, then reads the sounds, the dancers and the menu through the
 * singletons. Most timings rest on a shared cycle of about 9.6 seconds: the first card into an
 * empty stage starts it, and a later one waits for its next turn. The two layout tests draw the
 * dancers themselves, one measuring vertices and the other captured pixels.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/draw_list.h"
#include "game/beat/bopplet_beat_game_manager.h"
#include "game/beat/game_beat_menu.h"
#include "game/mix/body_part.h"
#include "kit/screens/canvas_manager.h"
#include "player/game_data.h"
#include "player/play_mode.h"
#include "scenes/game_test.h"

namespace BoppletBeat {
namespace {

class BeatStageTest : public GameTest {
protected:
    // `enter` sets what the way in leaves behind, once the game has started.
    void Open(const std::string& services = "{}", const std::function<void()>& enter = nullptr) {
        Start("GamePlayBeat", services);
        // This has to run after Start, which builds the game whose state it overwrites, and before
        // the tap, which carries the stage on from that state.
        if (enter) enter();
        Drive("tap btnTrending");
    }

    static BoppletBeatGameManager& Stage() { return *BoppletBeatGameManager::Instance(); }
    static GameBeatMenu& Menu() { return *GameBeatMenu::Instance(); }
    static CharacterBeatUIController& Slot(int key) { return *Menu().listCharacterBeatUIControl.Item(key); }
    // Of the featured ones, which follow the one saved mix.
    static SelectBeatItemUIController& Card(int index) {
        // The first entry belongs to the saved mix, so Card(0) is entry 1 and the last card is
        // Card(size - 2).
        return *Menu().listSelectBeatItemControl[index + 1];
    }
    // Card and slot share the number, so filling different slots this way also gives them
    // different cards. It calls the slot directly, with no drag and no frame run.
    static void Fill(int key) { Slot(key).CheckSelectBeat(&Card(key)); }

    static const AudioSource& Sound(int key) { return *Slot(key).audioObjectController->audioSource; }
    static const TrackEntry& Dance(int key) { return *Slot(key).spineHead->model->State().Current(0); }
    static bool RatingShows() { return CanvasManager::Instance()->IsShowing(eUIName::RatePopup); }
};

TEST_F(BeatStageTest, AMixWaitsForTheNextCycleAndTheLastOneStopsIt) {
    Open();
    Fill(0);
    EXPECT_TRUE(Sound(0).IsPlaying());
    // Slot 1 is filled 3 s into the cycle and is still silent at 9.5 s. At 10.5 s it stands at
    // 0.9, so it began at about 9.6 s, when slot 0 came round to its start; that is why the two
    // positions must be equal and not merely close.
    RunSeconds(3);
    Fill(1);
    RunSeconds(6.5);
    EXPECT_FALSE(Sound(1).IsPlaying());
    RunSeconds(1);
    EXPECT_NEAR(Sound(1).Position(), 0.9, 0.04);
    EXPECT_EQ(Sound(1).Position(), Sound(0).Position());

    // A tap on the slot and a tap on its remove button both empty it. With no mix left the cycle
    // stops, which shows in the replay image's fill standing still for 2 s, and the next card
    // plays at once instead of waiting for a turn.
    Tap(Slot(0).GetObject());
    Tap(Slot(1).xBtn->GetObject());
    const float left = Menu().enduraceReplayImg->FillAmount();
    RunSeconds(2);
    EXPECT_EQ(Menu().enduraceReplayImg->FillAmount(), left);
    Fill(2);
    EXPECT_TRUE(Sound(2).IsPlaying());
}

TEST_F(BeatStageTest, DancersIdleUntilTheirLoopStartsAndThenKeepItsTime) {
    Open();
    Fill(0);
    Fill(1);
    // Ten seconds is just past the first turn, so the refilled slot 1 has most of a cycle to wait
    // and must idle through it.
    RunSeconds(10);
    Slot(1).XBtnClick();
    Fill(1);
    EXPECT_EQ(Dance(1).animation->name, "idle");

    // Slot 0 stays muted for 22 s, more than two cycles, while slot 1 starts its loop. Once
    // unmuted, its dancer must rejoin at the sound's present position and not where it left off;
    // both dancers are expected 0.04 s behind their sounds, give or take 0.02 s.
    Slot(0).SoundBtnClick();
    RunSeconds(22);
    Slot(0).SoundBtnClick();
    RunFrames();
    EXPECT_NE(Dance(1).animation->name, "idle");
    for (const int key : {0, 1}) EXPECT_NEAR(Dance(key).time, Sound(key).Position() - 0.04, 0.02);

    // The idle animation that an emptied slot has coming must not cut into a dance.
    Stage().RemoveAllBeat();
    // The stage was just cleared, so this card starts without a wait. The slot is emptied at 0.1
    // s, filled again at 0.4 s and looked at 1.5 s in, which leaves time for an idle queued by the
    // emptying to show up wrongly.
    Fill(0);
    RunSeconds(0.1);
    Slot(0).XBtnClick();
    RunSeconds(0.3);
    Fill(0);
    RunSeconds(1.1);
    EXPECT_EQ(Slot(0).spineUIAnimationController->CurrentAnimationState(), "animation");
}

TEST_F(BeatStageTest, MuteAndSolo) {
    Open();
    for (const int key : {0, 1, 2}) Fill(key);
    // One letter for each of four slots: plays, muted, solo, solo and muted (X), or empty.
    const std::vector<std::pair<std::string, std::string>> steps{
        {"tap soundBtn#1", "pmp-"},     {"tap headphoneBtn#1", "mSm-"}, {"tap headphoneBtn#0", "Smm-"},
        {"drag card#3 slot#3", "Smmm"}, {"tap soundBtn#0", "Xmmm"},     {"tap soundBtn#0", "Smmm"},
        {"tap soundBtn#2", "pmpm"},     {"tap headphoneBtn#3", "mmmS"}, {"tap headphoneBtn#3", "pppp"},
        {"tap headphoneBtn#1", "mSmm"}, {"tap slot#1", "p-pp"}};
    // Each step starts from the state the last one left, so the first mismatch ends the test. The
    // table holds these rules: a solo lifts its slot's own mute and mutes the others, a card that
    // arrives during a solo is muted, unmuting another slot ends the solo but leaves the remaining
    // mutes (Smmm to pmpm), and ending a solo by its own button or by emptying its slot lets the
    // others play.
    for (const auto& [line, expected] : steps) {
        Drive(line);
        std::string state;
        for (const int key : {0, 1, 2, 3}) {
            const bool muted = Sound(key).mute;
            // The index is 2 for a solo plus 1 for a mute: a muted soloist gives 2 * 1 + 1 = 3,
            // the X. An empty slot is told apart first, since its flags say nothing about a mix.
            state += !Slot(key).HaveBeat() ? '-' : "pmSX"[2 * Slot(key).isPlayAlone + muted];
            // A muted dancer leaves the stage although its slot keeps the mix.
            EXPECT_EQ(Slot(key).objCharacter->ActiveSelf(), Slot(key).HaveBeat() && !muted) << line;
        }
        ASSERT_EQ(state, expected) << line;
    }
}

// Copies of one loop are heard once, through a gain of the echo's own: a volume set on a slot outlasts it.
TEST_F(BeatStageTest, CopiesOfALoopAreHeardOnceAndKeepTheVolumeSetOnThem) {
    Open();
    // The songs are made equal before the slots are filled, so that both slots take the same loop.
    Card(1).typeMixModer.songname = Card(0).typeMixModer.songname;
    Fill(0);
    Fill(1);
    // Slot 1 has to get past the turn at about 9.6 s before there are two sounding copies to
    // choose between.
    RunSeconds(10);
    for (const int key : {0, 1}) Slot(key).audioObjectController->SetVolume(0.5f);
    RunFrames(2);
    EXPECT_EQ(Sound(0).gain, 1);
    EXPECT_EQ(Sound(1).gain, 0);

    // Muted, the first copy hands its sound over.
    Slot(0).SoundBtnClick();
    RunFrames(2);
    EXPECT_EQ(Sound(1).gain, 1);
    for (const int key : {0, 1}) EXPECT_EQ(Sound(key).volume, 0.5f) << key;
}

TEST_F(BeatStageTest, ACardFillsOneEmptySlot) {
    Open();
    EXPECT_EQ(Card(1).Head->model->GetSkeleton().SkinName(), "head6_nor") << "its tab began hidden";
    // The first drag drops the card on objUp#2 and fills slot 2. The second offers the same card
    // to the empty slot 0, and the third offers another card to the occupied slot 2; neither may
    // change anything, so the count stays at 1.
    Drive("drag card objUp#2\ndrag card slot#0\ndrag card#1 slot#2");
    EXPECT_EQ(Slot(2).currentSelectBeatItemUI.Get(), &Card(0));
    EXPECT_EQ(Stage().currentCharacterBeatCount, 1);

    // A drag that is cut short is no drop.
    Input::Press(CenterOf(Card(1).GetObject()));
    Input::Move(CenterOf(Slot(4).GetObject()));
    RunFrames();
    // Without a drag under way the checks below would pass for the wrong reason, so the test stops
    // here if none has begun.
    ASSERT_TRUE(Card(1).IsDraging);
    Drive("focus off\nfocus on");
    EXPECT_FALSE(Slot(4).HaveBeat());
    // The head travels with the finger during a drag, so a cancelled drag must also put it back
    // under its card.
    EXPECT_TRUE(Card(1).Head->GetObject().IsWithin(Card(1).GetObject()));
}

TEST_F(BeatStageTest, TheSpookyStageShowsSpookyFeaturedCardsFirst) {
    // Entered straight from Home, whose featured mixes are of both kinds.
    Open("{}", [] {
        GameData::stateSelect = StateGame::Home;
        PlayMode::gameModeSelect = AnalyticID::GameModeName::beat_horror;
    });
    const auto themeOf = [](int card) { return Card(card).typeMixModer.stateSelect; };
    EXPECT_EQ(themeOf(0), StateGame::Horror);
    // Card adds 1 to its index, so size - 2 reaches the last entry: of 11 entries, Card(9) is
    // entry 10.
    EXPECT_EQ(themeOf(static_cast<int>(Menu().listSelectBeatItemControl.size()) - 2), StateGame::Nomal);
}

TEST_F(BeatStageTest, EveryDancerStaysOnTheScreenAtTheFrontRowsEnds) {
    Open();
    const Rect screen = Menu().GetTransform().WorldRect();
    const int cards = static_cast<int>(Menu().listSelectBeatItemControl.size()) - 1;
    // Starting as a point at the screen's centre, the reach can only grow outwards, so a dancer
    // that stays inside leaves it inside.
    Rect reach{screen.Center(), screen.Center()};
    for (int card = 0; card < cards; card += 2) {
        Stage().RemoveAllBeat();
        Slot(3).CheckSelectBeat(&Card(card));
        // Two cards are tried per round, one at each end of the row. The remainder covers an odd
        // count: with 9 cards, the last round pairs card 8 with card 0.
        Slot(6).CheckSelectBeat(&Card((card + 1) % cards));
        // Idle, then dancing. What is measured is the whole picture of each part, its margins too.
        for (int step = 0; step < 40; ++step) {
            RunSeconds(0.25);
            for (const int key : {3, 6}) {
                for (BodyPart* part : Slot(key).Parts().All()) {
                    DrawList list;
                    list.Clear();
                    // The clip reaches 1000 beyond the screen on each side, so that it does not
                    // hide the very overhang the test looks for.
                    list.SetTintAndClip(kWhite, screen.Grown(1000));
                    part->model->Draw(list);
                    for (const DrawList::Vertex& vertex : list.Vertices()) {
                        reach.min.x = std::min(reach.min.x, vertex.position.x);
                        reach.max.x = std::max(reach.max.x, vertex.position.x);
                    }
                }
            }
        }
    }
    EXPECT_GE(reach.min.x, screen.min.x);
    EXPECT_LE(reach.max.x, screen.max.x);
}

// The window's pixels that a dancer changes, drawn alone over `empty`, which has nothing drawn.
std::vector<Vec2> Pixels(const CharacterBeatUIController& slot, Window& window, const Bitmap& empty) {
    DrawList list;
    list.Clear();
    for (BodyPart* part : slot.Parts().All()) {
        list.SetTintAndClip(kWhite, Rect{{-1e5f, -1e5f}, {1e5f, 1e5f}});
        part->model->Draw(list);
    }
    const Bitmap picture = window.Capture(list);
    std::vector<Vec2> covered;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Color32 drawn = picture.At(x, y);
            const Color32 under = empty.At(x, y);
            // The differences of the three colour channels are added up, and a sum over 96 counts
            // as covered: 40 + 40 + 40 = 120 does, while a faint 30 + 30 + 30 = 90 does not.
            const int change =
                std::abs(drawn.r - under.r) + std::abs(drawn.g - under.g) + std::abs(drawn.b - under.b);
            // A pixel is recorded by its centre, so column 0 is 0.5; the edge checks and the
            // button rectangles are compared with these centres.
            if (change > 96) covered.push_back({x + 0.5f, y + 0.5f});
        }
    }
    return covered;
}

// In the window's pixels.
Rect PixelsOf(const Object& object) {
    const Rect world = object.GetTransform().WorldRect();
    const Vec2 a = Screen::ToWindow(world.min);
    const Vec2 b = Screen::ToWindow(world.max);
    // The corners are sorted again after the conversion, because an axis that runs the other way
    // in the window would swap them and leave a rectangle that contains nothing.
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

class BeatStageShapeTest : public BeatStageTest {
protected:
    // The window size is static state that outlives a test. Restoring it in the destructor also
    // covers a test that an ASSERT ends early.
    ~BeatStageShapeTest() override { Screen::SetWindowSize({540, 960}); }
};

// A tall phone shows as much of the stage as a 9:16 one of the same area, so its dancers are no smaller on
// it. On every shape they stay on the screen and off every button but their own remove button, which sits
// on the rim of their podium.
TEST_F(BeatStageShapeTest, TheDancersGrowIntoATallScreenAndCoverNoButton) {
    Open();
    for (int key = 0; key < 7; ++key) Fill(key);
    RunSeconds(10);
    std::vector<const Object*> buttons{FindActive("btnChangeScene")};
    for (const auto& [key, slot] : Menu().listCharacterBeatUIControl) {
        for (const Button* button : {slot->soundBtn.Get(), slot->headphoneBtn.Get(), slot->xBtn.Get()})
            buttons.push_back(&button->GetObject());
    }
    for (const Button* button : {Menu().backHomeBtn.Get(), Menu().settingBtn.Get(),
                                 Menu().replayBeatBtn.Get(), Menu().btnTutorial.Get()})
        buttons.push_back(&button->GetObject());

    float sizeAtNineBySixteen = 0;
    // The 9:16 shape has to come first, since its size is the measure for the shapes after it.
    for (const Vec2 shape : {Vec2{540, 960}, Vec2{540, 1170}, Vec2{540, 1260}, Vec2{720, 960}}) {
        SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
        Screen::SetWindowSize(shape);
        // The stage needs frames to lay itself out for the new size before anything is measured.
        RunFrames(2);
        Window window(Window::Kind::Offscreen, shape);
        DrawList nothing;
        nothing.Clear();
        const Bitmap empty = window.Capture(nothing);
        float tallest = 0;
        for (int step = 0; step < 6; ++step) {
            RunSeconds(0.4);
            for (const auto& [key, slot] : Menu().listCharacterBeatUIControl) {
                const std::vector<Vec2> pixels = Pixels(*slot, window, empty);
                // The reach below starts from the first pixel, so an empty list must stop the test
                // here.
                ASSERT_FALSE(pixels.empty()) << key;
                Rect reach{pixels.front(), pixels.front()};
                for (const Vec2 pixel : pixels) {
                    reach = {{std::min(reach.min.x, pixel.x), std::min(reach.min.y, pixel.y)},
                             {std::max(reach.max.x, pixel.x), std::max(reach.max.y, pixel.y)}};
                }
                // The outermost column must stay clear on both sides: its centre is 0.5 on the
                // left and, at a width of 540, 539.5 on the right, while the next ones, 1.5 and
                // 538.5, pass.
                EXPECT_GT(reach.min.x, 1) << key;
                EXPECT_LT(reach.max.x, shape.x - 1) << key;
                tallest = std::max(tallest, reach.Height());
                for (const Object* button : buttons) {
                    if (button == &slot->xBtn->GetObject()) continue;
                    // What shows of it: a slot's buttons take touches further out than their faces.
                    const Object* shown = button->Find("face");
                    const Rect face = PixelsOf(shown ? *shown : *button);
                    const auto over =
                        std::ranges::count_if(pixels, [&](Vec2 pixel) { return face.Contains(pixel); });
                    EXPECT_EQ(over, 0) << "dancer " << key << " over " << PathOf(*button);
                }
            }
        }
        // Dividing by the root of the area makes the shapes comparable. For 540x960 the root is
        // 720 and for 540x1170 about 795, so a dancer 100 pixels tall on the first must reach
        // about 109 on the second, with 1% allowed for the sampled poses.
        const float size = tallest / std::sqrt(shape.x * shape.y);
        if (shape == Vec2{540, 960}) sizeAtNineBySixteen = size;
        EXPECT_GE(size, 0.99f * sizeAtNineBySixteen);
    }
}

TEST_F(BeatStageTest, ARatingIsAskedForOnceTheStageHasBeenFullOftenEnough) {
    Open(R"({"remoteConfig": {"RateConfig": {"CanShow": true, "CountShowGuessVoiceMode": 2}}})");
    for (int key = 0; key < 7; ++key) Fill(key);
    RunSeconds(10);
    EXPECT_FALSE(RatingShows());

    // One slot emptied and refilled makes the stage full a second time, which meets the configured
    // count of 2. The tap on settingBtn follows at once, and when the wait is over the rating must
    // be the popup that shows, not the settings.
    Slot(3).XBtnClick();
    Fill(3);
    Drive("tap settingBtn\nwait 10");
    EXPECT_TRUE(RatingShows());
    EXPECT_FALSE(CanvasManager::Instance()->IsShowing(eUIName::SettingPopup));

    CanvasManager::Instance()->Pop(eUIName::RatePopup);
    // The stage is still full here, so it is the rated mark that has to keep the popup away.
    GameData::Instance()->SetRated();
    RunSeconds(10);
    EXPECT_FALSE(RatingShows());
}

TEST_F(BeatStageTest, TheAutomaticAdFiresOnceAndAgainAfterReplaysInterstitial) {
    Open(R"({"adAutoCloseSeconds": 1, "remoteConfig": {
        "ApiInfor": {"LevelStartShowInter": 0},
        "ShowAdConfig": {"InterResetBeat": true, "TimeAutoShowInterGameBeat": 5}}})");
    Fill(0);
    // The automatic ad is set to 5 s, so it is looked for at 4 s and at 6 s.
    RunSeconds(4);
    EXPECT_FALSE(Stage().IsWatingShowAd);
    RunSeconds(2);
    EXPECT_TRUE(Stage().IsWatingShowAd);

    Drive("tap replayBeatBtn");
    EXPECT_TRUE(Slot(0).HaveBeat()) << "until the ad has closed";
    // The slots are cleared when the replay's ad closes, which makes the clearing the zero point
    // for the second 5 s. No card is put in again, so the countdown has to restart by itself.
    ASSERT_TRUE(RunUntil([] { return !Slot(0).HaveBeat(); }));
    RunSeconds(4);
    EXPECT_FALSE(Stage().IsWatingShowAd);
    RunSeconds(2);
    EXPECT_TRUE(Stage().IsWatingShowAd);
}

}  // namespace
}  // namespace BoppletBeat
