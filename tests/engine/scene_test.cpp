/*
 * Checks the life of objects and components: when they are created, started, updated and
 * destroyed, how scenes and templates build them, and what references, rectangles and listeners do
 * as objects move or go. Probe writes its callbacks to the shared list calls, so a test reads the
 * order of events from one place, and Counter counts its updates. Loads, first starts and
 * destruction take effect as frames run, which is why RunFrames stands between an act and most
 * checks of it.
 */
#include "engine/scene/signal.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> calls;

struct Probe : Component {
    explicit Probe(std::string name = "") : name(std::move(name)) {}
    void OnCreate() override { calls.push_back(name + " create"); }
    void OnEnable() override { calls.push_back(name + " enable"); }
    void OnStart() override { calls.push_back(name + " start"); }
    void OnDisable() override { calls.push_back(name + " disable"); }
    void OnDestroy() override { calls.push_back(name + " destroy"); }
    std::string name;
};

// Counts its updates, and can throw after counting, so that a failing update still shows in
// frames. SetAsleep is made public here for the tests to call.
struct Counter : Component {
    using Component::SetAsleep;
    int frames = 0;
    bool throws = false;

protected:
    void OnUpdate() override {
        ++frames;
        if (throws) throw std::runtime_error("boom");
    }
};

class SceneTest : public EngineTest {
protected:
    // What the last test's probes heard, up to their destruction with its engine, is not this one's.
    SceneTest() { calls.clear(); }
};

TEST_F(SceneTest, CreatesInBuilderOrderBeforeAnyFirstFrame) {
    Scenes::Register("One", [](Object& root) {
        Object& first = root.AddChild("first");
        // Added before the probe of the first child, so the expected "a" before "b" shows that
        // creation follows the order of Add and not the order of the children.
        root.AddChild("second").Add<Probe>("a");
        first.Add<Probe>("b");
        Object& hidden = root.AddChild("hidden");
        hidden.Add<Probe>("c");
        // Switching off after Add still comes in time, since nothing is created until the builder
        // returns. The probe "c" hears nothing until it is switched on, and then is created at
        // once but started on the next frame.
        hidden.SetActive(false);
    });
    Scenes::Load("One");
    EXPECT_THAT(calls, IsEmpty());
    RunFrames();
    EXPECT_THAT(calls, ElementsAre("a create", "a enable", "b create", "b enable", "a start", "b start"));

    calls.clear();
    Scenes::ActiveRoot().Find("hidden")->SetActive(true);
    EXPECT_THAT(calls, ElementsAre("c create", "c enable"));
    RunFrames();
    EXPECT_EQ(calls.back(), "c start");
}

