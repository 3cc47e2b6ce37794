/*
 * Checks that deferred info lines wait for Log::SetEnabled, which writes them out when true and
 * drops them when false.
 */
#include "engine/platform/log.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

using LogTest = EngineTest;

TEST_F(LogTest, DeferredInfoFollowsTheSwitchWhileWarningsNeverWait) {
    Log::DeferInfo();
    Log::Info("kept");
    Log::Warning("urgent");
    Log::SetEnabled(true);
    Log::DeferInfo();
    Log::Info("dropped");
    Log::SetEnabled(false);
    Log::SetEnabled(true);
    Log::Info("direct");
    EXPECT_THAT(LogLines(), ElementsAre("urgent", "kept", "direct"));
}

TEST_F(LogTest, ASwitchThatNeverComesDoesNotHoardLines) {
    Log::DeferInfo();
    // All 5000 come out although SetEnabled is not called, so the holding back has a limit.
    for (int i = 0; i < 5000; ++i) Log::Info("line");
    EXPECT_EQ(Logged("line"), 5000);
}

}  // namespace
