/*
 * Plays the mixing screen step by step and compares what it shows with the mix it saves. A test
 * opens the screen past its tutorial, picks cards with Choose or single taps, and reads the mixer,
 * its body parts and the saved list. Each choice waits for btnNext before the next list comes, so
 * the order of the taps decides which part a card belongs to. Further tests cover the dice, the
 * way to the beat stage, and rewards and timers that outlast the step they began in.
 */
#include "game/beat/game_beat_menu.h"
#include "game/mix/body_manager.h"
#include "game/mix/item_select.h"
#include "game/mix/manager_mix_monter.h"
#include "game/mix/mode_mix_control.h"
#include "game/mix/move_model.h"
#include "game/start/scene_load_manager.h"
#include "player/game_data.h"
#include "player/play_mode.h"
#include "scenes/common/character.h"
#include "scenes/game_test.h"

namespace {

class MixScreenTest : public GameTest {
protected:
    // Past the tutorial.
    void Open(StateGame theme = StateGame::Nomal, const std::string& services = "{}") {
        Start("ModeMixMonter", services);
        // The theme is set once the game exists and before Drive runs the frames that bring up the
        // screen.
        GameData::stateSelect = theme;
        Drive("until btnNext");
        GameData::Instance()->SaveTutNomal(true);
    }
    // Takes the card at that place in each of the next steps' lists.
    void Choose(std::initializer_list<int> places) {
        // The same button name is tapped for every step, because the list behind it changes after
        // btnNext.
        for (const int place : places) Drive("tap btnSelect#" + std::to_string(place) + "\ntap btnNext");
    }