TEST_F(SceneTest, TemplateIsWiredBeforeItIsCreated) {
    // The name is set after Add, yet "wired create" is expected: Instantiate lets the builder
    // finish before it creates the components.
    Template::Register("things/Thing", [](Object& thing) { thing.Add<Probe>().name = "wired"; });
    const Probe& probe = Template::Load("things/Thing").Instantiate<Probe>(Scenes::ActiveRoot());
    EXPECT_THAT(calls, ElementsAre("wired create", "wired enable"));
    EXPECT_EQ(probe.GetObject().Name(), "Thing");
    EXPECT_FALSE(Template::Load("Thing"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndNullsReferences) {
    const Ref<Probe> probe = Spawn().AddChild("child").Add<Probe>("a");
    int answers = 0;
    auto answer = probe->WhileAlive([&] { ++answers; });
    probe->GetObject().Parent()->Destroy();
    // Still counted, because the object lives on to the end of the frame. The same call after
    // RunFrames does nothing, which leaves answers at 1.
    answer();
    EXPECT_TRUE(probe);

    RunFrames();
    Spawn().Add<Counter>();  // may take over the freed slot
    answer();
    EXPECT_FALSE(probe);
    // Using a reference to a destroyed component throws rather than reaching whatever now lies in
    // its slot.
    EXPECT_THROW(probe->Enabled(), std::logic_error);
    EXPECT_EQ(answers, 1);
    EXPECT_THAT(calls, ElementsAre("a create", "a enable", "a disable", "a destroy"));
}

TEST_F(SceneTest, HeldLoadWaitsAndKeptObjectsSurviveIt) {
    Scenes::Register("Next", nullptr);
    const Ref<Object> passing = Spawn();
    const Ref<Object> kept = Spawn();
    Scenes::KeepAcrossLoads(*kept);
    EXPECT_EQ(Scenes::Load("Unknown"), nullptr);

    const auto load = Scenes::Load("Next");
    load->allowActivation = false;
    RunFrames(5);
    // A held load stops at 0.9 and leaves the old scene and its objects in place until activation
    // is allowed.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(passing);

    load->allowActivation = true;
    RunFrames();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(Scenes::ActiveRoot().Name(), "Next");
    EXPECT_FALSE(passing);
    EXPECT_TRUE(kept);
}

TEST_F(SceneTest, AdditiveSceneUnloadsAloneAndTheLastOneStays) {
    Scenes::Register("Extra", [](Object& root) { root.AddChild("probe").Add<Probe>(); });
    Scenes::Load("Extra", LoadSceneMode::Additive);
    RunFrames();
    EXPECT_NE(Scenes::Find<Probe>(), nullptr);
    Scenes::Unload("Extra");
    RunFrames();
    EXPECT_EQ(Scenes::Find<Probe>(), nullptr);
    // The only scene left cannot be unloaded, and a null result tells the caller so.
    EXPECT_EQ(Scenes::Unload(Scenes::ActiveRoot().Name()), nullptr);
}

TEST_F(SceneTest, UpdatesOnceAFrameWhileLiveAndAwakeWhateverOthersThrow) {
    SpawnWith<Counter>().throws = true;
    Counter& counter = SpawnWith<Counter>();
    RunFrames();
    counter.SetEnabled(false);
    counter.SetEnabled(true);
    RunFrames();
    counter.SetAsleep(true);
    RunFrames();
    counter.SetAsleep(false);
    RunFrames();
    // Of four frames the counter misses only the one it sleeps through. Switching it off and on
    // between two frames neither loses an update nor adds one, and the other counter's throw in
    // all four frames does not stop it.
    EXPECT_EQ(counter.frames, 3);
    EXPECT_EQ(Logged("Counter: boom"), 4);
    expectedExceptions = 4;
}

TEST_F(SceneTest, RectanglesFollowTheirAnchorsAndKeepTheirPlaceWhenMoved) {
    Object& parent = Spawn();
    parent.GetTransform().SetSizeDelta({200, 100});
    parent.GetTransform().SetScale(2);
    Object& bar = parent.AddChild("bar");
    bar.GetTransform().SetAnchors({0, 0}, {1, 0});
    bar.GetTransform().SetOffsets({10, 0}, {-10, 20});
    // The parent spans -100 to 100 by -50 to 50 before its scale. The bar is anchored along the
    // bottom edge, 10 in from both ends and 20 high, so it runs from (-90, -50) to (90, -30), and
    // scale 2 doubles that.
    EXPECT_EQ(bar.GetTransform().WorldRect(), (Rect{{-180, -100}, {180, -60}}));

    parent.GetTransform().SetSizeDelta({100, 100});
    const Rect narrower{{-80, -100}, {80, -60}};
    EXPECT_EQ(bar.GetTransform().WorldRect(), narrower);
    // The new parent has neither the old size nor the old scale, so the bar's own values must
    // change for its world rectangle to stay.
    bar.SetParent(Spawn());
    EXPECT_EQ(bar.GetTransform().WorldRect(), narrower);
}

TEST_F(SceneTest, ListenersAndCallbacksMayRemoveThemselves) {
    Object& first = Spawn();
    Object& second = Spawn();
    Signal<> signal;
    signal.Add(first, [&, word = std::string("a word too long for a short string")] {
        // Clears the signal from inside a listener. The capture is read afterwards, so the running
        // closure must outlive its removal, and its long string sits on the heap, where an early
        // release would show. The second listener is no longer called.
        signal.Clear();
        calls.push_back(word.substr(0, 1));
    });
    signal.Add(second, [] { calls.push_back("b"); });
    signal.Emit();

    Callback<> slot;
    slot = [&, word = std::string("c, again too long for a short string")] {
        slot = nullptr;
        calls.push_back(word.substr(0, 1));
    };
    slot();
    slot();
    EXPECT_THAT(calls, ElementsAre("a", "c"));
}

}  // namespace
