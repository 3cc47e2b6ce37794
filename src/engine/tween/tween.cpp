/*
 * Keeps the running tweens and moves them once a frame. The list owns each State, while a Tween
 * handle holds a weak pointer and so goes dead when the state is dropped. Tweens::Step adds the
 * frame's time to each tween, and Seek turns the total into a loop and a share, eases it and
 * applies it. A sequence is a tween whose steps are sought by it instead of by Step. Ending a
 * tween just sets a flag; the list is swept at the end of Step.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/platform/log.h"
#include "engine/routine/time.h"

struct Tween::State {
    // Compared as an address to find the tweens of a target; whether the target still exists is
    // told by `life`.
    const Referable* target;
    Lifetime life;
    float seconds;
    std::function<Motion()> begin;
    std::function<void(float)> apply;
    std::vector<std::shared_ptr<State>> steps;  // of a sequence
    std::function<void()> onComplete;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    double elapsed = 0;
    bool unscaled = false;
    bool bySpeed = false;
    bool survives = false;
    bool paused = false;
    bool inSequence = false;
    bool atEnd = false;  // as a step, in this pass of its sequence
    bool over = false;

    bool Active() const { return !over && life.Alive(); }
    double TotalSeconds() const { return delay + double{seconds} * loops; }

    // Shows the tween as it is that long after its start. True when that is its end.
    bool Seek(double time) {
        // The delay passes once, before the first loop, and isn't repeated between loops.
        time -= delay;
        if (time < 0) return false;
        // Has to come before `seconds` is used below, as a tween by speed gets its duration here.
        // Waiting until now also makes the motion start from the value at this moment, not from
        // the one at creation.
        if (begin) Begin();

        // The slack keeps a whole number of frames from falling short by rounding.
        const bool ended = seconds <= 0 || (loops != kForever && time >= double{seconds} * loops - 1e-6);
        // At the end this is the last loop, not the one after: 3 loops of 2 seconds end in loop 2
        // with a share of 1. Before that, 5 seconds in gives loop 2 and a share of 0.5.
        const int loop = ended ? std::max(loops, 1) - 1 : static_cast<int>(time / seconds);
        float t = ended ? 1 : static_cast<float>(time / seconds - loop);
        // Odd loops run backwards, so a yoyo of 2 loops ends at its starting value.
        if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;

        if (apply) apply(curve ? curve->Evaluate(t) : Eased(ease, t));
        // Steps are given the uneased share, so the sequence's own ease doesn't change their
        // timing.
        SeekSteps(t * double{seconds});
        return ended;
    }

    void Begin() {
        // Emptied as it is called, so that it runs once and later loops keep the same start.
        Motion motion = std::exchange(begin, nullptr)();
        apply = std::move(motion.apply);
        // A distance of 300 at a speed of 100 takes 3 seconds. A speed of zero gives no duration,
        // and the tween ends at once.
        if (bySpeed) seconds = seconds > 0 ? motion.distance / seconds : 0;
    }

    void SeekSteps(double time) {
        for (const auto& step : steps) {
            if (step->Active()) {
                const bool atEnd = step->Seek(time);
                // A finished step is sought again on every later frame. Comparing with the last
                // result lets its callback run when it arrives at its end, and again if a looping
                // sequence plays it anew.
                const bool wasAtEnd = std::exchange(step->atEnd, atEnd);
                if (atEnd && !wasAtEnd && step->onComplete) step->onComplete();
                if (!atEnd) return;
            }
            // What is left after this step is the time within the next. A killed step still takes
            // up its time.
            time = std::max(0.0, time - step->TotalSeconds());
        }
    }
};

namespace {

std::vector<std::shared_ptr<Tween::State>> running;

void SetOnTarget(const Referable& target, bool Tween::State::*flag, bool value) {
    for (const auto& tween : running) {
        if (tween->target == &target) (*tween).*flag = value;
    }
}

void Advance(Tween::State& tween) {
    const float seconds = tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
    // While its clock stands still a tween doesn't even begin.
    if (seconds <= 0) return;
    tween.elapsed += seconds;
    // A callback or setter run by Seek may have killed this tween, in which case it must not
    // complete. The flag is set before onComplete, which therefore sees the tween as no longer
    // active.
    if (!tween.Seek(tween.elapsed) || std::exchange(tween.over, true)) return;
    if (tween.onComplete) tween.onComplete();
}

}  // namespace

Tween Tween::Start(const Referable& target, float seconds, std::function<Motion()> begin) {
    Tween tween;
    tween.state_ = running.emplace_back(
        std::make_shared<State>(State{&target, target.Life(), seconds, std::move(begin)}));
    return tween;
}

Tween Tween::Sequence(const Referable& target, const std::vector<Tween>& steps) {
    return Start(target, 0, nullptr).With([&](State& sequence) {
        for (const Tween& step : steps) {
            const auto state = step.state_.lock();
            // Handles whose tween is already gone are left out.
            if (!state) continue;
            state->inSequence = true;
            sequence.seconds += static_cast<float>(state->TotalSeconds());
            sequence.steps.push_back(state);
        }
    });
}

template <class Change>
Tween Tween::With(Change change) const {
    if (const auto state = state_.lock()) change(*state);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](State& state) { state.ease = ease; });
}

Tween Tween::SetEase(Curve curve) const {
    return With([&](State& state) { state.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](State& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    return With([&](State& state) {
        state.loops = loops;
        state.loopType = type;
    });
}

Tween Tween::Unscaled() const {
    return With([](State& state) { state.unscaled = true; });
}

Tween Tween::BySpeed() const {
    return With([](State& state) { state.bySpeed = true; });
}

Tween Tween::SurviveKillAll() const {
    return With([](State& state) { state.survives = true; });
}

Tween Tween::OnComplete(const Referable& owner, std::function<void()> call) const {
    // An empty call leaves a callback set earlier in place.
    if (!call) return *this;
    return With([&](State& state) { state.onComplete = owner.WhileAlive(std::move(call)); });
}

bool Tween::IsActive() const {
    const auto state = state_.lock();
    return state && state->Active();
}

void Tween::Pause() const {
    With([](State& state) { state.paused = true; });
}

void Tween::Resume() const {
    With([](State& state) { state.paused = false; });
}

void Tween::Kill() const {
    With([](State& state) { state.over = true; });
}

void Tweens::Kill(const Referable& target) {
    SetOnTarget(target, &Tween::State::over, true);
}

void Tweens::Pause(const Referable& target) {
    SetOnTarget(target, &Tween::State::paused, true);
}

void Tweens::Resume(const Referable& target) {
    SetOnTarget(target, &Tween::State::paused, false);
}

void Tweens::KillAll() {
    // Steps are passed over because they live and end with their sequence.
    for (const auto& tween : running) tween->over |= !tween->survives && !tween->inSequence;
}

void Tweens::Step() {
    // Tweens that a callback starts take their first step in the next frame.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        // Refers to the state itself, not to the list's entry: a callback may start a tween and
        // make the list move its entries.
        Tween::State& tween = *running[i];
        // A paused tween gathers no time, so it resumes where it stopped.
        if (!tween.Active() || tween.paused || tween.inSequence) continue;
        try {
            Advance(tween);
        } catch (const std::exception& error) {
            Log::Exception("Tween", error);
            // A tween that threw is ended, or it would throw again each frame. The others still
            // get their step.
            tween.over = true;
        }
    }
    // A step leaves the list here too; its sequence holds it from then on.
    std::erase_if(running, [](const auto& tween) { return !tween->Active() || tween->inSequence; });
}

void Tweens::Close() {
    running.clear();
}
