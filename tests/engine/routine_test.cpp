/*
 * Runs coroutines, delayed calls, worker jobs, time holds and the calendar on a stepped clock, and
 * checks on which frame, on which thread and in what order they take effect. Player supplies the
 * routines and keeps their progress in its fields, which the tests read after RunFrames or
 * RunSeconds. The worker tests send jobs off the main thread and get the answers back through
 * MainThread::Post, which delivers them while later frames run.
 */
#include <future>
#include <thread>

#include "engine/routine/threads.h"
#include "engine/routine/time.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

struct Player : Component {
    Routine Cycle() {
        frames.push_back(Time::Frame());
        co_await Seconds(9.6f);
        // Replaces the running cycle under its own name, so this stays the last step: nothing
        // after it may count on this cycle being alive.
        RestartRoutine("Cycle", Cycle());
    }
    Routine Steps(std::string word) {
        said += word;
        co_await Until([this] { return go; });
        said += word;
    }
    Routine Outer() {
        auto inner = Steps("i");
        co_await inner;
        said += "o";
        co_await RealSeconds(1);
        throw std::runtime_error("boom");
    }

    std::vector<std::uint64_t> frames;
    std::string said;
    bool go = false;
};

using RoutineTest = EngineTest;

TEST_F(RoutineTest, RestartsItselfWithoutDrifting) {
    Player& player = SpawnWith<Player>();
    const auto start = Time::Frame();
    player.StartRoutine("Cycle", player.Cycle());
    // At 60 frames a second 9.6 s is 576 frames, so cycles begin at 0, 9.6, 19.2 and 28.8 s and
    // the fifth would fall after the 30 s. Exact multiples show that a restart costs no extra
    // frame.
    RunSeconds(30);
    EXPECT_THAT(player.frames, ElementsAre(start, start + 576, start + 2 * 576, start + 3 * 576));
}

TEST_F(RoutineTest, EndsWhenItsOwnerIsSwitchedOffButDelayedCallsDoNot) {
    Player& player = SpawnWith<Player>();
    player.StartRoutine(player.Steps("a"));
    player.CallAfter(1, [&] { player.said += "!"; });
    player.CallAfter("Cancelled", 1, [&] { player.said += "?"; });
    player.CancelCall("Cancelled");
    player.GetObject().SetActive(false);
    // Started on an inactive object, so not even its first step runs and "b" is never said.
    // Setting go afterwards shows that the first routine has ended for good: "a" is not said
    // twice, even once the object is active again.
    player.StartRoutine(player.Steps("b"));
    player.go = true;
    RunSeconds(1);
    player.GetObject().SetActive(true);
    RunFrames();
    EXPECT_EQ(player.said, "a!");

    player.CallAfter(1, [] { FAIL() << "called after its owner"; });
    player.GetObject().Destroy();
    RunSeconds(2);
}

TEST_F(RoutineTest, ACallAskedOfAComponentThatHasEndedNeverRuns) {
    struct Mourner : Component {
        void OnDestroy() override {
            // Player was added before Mourner and has ended by the time this runs, so the call
            // must be refused even with no delay.
            GetObject().Get<Player>()->CallAfter(0, [] { FAIL() << "called after its owner"; });
        }
    };
    Object& object = SpawnWith<Player>().GetObject();
    object.Add<Mourner>();
    object.Destroy();
    RunFrames(3);
}

TEST_F(RoutineTest, RunsAnInnerRoutineAndLogsWhatItThrows) {
    Player& player = SpawnWith<Player>();
    player.StartRoutine(player.Outer());
    RunFrames(3);
    EXPECT_EQ(player.said, "i");
    // Until and RealSeconds must both go on while play is frozen, or "o" and the exception would
    // not come within these two seconds.
    const Hold frozen = Time::Freeze();
    player.go = true;
    RunSeconds(2);
    EXPECT_EQ(player.said, "iio");
    EXPECT_EQ(Logged("Player: boom"), 1);
    expectedExceptions = 1;
}

TEST_F(RoutineTest, PlayResumesWhenTheLastHoldEnds) {
    Hold first = Time::Freeze();
    Hold second = Time::Freeze();
    Time::SetScale(0.5f);
    first.Release();
    // A second release of the same hold must not count against the other one, so time still
    // stands. The scale set meanwhile is kept and shows once the last hold is gone.
    first.Release();
    RunFrames();
    EXPECT_EQ(Time::Delta(), 0);
    second = {};
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(RoutineTest, WorkersAnswerOnALaterFrameOnTheMainThreadInOrder) {
    Worker worker;
    std::vector<int> answers;
    for (int i = 0; i < 3; ++i) {
        worker.Post([&, i] {
            EXPECT_FALSE(MainThread::IsCurrent());
            // Records -1 if the answer lands on another thread, so the final comparison checks
            // thread and order together.
            MainThread::Post([&, i] { answers.push_back(MainThread::IsCurrent() ? i : -1); });
        });
    }
    RunFrames();
    EXPECT_TRUE(answers.empty());
    RunFrames();
    EXPECT_THAT(answers, ElementsAre(0, 1, 2));
}

// Lockstep, with a job that waits on what no frame controls.
class RoutineThreadsTest : public RoutineTest {
protected:
    RoutineThreadsTest() { options.longestSettle = std::chrono::milliseconds(200); }
};

TEST_F(RoutineThreadsTest, InLockstepAJobThatNeverEndsCarriesOverAndHoldsUpOnlyItsOwnWorker) {
    std::promise<void> release;
    std::vector<std::string> answers;
    const auto answer = [&](std::string word) { MainThread::Post([&, word] { answers.push_back(word); }); };
    Worker held;
    Worker other;
    // A shared_future keeps the lambda copyable, which a plain future would not.
    held.Post([&, gate = release.get_future().share()] {
        gate.wait();
        answer("held");
    });
    // Queued behind the blocked job on the same worker, so it can answer only after "held".
    held.Post([&] { answer("behind"); });
    RunFrames();
    other.Post([&] { answer("other"); });
    RunFrames(2);
    EXPECT_THAT(answers, ElementsAre("other"));
    EXPECT_TRUE(held.CarriesOver());
    EXPECT_FALSE(other.CarriesOver());

    // The frames run faster than a busy machine may wake the worker, so its job's end is waited for.
    release.set_value();
    while (held.CarriesOver()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    RunFrames(2);
    EXPECT_THAT(answers, ElementsAre("other", "held", "behind"));
    EXPECT_EQ(Logged(Log::Level::Warning, "A worker's job has run for 200 ms"), 1);
}

TEST_F(RoutineTest, CalendarRunsFromTheGivenDate) {
    RunSeconds(61.5);
    // The half second is cut off, not rounded: 61.5 s shows as one minute and one second.
    EXPECT_EQ(Calendar::Now().Format(), "2027-01-05T10:01:01");
    EXPECT_EQ(Calendar::Now().DayOfWeek(), 2);
    EXPECT_EQ(DateTime::Parse("0001-01-01")->ticks, 0);
    for (const char* text : {"", "2027-02-30", "2027-01-05T10", "yesterday"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

}  // namespace
