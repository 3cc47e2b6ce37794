/*
 * Runs an Animator and a ParticleEffect over simulated frames and checks what each puts out.
 * Callbacks of the Animator's states write progress and events into the test's locals, and the
 * particles are read back as vertices of a DrawList.
 */
#include "engine/render/draw_list.h"
#include "engine/routine/time.h"
#include "engine/ui/animator.h"
#include "engine/ui/particle_effect.h"
#include "engine/ui/view.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, TheAnimatorFollowsItsParametersWhileFrozen) {
    const Hold frozen = Time::Freeze();
    std::vector<std::string> events;
    float shown = -1;
    Animator& animator = SpawnWith<Animator>();
    animator.AddState("idle", {.pose = [&](float) { shown = 0; }});
    animator.AddState("open",
                      {1,
                       [&](float progress) { shown = progress; },
                       {{0, [&] { events.push_back("start"); }}, {1, [&] { events.push_back("end"); }}}});
    animator.AddTransition("idle", "open", "open");
    animator.AddTransition(Animator::kAnyState, "open", "again");

    animator.SetBool("open", true);
    // The first frame enters the state at 0 and the other 30 add 1/60 s each, so a state of 1 s
    // stands at 0.5.
    RunFrames(31);
    animator.SetSpeed(0);
    RunSeconds(1);
    EXPECT_NEAR(shown, 0.5f, 1e-3);
    animator.SetSpeed(1);
    RunSeconds(2);
    EXPECT_THAT(events, ElementsAre("start", "end"));

    animator.SetTrigger("again");
    RunSeconds(0.5);
    // Rebind comes halfway through the second run, so "end" is not heard again and the pose of
    // idle sets shown to 0.
    animator.Rebind();
    RunSeconds(2);
    EXPECT_THAT(events, ElementsAre("start", "end", "start"));
    EXPECT_EQ(shown, 0);
}

TEST_F(EffectsTest, ParticlesFlyAndDieOutAndCanBePlayedAgain) {
    ParticleEffect& effect = SpawnWith<ParticleEffect>();
    effect.direction = {90, 90};
    for (int burst = 0; burst < 2; ++burst) {
        effect.Play();
        RunSeconds(0.3);
        DrawList list;
        View::Draw(list);
        // Four vertices a particle, so after 0.3 s none of them has died yet.
        ASSERT_EQ(std::ssize(list.Vertices()), effect.count * 4);
        for (const auto& vertex : list.Vertices())
            EXPECT_GT(vertex.position.y, effect.GetTransform().Position().y);
        RunSeconds(1);
        EXPECT_FALSE(effect.IsPlaying());
    }
}

}  // namespace
