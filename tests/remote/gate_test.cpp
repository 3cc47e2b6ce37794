/*
 * Checks how FirebaseInstance queues callers behind one start-up check and releases them when it
 * ends, whether it succeeded or not. The scripted start-up service leaves each check open until a
 * test calls End, which fixes the order of events. Call records every callback that runs in one
 * string, so a single comparison covers both order and outcome.
 */
#include "remote/firebase_instance.h"
#include "services/local/local_analytics.h"
#include "support/stand_in_test.h"

namespace {

using Gate = VantrelSDK::Runtime::Core::FirebaseInstance;
using testing::ElementsAre;

class GateTest : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        // Relaunch calls for a new replacement, so tests that use it assign this pointer again
        // before going on.
        startup = &Replace<StartupService, ScriptedStartup>();
    }
    void Call(char name) {
        // HasInstance is read when the callback runs, not when it is queued: a caller released by
        // a failed check leaves "a-", one released by a good check "a+".
        Gate::TryCall([this, name] { ran += {name, Gate::HasInstance() ? '+' : '-'}; });
    }

    ScriptedStartup* startup = nullptr;
    std::string ran;
};

TEST_F(GateTest, CallersShareOneCheckAndRunInOrder) {
    for (char name : {'a', 'b', 'c'}) Call(name);
    EXPECT_EQ(ran, "");
    startup->End(DependencyStatus::Available);
    Call('d');
    EXPECT_EQ(ran, "a+b+c+d+");
    EXPECT_EQ(startup->checks.size(), 1u);
}

TEST_F(GateTest, AFailedCheckRunsItsCallersAndTheNextCallerTriesAgain) {
    Call('a');
    Call('b');
    startup->End(DependencyStatus::Missing);
    EXPECT_EQ(Logged("VANTREL SDK: Could not resolve all Firebase dependencies: Missing"), 1);
    EXPECT_EQ(startup->checks.size(), 1u);

    // A check that throws differs from one that ends badly: c is not run but stays queued, and the
    // check started by d releases both, hence "c+d+".
    startup->broken = true;
    Call('c');
    EXPECT_EQ(Logged(Log::Level::Error, "Firebase initialization failed: no library"), 1);
    startup->broken = false;
    Call('d');
    startup->End(DependencyStatus::Available);
    EXPECT_EQ(ran, "a-b-c+d+");
}

TEST_F(GateTest, NoCallbackIsLostToOneThatThrowsOrToTheRunningQueue) {
    expectedExceptions = 1;
    Gate::TryCall([] { throw std::runtime_error("broken caller"); });
    // This callback queues b while the queue is being run. The first check has failed by then, so
    // b needs a second one and ends as "b+", after "a-".
    Gate::TryCall([this] { Call('b'); });
    Call('a');
    startup->End(DependencyStatus::Missing);
    ASSERT_EQ(startup->checks.size(), 2u);
    startup->End(DependencyStatus::Available);
    EXPECT_EQ(ran, "a-b+");
}

TEST_F(GateTest, AnAppOpenedAgainChecksAfreshAndCallsNobodyTheLastOneQueued) {
    Call('a');
    Relaunch();
    startup = &Replace<StartupService, ScriptedStartup>();
    Call('b');
    ASSERT_EQ(startup->checks.size(), 1u) << "the last app's check holds up nobody";
    startup->End(DependencyStatus::Available);
    EXPECT_EQ(ran, "b+");

    // The previous app ended with a good check, but its instance must not carry over, so c has to
    // wait.
    Relaunch();
    startup = &Replace<StartupService, ScriptedStartup>();
    EXPECT_FALSE(Gate::HasInstance());
    Call('c');
    EXPECT_EQ(ran, "b+");
    EXPECT_EQ(startup->checks.size(), 1u);
}

TEST_F(GateTest, EarlyAndLateCallersGetTheInstanceId) {
    std::vector<std::string> ids;
    const auto ask = [&] {
        Gate::TryGetFirebaseInstanceId([&](const std::string& id) { ids.push_back(id); });
    };
    ask();
    ask();
    // Goes through TryCall, so a check is certain to be pending for End to finish.
    Call('a');
    startup->End(DependencyStatus::Available);
    ASSERT_TRUE(RunUntil([&] { return !ids.empty(); }));
    // The id is known by now, so this request is answered within the call; no frames run before
    // the comparison.
    ask();
    EXPECT_NE(ids[0], "");
    EXPECT_THAT(ids, ElementsAre(ids[0], ids[0], ids[0]));
}

TEST_F(GateTest, NobodyIsCalledWhenTheIdRequestFails) {
    struct WithoutId : LocalAnalytics {
        void RequestInstanceId(TextHandler done) override { done({.error = "refused"}); }
    };
    Replace<AnalyticsService, WithoutId>();
    Gate::TryGetFirebaseInstanceId([](const std::string&) { FAIL(); });
    Call('a');
    startup->End(DependencyStatus::Available);
    EXPECT_EQ(Logged(Log::Level::Error, "Error set firebase instance id refused"), 1);
}

}  // namespace
