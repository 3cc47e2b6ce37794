/*
 * Drives a spawned TimeManager through posted events and reads the outcome back from Time and the
 * log. Frames have to run between an event and a check wherever the scale recovers over time.
 */
#include "kit/time_manager.h"

#include "engine/routine/time.h"
#include "support/engine_test.h"

namespace {

class TimeManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SpawnWith<TimeManager>();
        RunFrames();
    }
    static void Post(EventID event) { PostEvent(nullptr, event); }
};

TEST_F(TimeManagerTest, SlowMotionRecoversByItselfButNotWhilePaused) {
    const float step = Time::FixedDelta();
    Post(EventID::Slomotion);
    EXPECT_FLOAT_EQ(Time::FixedDelta(), 0.004f);
    RunSeconds(0.8);
    EXPECT_NEAR(Time::Scale(), 0.6, 0.01);

    Post(EventID::PauseGame);
    RunSeconds(5);
    EXPECT_EQ(LogLines().back(), "Timescale : 0");
    Post(EventID::ContinueGame);
    RunSeconds(0.4);
    // The scale climbs 0.5 a second: 0.6 plus 0.4 s gives 0.8, so the five paused seconds added
    // nothing. Another 0.5 s would give 1.05, but it stops at 1.
    EXPECT_NEAR(Time::Scale(), 0.8, 0.01);
    RunSeconds(0.5);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::FixedDelta(), step);
}

TEST_F(TimeManagerTest, TheNextAppIsNotHeldInTheLastOnesPause) {
    Post(EventID::PauseGame);
    Restart();
    SpawnWith<TimeManager>();
    RunFrames();
    Post(EventID::Slomotion);
    RunSeconds(2);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TimeManagerTest, ResetTimeEndsItsOwnPauseButNotAnothersHold) {
    Hold guard = Time::Freeze();
    Post(EventID::PauseGame);
    Post(EventID::ResetTime);
    // Both holds froze time, and the reset drops one of them.
    EXPECT_EQ(Time::Scale(), 0);
    guard.Release();
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
