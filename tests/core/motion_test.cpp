/*
 * Tests the 2D geometry helpers, the movement routines built on them, the searches through a
 * hierarchy and the list helpers. The movement tests hand a routine to MotionTest::Play, which
 * runs it on a spawned component and reports how long it took and the highest value of some
 * measure. Expected times and peaks follow from plain mechanics with a gravity of 9.81. One body
 * serves a whole test, so each move begins where the last one left it.
 */
#include <set>

#include "core/animation_2d_ults.h"
#include "core/list_extensions.h"
#include "core/math_2d_ults.h"
#include "core/tranform_extensions.h"
#include "engine/routine/time.h"
#include "support/engine_test.h"

using namespace Orvex::Assistants::ExtensionMethods::Animation2DUlts;
using namespace Orvex::ExtensionMethods;
using testing::ElementsAre;

namespace {

MATCHER_P2(IsNear, x, y, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ")";
    // Takes numbers of any type and casts them, so that a double such as 4 / 3. may be given
    // without a narrowing error.
    return (arg - Vec2{static_cast<float>(x), static_cast<float>(y)}).Length() < 1e-3f;
}

TEST(Math2DTest, Facing) {
    using namespace Math2DUlts;
    // The angle is the one that turns the up axis towards the vector, so right is -90 and down is
    // -180, not 180. With EDirection::X the right axis is turned instead.
    EXPECT_NEAR(LookEuler({1, 0}), -90, 1e-3);
    EXPECT_NEAR(LookEuler({-3, 0}), 90, 1e-3);
    EXPECT_NEAR(LookEuler({0, -1}), -180, 1e-3);
    EXPECT_NEAR(LookEuler({0, 1}, EDirection::X), 90, 1e-3);
    EXPECT_EQ(LookEuler({}), 0);
    EXPECT_NEAR(RotateTowards(10, {1, 0}, 30), -20, 1e-3);
    // The target of -90 is the same direction as 270, which is 10 away from 260. That is less than
    // the step of 30, so it stops there, without unwinding to -90.
    EXPECT_NEAR(RotateTowards(260, {1, 0}, 30), 270, 1e-3);
    EXPECT_THAT(AddAngle({2, 0}, 90), IsNear(0, 2));
}

TEST(Math2DTest, Points) {
    using namespace Math2DUlts;
    const Vec2 points[] = {{0, 0}, {2, 0}, {2, 2}};
    EXPECT_THAT(GetCenter(points), IsNear(4 / 3., 2 / 3.));
    // All three points lie at a distance of sqrt(2) from (1, 1).
    EXPECT_THAT(MinDistance({1, 1}, points), IsNear(0, 0)) << "the first of equals";
    EXPECT_THAT(MaxDistance({1, 1}, points), IsNear(0, 0));
    // A closing side from (2, 2) to (0, 0) would have its middle at (1, 1), just 0.1 away, and
    // would win.
    EXPECT_THAT(MinDistanceMidPointOfPolygon({0.9f, 1}, points), IsNear(1, 0)) << "the line does not close";
    EXPECT_THAT(MaxDistanceMidPointOfPolygon({0.9f, 1}, points), IsNear(2, 1));
    // Circles of radius sqrt(2) around (0, 0) and (2, 0) cross at (1, 1) and (1, -1), and the
    // second is nearer to (0, -9). With a radius of 0.5 no two circles meet, as the points are at
    // least 2 apart.
    EXPECT_THAT(MinCircleCut({0, -9}, std::sqrt(2.f), points), IsNear(1, -1));
    EXPECT_THROW(MinCircleCut({}, 0.5f, points), std::invalid_argument);

    for (int round = 0; round < 50; ++round) {
        const Vec2 offset = GetRandomPositionCircle({5, 5}, 90, 180, 2, 3) - Vec2{5, 5};
        EXPECT_TRUE(offset.x <= 0 && offset.y >= 0 && offset.Length() >= 2 && offset.Length() <= 3);
    }
}

class MotionTest : public EngineTest {
protected:
    struct Runner : Component {};

