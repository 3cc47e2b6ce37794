/*
 * Checks easing shapes and the tweens built on them by letting frames run and reading the target's
 * transform at chosen moments. A tween belongs to its target, and a completion callback to the
 * owner it is given, so the later tests destroy, pause or kill one and watch the others carry on.
 * Linear easing is used where a value part of the way is worked out by hand.
 */
#include "engine/routine/time.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace {

class TweenTest : public EngineTest {
protected:
    Transform& NewTarget() { return Spawn().GetTransform(); }
};

TEST(EaseTest, EasesAndCurvesHaveTheirShapes) {
    const std::pair<Ease, float> atAQuarter[] = {{Ease::Linear, 0.25f},      {Ease::InQuad, 0.0625f},
                                                 {Ease::OutQuad, 0.4375f},   {Ease::InOutQuad, 0.125f},
                                                 {Ease::InOutSine, 0.1464f}, {Ease::InBack, -0.0641f},
                                                 {Ease::OutBack, 0.8174f},   {Ease::InOutBack, -0.0997f}};
    for (const auto& [ease, value] : atAQuarter) {
        EXPECT_NEAR(Eased(ease, 0.25f), value, 1e-3) << static_cast<int>(ease);
        EXPECT_NEAR(Eased(ease, 0.9999f), 1, 1e-3) << static_cast<int>(ease);
    }
    // The keys give time, value and slope of t squared at 0 and 2, which the curve between them
    // follows: 0.25 at 0.5. Past the last key its value holds.
    const Curve square{{{0, 0, 0}, {2, 4, 4}}};
    EXPECT_NEAR(square.Evaluate(0.5f), 0.25f, 1e-5);
    EXPECT_EQ(square.Evaluate(3), 4);
}

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndGoesBySpeed) {
    Transform& target = NewTarget();
    int completed = 0;
    Tweens::MoveAnchoredY(target, -1000, 4000)
        .BySpeed()
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .OnComplete(target, [&] { ++completed; });
    RunSeconds(0.25);
    // Moved during the delay, so the tween must read its start only when the delay ends. From 1000
    // to -1000 at 4000 a second takes 0.5 s, and 0.25 s after the delay y is 0. The x of 7 is left
    // alone.
    target.SetAnchoredPosition({7, 1000});
    RunSeconds(0.5);
    EXPECT_NEAR(target.AnchoredPosition().y, 0, 1);
    RunSeconds(1);
    EXPECT_EQ(target.AnchoredPosition(), (Vec2{7, -1000}));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, YoyoShakeAndJumpEndWhereTheyShould) {
    Transform& target = NewTarget();
    Transform& jumper = NewTarget();
    const Vec2 start = jumper.Position();
    Tweens::Scale(target, 1.5f, 0.5f).SetLoops(2, LoopType::Yoyo);
    Tweens::Shake(target, 1, {40, 0});
    Tweens::Jump(jumper, start + Vec2{100, 0}, 30, 1).SetEase(Ease::Linear);
    RunSeconds(0.5);
    EXPECT_NEAR(target.Scale().x, 1.5f, 1e-3);
    EXPECT_NE(target.AnchoredPosition().x, 0);
    EXPECT_EQ(target.AnchoredPosition().y, 0);
    // Half way along the jump is its highest point: half of 100 across and the full 30 up.
    EXPECT_LT((jumper.Position() - start - Vec2{50, 30}).Length(), 0.01f);
    RunSeconds(0.5);
    EXPECT_EQ(target.Scale(), (Vec2{1, 1}));
    EXPECT_EQ(target.AnchoredPosition(), Vec2{});
}

TEST_F(TweenTest, ALoopingSequenceOfPathsSwingsOverTheTop) {
    Transform& hand = NewTarget();
    const Vec2 left{100, 100}, top{300, 250}, right{500, 100};
    hand.SetPosition(left);
    Tween::Sequence(hand, {Tweens::Path(hand, {left, top, right}, 1).SetEase(Ease::InOutQuad),
                           Tweens::Path(hand, {right, top, left}, 1).SetEase(Ease::InOutQuad)})
        .SetLoops(Tween::kForever);
    // Half a second into a one-second path the ease is at one half, and as both legs are equally
    // long that is the top. Seven samples cover 3.5 s, so the two-second sequence must start over
    // without a jump.
    for (const Vec2 expected : {top, right, top, left, top, right, top}) {
        RunSeconds(0.5);
        EXPECT_LT((hand.Position() - expected).Length(), 1);
    }
}

TEST_F(TweenTest, FreezingPausingAndKillingReachOnlyWhomTheyShould) {
    Transform &plain = NewTarget(), &unscaled = NewTarget(), &paused = NewTarget();
    const Tween plainTween = Tweens::Rotate(plain, 60, 1).SetEase(Ease::Linear);
    // Runs on while time is frozen and is passed over by KillAll, but killing by its target still
    // ends it.
    const Tween spared = Tweens::Rotate(unscaled, 60, 1).SetEase(Ease::Linear).Unscaled().SurviveKillAll();
    Tweens::Rotate(paused, 60, 1).SetEase(Ease::Linear).OnComplete(paused, [] { FAIL(); });

    Hold frozen = Time::Freeze();
    RunFrames(10);
    frozen.Release();
    Tweens::Pause(paused);
    RunFrames(10);
    Tweens::Resume(paused);
    RunFrames(5);
    Tweens::KillAll();
    EXPECT_FALSE(plainTween.IsActive());
    RunFrames(5);
    Tweens::Kill(unscaled);
    RunSeconds(2);

    // One degree a frame. The plain tween turns for 10 + 5 frames, the paused one for the 5 after
    // Resume, and the unscaled one for 10 + 10 + 5 + 5.
    EXPECT_NEAR(plain.Rotation(), 15, 0.01);
    EXPECT_NEAR(paused.Rotation(), 5, 0.01);
    EXPECT_NEAR(unscaled.Rotation(), 30, 0.01);
    EXPECT_FALSE(spared.IsActive());
}

TEST_F(TweenTest, NothingRunsAfterItsOwnerAndCallbacksMayDoAnything) {
    Transform &doomed = NewTarget(), &target = NewTarget();
    // The first tween ends with its target, though its callback's owner lives. The second runs on,
    // but its callback's owner is gone, so the callback is skipped.
    Tweens::Move(doomed, {}, 0.2f).OnComplete(target, [] { FAIL(); });
    Tweens::Move(target, {}, 0.2f).OnComplete(doomed, [] { FAIL(); });
    Tweens::Scale(target, 2, 0.3f).OnComplete(target, [&] {
        Tweens::KillAll();
        // Adds many tweens while the tweens are being updated, after killing all the others, the
        // one that calls this included. These are newer than the KillAll, so they still turn the
        // target to 90 although the callback then throws.
        for (int i = 0; i < 100; ++i) Tweens::Rotate(target, 90, 0.1f);
        throw std::runtime_error("in a callback");
    });
    doomed.GetObject().Destroy();
    expectedExceptions = 1;
    RunSeconds(1);
    EXPECT_EQ(target.Rotation(), 90);
}

}  // namespace
