/*
 * Puts skins, animations, fades and colours of state on test skeletons through two controllers and
 * the MixSkinManager service, and checks the worn sprites, the playing animation and the log.
 * Requests made while a skeleton has no data wait until it gets some, and much of the code is
 * about which of them survive hiding, stopping or the loss of the skeleton. Callbacks write into
 * one shared list, so their order can be checked along with their number.
 */
#include "kit/skeleton/mix_skin_manager.h"
#include "kit/skeleton/spine_animation_controller.h"
#include "kit/skeleton/spine_ui_animation_controller.h"
#include "support/engine_test.h"
#include "support/test_skeleton.h"

using testing::ElementsAre;

namespace {

class SkeletonControlTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        control = SpawnWith<SpineUIAnimationController>([&](auto& made) {
            view = made.spineSkeleton = made.GetObject().template Add<SkeletonGraphic>(TestSkeleton());
        });
        service = SpawnWith<MixSkinManager>();
    }

    // Lists the sprites in the order of the skeleton's pieces, which the ElementsAre checks depend
    // on.
    static std::vector<std::string> Worn(SkeletonView& skeleton) {
        std::vector<std::string> sprites;
        for (const SkeletonPiece& piece : skeleton.GetSkeleton().Pieces())
            sprites.push_back(piece.sprite->Name());
        return sprites;
    }
    bool Plays(const std::string& name) { return MixSkinManager::IsCurrentAnimation(*view, name); }
    Callback<> Note(std::string text) {
        return [this, text] { notes.push_back(text); };
    }

    Ref<SkeletonGraphic> view;
    Ref<SpineUIAnimationController> control;
    Ref<MixSkinManager> service;
    std::vector<std::string> notes;
};

TEST_F(SkeletonControlTest, SkinsCombineAndOnlyTheUIControllerIsSilentAboutMissingOnes) {
    // There is no skin "x": it is passed over in silence, yet the combined skin takes its name,
    // the first in the list.
    control->SetSkin({"x", "a", "b"});
    EXPECT_THAT(Worn(*view), ElementsAre("ui/hand", "ui/badge"));
    EXPECT_EQ(view->GetSkeleton().SkinName(), "x");
    EXPECT_EQ(Logged("Name skin"), 0);

    // With the order turned round, "ui/circle" replaces "ui/hand": where two skins fill the same
    // place, the later one wins.
    service->SetSkinSkeleton(view, {"b", "y", "a"});
    EXPECT_THAT(Worn(*view), ElementsAre("ui/circle", "ui/badge"));
    EXPECT_EQ(Logged("Name skin y is null"), 1);

    control->ChangeSkeletonDataAsset(TestSkeleton("other"), {"z", "b"});
    EXPECT_THAT(Worn(*view), ElementsAre("ui/hand"));
    EXPECT_EQ(Logged("Name skin z is null"), 1);
}

TEST_F(SkeletonControlTest, TheLastNameIsSkippedUntilItIsForgotten) {
    control->SetAnimation("idle", false, 1, Note("end"), Note("start"));
    // The name is the same as the last, so the request is dropped together with its callback, and
    // "skipped" does not appear in the notes.
    control->SetAnimation("idle", false, 1, Note("skipped"));
    RunSeconds(1);
    // This call does replay the same name. Its callback starts "wave" when the pass ends, and the
    // first request's callbacks are not called again.
    control->SetAnimationLoopSame("idle", false, 1, [&] { control->SetAnimation("wave", true); });
    RunSeconds(1);
    EXPECT_THAT(notes, ElementsAre("start", "end"));
    EXPECT_TRUE(Plays("wave"));

    // Clearing a track by its number empties it but keeps the last name, so asking for "wave"
    // again does nothing. ClearTrack without a number forgets the name too.
    control->ClearTrack(0);
    control->SetAnimation("wave", true);
    EXPECT_FALSE(Plays("wave"));
    control->ClearTrack();
    control->SetAnimation("wave", true);
    // The skeleton has neither "quiet" nor "loud". Both requests leave "wave" playing, but only
    // SetAnimationLoopSame logs the missing name.
    control->SetAnimation("quiet", true);
    control->SetAnimationLoopSame("loud", true);
    EXPECT_TRUE(Plays("wave"));
    EXPECT_THAT(LogLines(), ElementsAre("loud is null"));
}

