/*
 * Plays the animations of a small test skeleton and checks the pose, the events and the vertices
 * that come of them. The fixture spawns a SkeletonGraphic before each test; tests set animations
 * on its state, run frames, and then read the pieces or the notes left by callbacks. The last test
 * drops that view and draws a WorldSkeleton instead, to check its renderer, masks and ghosts.
 */
#include "engine/render/draw_list.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/skeleton/world_skeleton.h"
#include "engine/ui/mask.h"
#include "engine/ui/view.h"
#include "support/engine_test.h"
#include "support/test_skeleton.h"

using testing::ElementsAre;

namespace {

class SkeletonTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        view = Spawn().Add<SkeletonGraphic>(TestSkeleton(), "a");
    }

    SkeletonPiece Piece(int index) { return view->GetSkeleton().Pieces()[index]; }
    // Takes piece 0 for the hand, which holds only while the hand is the first piece drawn.
    float HandDistanceFrom(Vec2 point) { return (Piece(0).place.origin - point).Length(); }
    Callback<> Note(std::string text) {
        return [this, text] { notes.push_back(text); };
    }

    // Gathers the vertices of whatever views are alive, so a test that counts them must first
    // remove views it does not mean.
    static std::vector<DrawList::Vertex> Drawn() {
        DrawList list;
        View::Draw(list);
        return list.Vertices();
    }

    Ref<SkeletonGraphic> view;
    std::vector<std::string> notes;
};

TEST_F(SkeletonTest, KeysPoseBonesAndSlotsAndHigherTracksGoOverThem) {
    EXPECT_LT(HandDistanceFrom({50, 100}), 0.01f);
    view->State().SetAnimation(0, "wave", false);
    view->State().SetAnimation(1, "blush", true);

    RunSeconds(0.25);
    // The wave carries the hand 60 to the right in a second: 15 at 0.25 s and 36 at 0.6 s. It does
    // not loop, so later the pose of its end stays.
    EXPECT_LT(HandDistanceFrom({15, 150}), 0.01f);
    EXPECT_EQ(Piece(0).sprite->Name(), "ui/circle");
    EXPECT_NEAR(Piece(1).color.g, 0.75f, 1e-3);
    RunSeconds(0.35);
    EXPECT_LT(HandDistanceFrom({36, 300}), 0.01f);
    EXPECT_EQ(Piece(0).sprite->Name(), "ui/glow");

    RunSeconds(1);
    // Asserted rather than expected, since Piece does not check its index.
    ASSERT_EQ(view->GetSkeleton().Pieces().size(), 1u);
    EXPECT_EQ(Piece(0).place.origin, (Vec2{60, 0}));
}

TEST_F(SkeletonTest, ANewAnimationBlendsInFromThePoseShown) {
    view->State().SetAnimation(0, "wave", true);
    RunSeconds(0.25);
    view->State().SetAnimation(0, "idle", true)->mixDuration = 0.2f;
    RunSeconds(0.1);
    // 0.1 s is half of the 0.2 s mix, so the bone stands half way between the two animations.
    // After another 0.2 s the mix is over and only idle shows.
    EXPECT_NEAR(view->GetSkeleton().Pose().bones[1].rotation, 45, 0.1);
    RunSeconds(0.2);
    EXPECT_LT(HandDistanceFrom({50, 100}), 0.01f);
}

TEST_F(SkeletonTest, EventsComeInOrderAcrossPassesAndTheQueue) {
    AnimationState& state = view->State();
    state.onEvent.Add(*view, [&](const auto&, const auto& event) { notes.push_back(event.name); });
    TrackEntry* wave = state.SetAnimation(0, "wave", true);
    wave->onStart = Note("start");
    wave->onComplete = Note("pass");
    view->timeScale = 100;
    RunFrames();
    // One frame at a hundredfold speed is about 1.67 s of animation: a whole pass and part of the
    // next. The events of both passes must come in order from a single update.
    EXPECT_THAT(notes, ElementsAre("start", "begin", "clap", "pass", "begin", "clap"));

    notes.clear();
    view->timeScale = 1;
    state.AddAnimation(0, "idle", false)->onComplete = Note("idled");
    RunSeconds(3);
    // The queued idle waits for the running pass to end. The wave's next "begin" still falls on
    // that moment, but its "clap" does not come any more.
    EXPECT_THAT(notes, ElementsAre("pass", "begin", "idled"));

    // By now it sleeps.
    state.AddAnimation(0, "idle", false)->onComplete = Note("again");
    RunSeconds(1);
    EXPECT_EQ(notes.back(), "again");
}