    static ModeMixControl& Mixer() { return *ModeMixControl::Instance(); }
    static const std::vector<TypeMixModel>& Saved() { return GameData::Instance()->ListTypeMixModel(); }
    static BodyPart& Part(TypeOption type) { return *Mixer().bodyManager->lsbodyGame.Part(type); }
    static ItemSelect& Card(int place) {
        return *FindActive("ItemSelect#" + std::to_string(place))->Get<ItemSelect>();
    }
    static bool SongPlays() { return ManagerMixMonter::Instance()->audioObjectController->IsPlaying(); }
    static bool MusicPlays() { return AudioManager::Instance()->musicSpeaker()->IsPlaying(); }
};

TEST_F(MixScreenTest, TheSavedMixHoldsTheChoicesAndLooksTheSameAtAnySize) {
    Open(StateGame::Horror);
    const std::size_t before = Saved().size();
    Choose({2});
    Drive("tap btnSelect#1\nwait 1");
    // The eyes' position is read after a second's wait, and the drag is given as an offset, so the
    // expected shift does not depend on where they sit.
    const Vec2 eyes = CenterOf(Mixer().moveEye->GetObject());
    Drag(eyes, eyes + Vec2{30, -20});
    Drive("tap btnNext");
    Choose({0, 3, 0});
    Drive("tap btnSelect#1");
    // The chosen song takes the place of the background music; the two must not sound together.
    EXPECT_TRUE(SongPlays());
    EXPECT_FALSE(MusicPlays());
    for (BodyPart* part : Mixer().bodyManager->lsbodyGame.All())
        EXPECT_EQ(part->model->State().Current(0)->animation->name, "clap_hor");
    Drive("tap btnNext\nuntil btnMixBeat");

    ASSERT_EQ(Saved().size(), before + 1);
    TypeMixModel mix = Saved().back();
    // The saved offset has the opposite sign of the drag: (30, -20) is stored as (-30, 20).
    EXPECT_LT((mix.rectEye - Vec2{-30, 20}).Length(), 0.1f);
    // The places tapped were 2, 1, 0, 3, 0 and 1, so a place is not the id in every list. The
    // mix's own rectEye is used on the right because it was already checked with a tolerance.
    EXPECT_EQ(mix,
              (TypeMixModel{2, 1, 1, 3, 2, 2, StateGame::Horror, eSoundName::SnixBeatHorror, mix.rectEye}));

    LsBody half;
    Spawn([&](Object& object) { half = ui::AddCharacter(object, "half", 0.5f, 12).parts; });
    half.Wear(mix, 12);
    // At a scale of 0.5 the drag of (30, -20) must appear as (15, -10), so the stored offset has
    // to be scaled with the character.
    const Vec2 shift = half.eyea->GetTransform().Position() - half.Head->GetTransform().Position();
    EXPECT_LT((shift - Vec2{15, -10}).Length(), 0.1f);
    EXPECT_EQ(half.HeadPhone->model->GetSkeleton().SkinName(),
              Part(TypeOption::HeadPhone).model->GetSkeleton().SkinName());
}

TEST_F(MixScreenTest, OnlyTheCurrentPartMovesAndItEndsInsideItsBox) {
    Open();
    Choose({1, 1});
    Drive("tap btnSelect#1\ndrag moveMouth btnSetting");
    const MoveModel& mouth = *Mixer().moveMouth;
    // The drag aims far past the box, so the position must be held at its upper limits on both
    // axes.
    EXPECT_EQ(mouth.SavePos(), (Vec2{mouth.maxX, mouth.maxY}));
    EXPECT_EQ(Mixer().moveEye->SavePos(), Vec2{});

    // The step has moved on, so the mouth must ignore this drag and keep its place.
    Drive("tap btnNext\ndrag moveMouth btnHome");
    EXPECT_EQ(mouth.SavePos(), (Vec2{mouth.maxX, mouth.maxY}));
}

TEST_F(MixScreenTest, ResetStartsAfreshAndAsksForANewChoice) {
    Open();
    Choose({3});
    Drive("tap btnSelect#1\ndrag moveEye btnHome\ntap btnNext");
    Choose({1, 1, 1});
    Drive("tap btnSelect#1\ntap btnReset");

    // The reset is made at the song step, the sixth, with every part chosen and the eyes moved, so
    // each trace of a choice has something to clear.
    EXPECT_FALSE(Mixer().btnNext->Interactable());
    for (ItemSelect* item : Mixer().lsItemSpawm)
        EXPECT_EQ(item->btnSelect->GetObject().Get<Image>()->GetSprite(), item->Unselect);
    for (BodyPart* part : Mixer().bodyManager->lsbodyGame.All())
        EXPECT_EQ(part->GetObject().ActiveSelf(), part->type == TypeOption::Head);
    EXPECT_EQ(Mixer().moveEye->SavePos(), Vec2{});
    EXPECT_FALSE(SongPlays());
    EXPECT_TRUE(MusicPlays());

    // The steps must work again from the first one: this card has to count as the head, and the
    // eyes must move once more.
    Choose({0});
    Drive("tap btnSelect#1\ndrag moveEye btnHome");
    EXPECT_EQ(Mixer().typeMixModer.idHead, 0);
    EXPECT_NE(Mixer().moveEye->SavePos(), Vec2{});
}

TEST_F(MixScreenTest, TheDiceFinishesOneMixFromAnyStep) {
    Open(StateGame::Cat);
    const std::size_t before = Saved().size();
    Choose({0, 0, 0});
    Drive("tap btnRanDom\nuntil btnOneMore");
    Mixer().OnClickBtnRandom();  // as a late answer would

    // The repeated call above must not save a second mix.
    ASSERT_EQ(Saved().size(), before + 1);
    const TypeMixModel mix = Saved().back();
    // The headphone id is lowered by 1 so that its range of 2 to 6 fits the 1 to 5 of the others.
    EXPECT_THAT((std::array{mix.idHead, mix.idEye, mix.idMouth, mix.idBody, mix.idHeadPhone - 1, mix.idSong}),
                testing::Each(testing::AllOf(testing::Ge(1), testing::Le(5))));
    EXPECT_NE(mix.songname, eSoundName::None);

    // Another round keeps the theme but starts from a blank mix.
    Drive("tap btnOneMore\nuntil btnNext");
    EXPECT_EQ(Mixer().datamix.stateGame, StateGame::Cat);
    EXPECT_EQ(Mixer().typeMixModer, TypeMixModel());
}

TEST_F(MixScreenTest, MixBeatLeavesAQuizModeBehind) {
    Open();
    // Stands for a quiz mode played earlier; the stage must not open with it still selected.
    PlayMode::gameModeSelect = AnalyticID::GameModeName::guess_voice;
    Drive("tap btnRanDom\ntap btnMixBeat\nwait 1");
    EXPECT_EQ(PlayMode::gameModeSelect, AnalyticID::GameModeName::beat_normal);
}

TEST_F(MixScreenTest, TheStageOpensWithTheNewMixInViewAndTheSavedOrderKept) {
    Open();
    // Five rounds here and one below add six mixes, so the newest lies well along the row and has
    // to be brought into view without changing the order.
    for (int mix = 0; mix < 5; ++mix) Drive("tap btnRanDom\ntap btnOneMore\nuntil btnNext");
    Drive("tap btnRanDom\ntap btnMixBeat\nuntil GameBeatMenu\nwait 0.5");

    const auto& cards = BoppletBeat::GameBeatMenu::Instance()->listSelectBeatItemControl;
    ASSERT_GE(cards.size(), Saved().size());
    for (std::size_t i = 0; i < Saved().size(); ++i) EXPECT_EQ(cards[i]->typeMixModer, Saved()[i]);
    const Object& newest = cards[Saved().size() - 1]->GetObject();
    // An empty answer means that nothing covers the card at its centre.
    EXPECT_EQ(ObstacleAt(CenterOf(newest), newest), "");
}

TEST_F(MixScreenTest, AVideoWithoutARewardUnlocksNothing) {
    Open(StateGame::Nomal, R"({"ads": "no-reward", "adAutoCloseSeconds": 0.5})");
    Drive("wait 1\ntap btnSelect#6\nwait 4");
    EXPECT_TRUE(Card(6).objLock->ActiveSelf());
    EXPECT_EQ(Card(6).txtDay->Text(), "Day 1");
    // A locked card must not count as a choice either, so the step cannot be left.
    EXPECT_FALSE(Mixer().btnNext->Interactable());
}

TEST_F(MixScreenTest, TheRewardsToastLeavesTheStepsInView) {
    Open(StateGame::Nomal, R"({"adAutoCloseSeconds": 0.5})");
    Drive("wait 1\ntap btnSelect#8\nuntil ToastDisplayItemController\nwait 0.5");
    const Rect toast = FindActive("ToastDisplayItemController")->GetTransform().WorldRect();
    for (const Ref<Button>& step : Mixer().lsButtonOption)
        EXPECT_FALSE(toast.Overlaps(step->GetTransform().WorldRect())) << PathOf(step->GetObject());
}

TEST_F(MixScreenTest, AnUnlockEarnedAfterTheScreenHasGoneIsSavedInItsOwnFamily) {
    Open(StateGame::Cat, R"({"adAutoCloseSeconds": 3})");
    Drive("wait 1\ntap btnSelect#8");
    // Theme and scene both change while the 3 s ad runs. The reward must go to the family that was
    // on screen when the card was tapped; reading the theme on its arrival would put head 8 into
    // the normal list.
    GameData::stateSelect = StateGame::Nomal;
    SceneLoadManager::Instance()->LoadSceneHome();
    Drive("wait 6");
    EXPECT_THAT(GameData::Instance()->ListUnlockHeadHorror(), testing::Contains(8));
    EXPECT_THAT(GameData::Instance()->ListUnlockHead(), testing::Not(testing::Contains(8)));
}

TEST_F(MixScreenTest, TheIdleTimerRestartsAtATouchAndStopsAtTheWin) {
    Open();
    Log::SetEnabled(true);
    // Thirty seconds pass in all, but at most 15 without a touch, so nothing is logged yet. Six
    // more make 21 since the tap, and the timer fires once.
    Drive("wait 15\ntap btnSelect\nwait 15");
    EXPECT_EQ(Logged("nativeCollap"), 0);
    Drive("wait 6");
    EXPECT_EQ(Logged("nativeCollap"), 1);
    // The 25 s wait is longer than the 21 s that sufficed above, so a timer still running after
    // the win would show.
    Drive("tap btnRanDom\nwait 25");
    EXPECT_EQ(Logged("nativeCollap"), 1);
}

}  // namespace
