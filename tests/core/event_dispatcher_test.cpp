/*
 * Exercises three ways in which components reach each other: a shared event bus, singletons and a
 * dispatcher that runs actions on the engine's frames. The bus tests spawn Ears that append their
 * names to one string, so the text that Post returns shows who was called and in what order. The
 * other tests run frames between steps, since destruction and queued actions take effect there.
 */
#include "core/event_dispatcher.h"

#include <thread>

#include "core/dispatcher.h"
#include "core/singleton.h"
#include "support/engine_test.h"

using Vantrel::Dispatcher;

namespace {

struct Ear : Component {
    void Hear(Component*, const EventParams& param) {
        *heard += name;
        if (!param.empty()) *heard += Vantrel::ParamText(param[0]);
        // Runs after the name is noted, so an ear whose action throws still shows up in the text.
        if (then) then();
    }
    void Listen() { RegisterListener(this, EventID::Lose, &Ear::Hear); }
    void Leave() { RemoveListener(this, EventID::Lose, &Ear::Hear); }

    std::string name;
    std::string* heard = nullptr;
    std::function<void()> then;
};

class EventBusTest : public EngineTest {
protected:
    // Registrations are held statically and would otherwise outlast the ears of this test.
    ~EventBusTest() override { Vantrel::EventDispatcher::ClearAllListener(); }

    Ear& NewEar(std::string name) {
        Ear& ear = SpawnWith<Ear>();
        ear.name = std::move(name);
        ear.heard = &heard;
        return ear;
    }
    Ear& Listening(std::string name) {
        Ear& ear = NewEar(std::move(name));
        ear.Listen();
        return ear;
    }
    std::string Post(const EventParams& param = {}) {
        PostEvent(nullptr, EventID::Lose, param);
        // Empties the text as well, so each post returns just its own calls.
        return std::exchange(heard, {});
    }

    std::string heard;
};

TEST_F(EventBusTest, CallsEachRegistrationInOrderAndWarnsOnlyOfAnUnheardEvent) {
    Ear& a = Listening("a");
    Ear& b = Listening("b");
    a.Listen();
    EXPECT_EQ(Post({"!"}), "a!b!a!");
    a.Leave();
    EXPECT_EQ(Post({std::string("?")}), "b?a?");

    a.Leave();
    // One Leave takes away one registration, the earliest. This one finds none of a's left, but b
    // still listens, so nothing is logged.
    a.Leave();
    b.Leave();
    EXPECT_THAT(LogLines(), testing::IsEmpty());
    b.Leave();
    EXPECT_EQ(Logged(Log::Level::Warning, "RemoveListener, event : Lose, no listener found"), 1);
}

TEST_F(EventBusTest, ListenersMayComeAndGoDuringAPost) {
    Ear& a = Listening("a");
    Ear& b = Listening("b");
    Listening("c");
    Ear& late = NewEar("d");
    a.then = [&] {
        a.Leave();
        b.Leave();
        late.Listen();
    };
    // b left before its turn and is skipped, while d joined during the post and waits for the next
    // one.
    EXPECT_EQ(Post(), "ac");
    EXPECT_EQ(Post(), "cd");
}

TEST_F(EventBusTest, DropsAListenerThatThrowsOrIsGone) {
    Listening("a").then = [] { throw std::runtime_error("boom"); };
    Ear& b = Listening("b");
    EXPECT_EQ(Post(), "ab");
    EXPECT_EQ(Logged(Log::Level::Error, "Error when PostEvent : Lose, message : boom"), 1);
    EXPECT_EQ(Post(), "b");

    b.Destroy();
    RunFrames();
    EXPECT_EQ(Post(), "");
    // Clears out the registration of the destroyed b, so the removal below finds the event without
    // listeners and warns.
    Vantrel::EventDispatcher::RemoveRedundancies();
    RemoveListener(nullptr, EventID::Lose);
    EXPECT_EQ(Logged("no listener found"), 1);
}

struct Mayor : SingletonComponent<Mayor> {};
struct Hermit : SingletonComponent<Hermit> {
    // Replaces the base's OnCreate, so a Hermit does not register itself when it is spawned.
    void OnCreate() override {}
};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, TheFirstWinsUntilItIsGone) {
    const Ref<Mayor> first = SpawnWith<Mayor>();
    const Ref<Object> second = SpawnWith<Mayor>().GetObject();
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(Mayor::Instance().Get(), first.Get());

    first->GetObject().Destroy();
    RunFrames();
    EXPECT_FALSE(Mayor::Instance());
    EXPECT_EQ(Logged(Log::Level::Error, "Mayoris Null"), 1);
}

TEST_F(SingletonTest, OnlyInstanceSearchesForOneThatNeverRegistered) {
    Hermit& hermit = SpawnWith<Hermit>();
    EXPECT_FALSE(Hermit::IsInstanceValid());
    EXPECT_EQ(Hermit::Instance().Get(), &hermit);
    EXPECT_TRUE(Hermit::IsInstanceValid());
}

using DispatcherTest = EngineTest;

TEST_F(DispatcherTest, TheNewestRunsActionsFromAnyThreadABatchAFrame) {
    int count = 0;
    // If the older dispatcher ran this, the count could not come to 1000 below.
    SpawnWith<Dispatcher>().BeginInvoke([&] { count = -9999; });
    Dispatcher& dispatcher = SpawnWith<Dispatcher>();
    ASSERT_EQ(Dispatcher::Current().Get(), &dispatcher);
    {
        const auto post = [&] {
            for (int i = 0; i < 500; ++i) dispatcher.BeginInvoke([&] { ++count; });
        };
        // Both threads are joined at the closing brace, so all 1000 actions are queued before the
        // next one is. Those that the five frames miss run in the frame after.
        std::jthread one(post), two(post);
        RunFrames(5);
    }
    // The inner action is queued while a batch runs and so waits a frame: the count is still 1000
    // after one frame and 0 after two.
    dispatcher.BeginInvoke([&] { dispatcher.BeginInvoke([&] { count = 0; }); });
    RunFrames();
    EXPECT_EQ(count, 1000);
    RunFrames();
    EXPECT_EQ(count, 0);
}

}  // namespace