TEST_F(SkeletonControlTest, RequestsWaitInOrderAndGoWhenTheObjectIsSwitchedOff) {
    view->SetDataAsset(nullptr);
    // Without data the request has to wait, and switching the object off drops it, so its start
    // callback is not called. The name is kept even so, as CurrentAnimationState shows.
    control->SetAnimation("blush", true, 1, nullptr, Note("dropped"));
    control->GetObject().SetActive(false);
    control->SetSkin({"a"});
    control->GetObject().SetActive(true);
    EXPECT_EQ(control->CurrentAnimationState(), "blush");

    // Both wait for the new data and are then carried out in order, so the later one, "wave", is
    // left playing.
    control->SetAnimation("idle", true);
    control->SetAnimation("wave", true);
    RunFrames(5);
    control->ChangeSkeletonDataAsset(TestSkeleton(), {"b"});
    RunFrames(2);
    EXPECT_TRUE(Plays("wave"));
    EXPECT_THAT(Worn(*view), ElementsAre("ui/hand"));
    EXPECT_THAT(notes, testing::IsEmpty());
}

TEST_F(SkeletonControlTest, LoopCountsAndFadesCallBackOnTime) {
    control->SetAnimationWithLoopCount("idle", 3, 1, Note("pass"), Note("start"));
    RunSeconds(1.4);
    EXPECT_THAT(notes, ElementsAre("start"));
    RunSeconds(0.7);
    EXPECT_THAT(notes, ElementsAre("start", "pass", "pass"));

    // Ends the counted loop, so that a late "pass" cannot get into the notes of the fade.
    control->ClearTrack();
    notes.clear();
    // The opacity is 1 already, so there is nothing to fade and the callback is not called.
    control->SetFadeOpacity(1, 2, Note("already there"));
    control->SetFadeOpacity(0, 2, Note("faded"));
    RunSeconds(1.4);
    EXPECT_GT(control->Opacity(), 0.05f);
    RunSeconds(0.2);
    EXPECT_EQ(control->Opacity(), 0);
    EXPECT_THAT(notes, ElementsAre("faded"));
}

TEST_F(SkeletonControlTest, TheServicesRequestsOutliveHidingButNotStoppingOrTheSkeleton) {
    view->SetDataAsset(nullptr);
    service->SetOpacity(view, 0.5f);
    // Drops the opacity request that is waiting, which is why the opacity is still 1 at the end.
    // The time scale is asked for after this and survives the hiding.
    service->StopRoutines();
    service->SetTimeScaleMain(view, 3);
    view->GetObject().SetActive(false);
    service->SetAnimation(view, "wave", true);
    service->SetSkinSkeleton(view, {"b"});
    // Dies while a request for it is waiting; the requests for the other skeleton must still be
    // carried out.
    auto& doomed = SpawnWith<SkeletonGraphic>();
    service->SetOpacity(&doomed, 0);
    doomed.GetObject().Destroy();
    RunFrames();

    view->SetDataAsset(TestSkeleton());
    RunFrames(2);
    EXPECT_EQ(control->Opacity(), 1);
    EXPECT_EQ(view->timeScale, 3);
    EXPECT_FALSE(Plays("wave"));
    EXPECT_THAT(Worn(*view), ElementsAre("ui/hand"));
}

TEST_F(SkeletonControlTest, ClearingResetsAWorldSkeletonsPoseButNotAUIOnes) {
    auto& world = Spawn().Add<WorldSkeleton>(TestSkeleton());
    // "wave" turns bone 1 to 90. After clearing, the UI skeleton keeps that pose, while the world
    // one goes back to 0.
    for (const auto& [skeleton, rotation] : {std::pair<SkeletonView*, float>(view, 90), {&world, 0}}) {
        service->SetAnimation(skeleton, "wave", true);
        RunFrames(5);
        service->ClearAllTrack(skeleton);
        RunFrames(5);
        EXPECT_EQ(skeleton->GetSkeleton().Pose().bones[1].rotation, rotation);
    }
}

TEST_F(SkeletonControlTest, TheWorldControllerFindsItsPartsOrSaysWhichAreMissing) {
    auto& bare = SpawnWith<SpineAnimationController>();
    auto& whole = SpawnWith<SpineAnimationController>([](auto& made) {
        // The parts are added but not assigned, so the controller has to find them on its own
        // object.
        made.GetObject().template Add<WorldSkeleton>(TestSkeleton());
        made.GetObject().template Add<MeshRenderer>();
    });
    whole.SetSkin({"a"});
    RunFrames(2);
    whole.SetOrderLayer(7);
    EXPECT_EQ(whole.meshSkeleton->sortingOrder, 7);
    EXPECT_EQ(Worn(*whole.spineSkeleton).size(), 2u);

    // Without a ghost trail the getter gives 0 and logs the lack, which is the last line expected
    // below.
    EXPECT_EQ(bare.GhostSpawnMaximum(), 0);
    EXPECT_THAT(LogLines(),
                ElementsAre("WorldSkeleton is null", "WorldSkeleton is null", "GhostTrail is null"));
}

}  // namespace