TEST_F(SkeletonTest, ACallbackMaySwapTheDataUnderTheUpdate) {
    view->State().SetAnimation(1, "wave", true)->onComplete = Note("dropped");
    view->State().SetAnimation(0, "wave", true)->onComplete = [&] {
        // Replaces the data and tracks while the state is still updating them. Track 1 would
        // complete on the same frame, but its entry is gone, so "dropped" is never noted. The line
        // that notes "swapped" still needs this closure alive.
        view->SetDataAsset(TestSkeleton("other"), "b");
        view->State().SetAnimation(0, "idle", false)->onComplete = Note("idled");
        notes.push_back("swapped");
    };
    RunSeconds(3);
    EXPECT_THAT(notes, ElementsAre("swapped", "idled"));
    EXPECT_EQ(Piece(0).sprite->Name(), "ui/hand");
}

TEST_F(SkeletonTest, OffScreenItKeepsTimeWithoutPosing) {
    view->GetTransform().SetAnchoredPosition({9000, 0});
    view->State().SetAnimation(0, "wave", true);
    RunFrames(14);
    EXPECT_LT(HandDistanceFrom({50, 100}), 0.01f);
    view->GetTransform().SetAnchoredPosition({});
    RunFrames();
    // 14 frames unseen and one seen make 15, or 0.25 s, so the hand is where the wave has it at
    // that time. Had time stood still off screen, it would be near its start.
    EXPECT_LT(HandDistanceFrom({15, 150}), 0.01f);
}

TEST_F(SkeletonTest, AWorldSkeletonObeysItsRendererMasksAndGhostTrail) {
    view->GetObject().Destroy();
    Object& window = Spawn();
    window.Add<Mask>();
    window.GetTransform().SetSize({20, 20});
    Object& figure = window.AddChild("Figure");
    auto& skeleton = figure.Add<WorldSkeleton>(TestSkeleton(), "a");
    RunFrames();
    EXPECT_TRUE(Drawn().empty());

    figure.Add<MeshRenderer>();
    const std::size_t whole = Drawn().size();
    // Two pieces with four corners. With no mask interaction chosen the figure is drawn whole,
    // although it is a child of the mask and larger than it.
    EXPECT_EQ(whole, 8u);
    const Rect mask = window.GetTransform().WorldRect();
    const auto within = [&](float margin) {
        const Rect box{mask.min - Vec2{margin, margin}, mask.max + Vec2{margin, margin}};
        return testing::Truly(
            [box](const DrawList::Vertex& vertex) { return box.Contains(vertex.position); });
    };
    skeleton.maskInteraction = MaskInteraction::VisibleInsideMask;
    EXPECT_THAT(Drawn(), testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(within(0.1f))));
    skeleton.maskInteraction = MaskInteraction::VisibleOutsideMask;
    // The part outside is cut along the mask's edge, so some vertices lie on that edge and others
    // beyond it.
    EXPECT_THAT(Drawn(),
                testing::AllOf(testing::Contains(within(0.1f)), testing::Contains(Not(within(0.1f)))));

    skeleton.maskInteraction = MaskInteraction::None;
    auto& trail = figure.Add<GhostTrail>();
    trail.maximumGhosts = 3;
    RunSeconds(1);
    // The figure and its three ghosts. Once spawning stops, the ghosts fade out within the second
    // and only the figure is left.
    EXPECT_EQ(Drawn().size(), whole * 4);
    trail.spawning = false;
    RunSeconds(1);
    EXPECT_EQ(Drawn().size(), whole);
}

}  // namespace
