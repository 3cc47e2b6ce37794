/*
 * Covers small helpers that do not depend on each other: log prefixes and levels, the two kinds of
 * singleton, the circular array and the shuffle. The singleton test loads a second scene to show
 * which kind outlives the first.
 */
#include "remote/api_extention.h"
#include "remote/circular_array.h"
#include "remote/sdk_singleton.h"
#include "remote/sdk_types.h"
#include "remote/vantrel_logger.h"
#include "support/engine_test.h"

namespace {

namespace Sdk = VantrelSDK::Runtime;
using testing::ElementsAre;
using SdkBasicsTest = EngineTest;

struct Keeper : Sdk::Singleton::SingletonComponent<Keeper> {};

struct Lodger : Sdk::Singleton::CustomSingleton<Lodger> {
    void Init() override { ++inits; }
    static inline int inits = 0;
};

TEST_F(SdkBasicsTest, OnlyInfoAndWarningLinesCarryThePrefix) {
    VantrelLogger::LogColor(kWhite, "a", 1);
    // Arguments are joined by single spaces and a null prints as nothing, which leaves the two
    // spaces before "c".
    VantrelLogger::LogWarning("b", 2.5, nullptr, "c");
    VantrelLogger::Log("d", 3);
    VantrelLogger::Log(Log::Level::Warning, "e");
    VantrelLogger::LogError("f", "g");
    EXPECT_THAT(LogLines(), ElementsAre("VANTREL SDK: a 1", "VANTREL SDK: b 2.5  c", "d 3", "e", "f g"));
    // The method decides the prefix, not the level: "e" is a warning too but has none.
    EXPECT_EQ(Logged(Log::Level::Warning, ""), 2);
    EXPECT_EQ(Logged(Log::Level::Error, ""), 1);
}

TEST_F(SdkBasicsTest, SingletonsAreMadeOnFirstUseAndOnlyTheComponentKindIsKept) {
    // The counter is static and keeps its value if the test is repeated in one process.
    Lodger::inits = 0;
    const Ref<Keeper> keeper = Keeper::Instance();
    const Ref<Lodger> lodger = Lodger::Instance();
    EXPECT_EQ(keeper->GetObject().Name(), "Keeper");
    EXPECT_EQ(Lodger::Instance(), lodger.Get());
    EXPECT_EQ(Lodger::inits, 1);

    // The new scene brings a second Keeper, which must give way to the kept one: I() still returns
    // the first and the kept root has one child.
    Scenes::Register("Next", [](Object& root) { root.AddChild("Second").Add<Keeper>(); });
    Scenes::Load("Next");
    RunFrames(3);
    EXPECT_EQ(Keeper::I(), keeper.Get());
    EXPECT_EQ(Scenes::KeptRoot().ChildCount(), 1);
    EXPECT_FALSE(lodger);
    Lodger::Instance();
    EXPECT_EQ(Lodger::inits, 2);
}

TEST(CircularArrayTest, GoesRoundAndNeverWalksForEver) {
    const auto never = [](int) { return false; };
    Sdk::Core::Utils::CircularArray<int> ring({10, 11, 12});
    EXPECT_EQ(ring.GetNextValue(never), 10);
    for (int expected : {10, 11, 12, 10}) EXPECT_EQ(ring.GetNextValue(), expected);
    EXPECT_EQ(ring.GetNextValue([](int value) { return value == 12; }), 12);
    // When nothing matches, the last value handed out comes back and the position stays. That
    // gives 12 here, and gave 10 at the start, when the loop still began at 10.
    EXPECT_EQ(ring.GetNextValue(never), 12);
    EXPECT_EQ(ring.NextIndex(), 0);

    Sdk::Core::Utils::CircularArray<int> empty({});
    EXPECT_THROW(empty.GetNextValue(), std::logic_error);
    EXPECT_THROW(empty.GetNextValue(never), std::logic_error);
}

TEST_F(SdkBasicsTest, ShuffleMovesEveryElement) {
    for (int round = 0; round < 50; ++round) {
        std::vector<int> list{0, 1, 2};
        Vantrel::FirebaseService::APIExtention::Shuffle(list);
        // Of the six orders of three elements only these two leave none in place. A plain shuffle
        // would pass a round one time in three, so 50 rounds all but rule it out.
        EXPECT_THAT(list, testing::AnyOf(ElementsAre(1, 2, 0), ElementsAre(2, 0, 1)));
    }
}

}  // namespace