    void SetUp() override {
        EngineTest::SetUp();
        runner = SpawnWith<Runner>();
        body = runner->GetTransform();
        RunFrames();
    }
    // The seconds that it takes to call `done`, with `peak` following the highest value of `measure`.
    double Play(
        Routine routine, const std::function<float()>& measure = [] { return 0.f; }) {
        const double start = Time::Now();
        // Cleared before the start, because a routine may call done before any frame has passed,
        // which gives a time of 0.
        ended = false;
        peak = 0;
        runner->StartRoutine(std::move(routine));
        // The comma first updates the peak and then yields the flag, so the measure is taken at
        // each check. A routine that does not call done within 5 seconds gives -1.
        const bool finished = RunUntil([&] { return peak = std::max(peak, measure()), ended; }, 5);
        return finished ? Time::Now() - start : -1;
    }

    Ref<Runner> runner;
    Ref<Transform> body;
    bool ended = false;
    float peak = 0;
    Callback<> done = [this] { ended = true; };
};

TEST_F(MotionTest, JumpsTakeTheirTimeAndLandExactly) {
    using namespace Math2DUlts;
    const auto height = [&] { return body->Position().y; };
    // Rising 4.905 takes sqrt(2 * 4.905 / 9.81) = 1 second, and falling takes another.
    EXPECT_NEAR(GetTimeOfJump({}, {}, 4.905f), 2, 1e-4);
    EXPECT_THAT(GetJumpInfoByTime({}, {-3, 0}, 1), IsNear(-3, 4.905));

    EXPECT_NEAR(Play(JumpToHeight(body, {}, {3, 0}, 4.905f, 1, done), height), 2, 0.03);
    EXPECT_NEAR(peak, 4.905, 0.1);
    EXPECT_THAT(body->Position(), IsNear(3, 0));
    // On level ground at 45 degrees the time is sqrt(2 * 4.905 / 9.81) = 1 second.
    EXPECT_NEAR(Play(JumpToAngle(body, {}, {4.905f, 0}, 45, 1, done)), 1, 0.03);
    // Here the 4 is the speed along the ground: 6 / 4 = 1.5 seconds.
    EXPECT_NEAR(Play(JumpTo(body, {6, 0}, {}, 4, 1, done)), 1.5, 0.03);

    EXPECT_EQ(Play(JumpToAngle(body, {}, {1, 5}, 45, 1, done)), 0) << "too steep: it lands at once";
    EXPECT_EQ(Play(JumpToHeight(body, {}, {9, 5}, 1, 1, done)), -1) << "above the peak: nothing happens";
    EXPECT_THAT(body->Position(), IsNear(1, 5));

    // Shrink is not given done, so this plays for the full 5 seconds. Setting off downwards at
    // 4.905, the body sinks by 4.905² / (2 * 9.81) = 1.23 and comes back.
    Play(Shrink(body, -4.905f), [&] { return 5 - height(); });
    EXPECT_NEAR(peak, 1.23, 0.06);
    EXPECT_THAT(body->Position(), IsNear(1, 5));
}

TEST_F(MotionTest, ElasticPeaksOnceAtHalfTime) {
    std::vector<double> maxima;
    const double start = Time::Now();
    Play(Elastic(body, 1, {2, 2}, 1.2f, done, {}, [&] { maxima.push_back(Time::Now() - start); }),
         [&] { return body->Scale().x; });
    EXPECT_NEAR(peak, 2.4, 0.02);
    EXPECT_THAT(maxima, ElementsAre(testing::DoubleNear(0.5, 0.03)));
    EXPECT_EQ(body->Scale().x, 2);
}

TEST_F(MotionTest, AcceleratedMovesArriveWithoutALeap) {
    // The largest step of a frame shows both the end speed and any leap to the end value.
    const auto stepOf = [](std::function<float()> value) {
        // The change since the last frame times 60 frames a second is a speed. The first value is
        // taken when the measure is made, before the routine starts, so a leap in the first frame
        // counts too.
        return [value, last = value()]() mutable {
            return std::abs(value() - std::exchange(last, value())) * 60;
        };
    };
    const auto x = [&] { return body->Position().x; };
    // Covering 100 in 2 seconds from rest means a mean speed of 50 and so an end speed of 100.
    EXPECT_NEAR(Play(MoveFastTime(body, 0, 2, {100, 0}, done), stepOf(x)), 2, 0.03);
    EXPECT_NEAR(peak, 100, 2);
    EXPECT_NEAR(Play(MoveFast(body, 50, 50, {}, done), stepOf(x)), 2, 0.03);
    // It sets off at -100 along x and must average 100, so it arrives at 2 * 100 + 100 = 300.
    EXPECT_NEAR(Play(Pull(body, {}, {100, 0}, {-100, 80}, 1, done), stepOf(x)), 1, 0.03);
    EXPECT_NEAR(peak, 300, 10);
    EXPECT_THAT(body->Position(), IsNear(100, 0));
    Play(RotateFastTime(body, 720, 1, 720, done), stepOf([&] { return body->Rotation(); }));
    EXPECT_NEAR(peak, 720, 1);
    EXPECT_EQ(Play(MoveFastTime(body, 0, 0, {7, 7}, done)), 0);
}

TEST_F(MotionTest, HierarchySearches) {
    using namespace TranformExtensions;
    Object& root = Spawn();
    Object& tree = root.AddChild("Tree");
    Object& deep = tree.AddChild("Leaf");
    Object& hidden = tree.AddChild("Leaf 2");
    Object& lower = tree.AddChild("leaf 3");
    Object& shallow = root.AddChild("Leaf");
    deep.AddChild("Leaf vein");
    hidden.SetActive(false);

    const Transform& top = root.GetTransform();
    // The search goes down before it goes across, so the deeper Leaf is met before root's own.
    // Case is ignored, but the whole name must match.
    EXPECT_EQ(FindDeepChild(top, "LEAF"), &deep.GetTransform());
    EXPECT_EQ(FindDeepChild(top, "lea"), nullptr);
    // Leaf vein is missing because the search does not go on below a match.
    EXPECT_THAT(FindDeepChildsWithStartName(top, "lea"), ElementsAre(&deep, &hidden, &lower, &shallow));
    // Stops at the siblings of the first match, so the shallow Leaf is left out, and so is leaf 3,
    // as case counts here. The flag lets inactive objects in.
    EXPECT_THAT(FindChildsSameDeep(top, "Leaf", true), ElementsAre(&deep, &hidden));
    EXPECT_THAT(FindChildsSameDeep(top, "Leaf", false), ElementsAre(&deep));
    EXPECT_EQ(GetChildCount(tree.GetTransform(), false), 2);
    deep.Add<Runner>();
    // The Runner sits on a grandchild of root, which this search does not reach.
    EXPECT_THAT(GetComponentsInChildrenFD<Runner>(top), ElementsAre());
}

TEST(ListExtensionsTest, MovesShufflesAndDraws) {
    using namespace IListExtensions;
    std::vector list{1, 2, 3};
    Move(list, 0, 2);
    EXPECT_THAT(list, ElementsAre(2, 3, 1));
    EXPECT_THROW(Move(list, 0, 3), std::out_of_range);

    std::set<std::vector<int>> orders;
    for (int round = 0; round < 200; ++round) {
        list = {1, 2, 3};
        Shuffle(list);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6u);
    // The product is 6 in whatever order the items come, provided that each is drawn once. That
    // leaves the list empty for the throw below.
    EXPECT_EQ(RemoveRandom(list) * RemoveRandom(list) * RemoveRandom(list), 6);
    EXPECT_THROW(RandomItem(list), std::out_of_range);
}

}  // namespace
