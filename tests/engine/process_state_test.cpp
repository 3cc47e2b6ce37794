/*
 * Changes static state of Log, Device, Input and Calendar, calls Restart and checks that the new
 * engine does not inherit it. Each test leaves something pending or switched first, so a reset
 * left out of the start would show.
 */
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/log.h"
#include "engine/platform/url.h"
#include "engine/routine/calendar.h"
#include "support/engine_test.h"

namespace {

using ProcessStateTest = EngineTest;

// What one app switched for the whole process, the next app start finds as a phone starts.
TEST_F(ProcessStateTest, ANewEngineStartsWithTheLogOnAndTheDeviceAsAPhoneStarts) {
    Log::SetEnabled(false);
    Device::SetNetworkReachable(false);
    Device::SetTargetFrameRate(30);
    Restart();
    Log::Info("heard");
    EXPECT_EQ(Logged("heard"), 1);
    EXPECT_TRUE(Device::NetworkReachable());
    EXPECT_EQ(Device::TargetFrameRate(), 60);
}

TEST_F(ProcessStateTest, NeitherTheLastAppsTouchesNorItsPagesNorItsDateReachTheNext) {
    Calendar::SetNow(*DateTime::Parse("1999-12-31"));
    // No frame runs before Restart, so the key press is still pending then.
    Input::Back();
    OpenUrl("https://a.example");
    // Without a date in the options the calendar of the next engine follows the real clock.
    options.now.reset();
    Restart();
    RunFrames();
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_THAT(OpenedUrls(), testing::IsEmpty());
    EXPECT_GT(Calendar::Now(), *DateTime::Parse("2020-01-01"));
}

TEST_F(ProcessStateTest, InfoHeldBackForTheLastEnginesSwitchIsNotTheNextOnes) {
    Log::DeferInfo();
    Log::Info("held");
    Restart();
    Log::Info("direct");
    EXPECT_EQ(Logged("held"), 0);
    EXPECT_EQ(Logged("direct"), 1);
}

}  // namespace
