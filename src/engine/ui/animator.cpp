/*
 * Each late update runs one step on the unscaled clock: the first due transition, in the order
 * they were added, enters its state at time 0, or else the current clip's time moves on. The step
 * then poses the clip and raises the events between the last shown progress and the new one. A
 * transition's target is looked up by name only when it is taken, so a missing state throws then.
 */
#include "engine/ui/animator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/routine/time.h"

void Animator::AddState(std::string name, Clip clip) {
    states_.push_back({std::move(name), std::move(clip)});
}

void Animator::AddTransition(std::string from, std::string to, std::string parameter, bool value) {
    transitions_.push_back({std::move(from), std::move(to), std::move(parameter), value});
}

bool Animator::GetBool(const std::string& parameter) const {
    const auto found = parameters_.find(parameter);
    return found != parameters_.end() && found->second != Value::False;
}

void Animator::SetBool(const std::string& parameter, bool value) {
    parameters_[parameter] = value ? Value::True : Value::False;
}

void Animator::SetTrigger(const std::string& parameter) {
    parameters_[parameter] = Value::Triggered;
}

void Animator::Rebind() {
    parameters_.clear();
    Enter(0);
}

void Animator::Advance(float seconds) {
    if (states_.empty()) return;
    if (!TakeTransition()) time_ += seconds * speed_;

    const Clip& clip = states_[current_].clip;
    // A clip of 0 seconds is at progress 1 at once, without a division by zero.
    const float progress = time_ < clip.seconds ? time_ / clip.seconds : 1;
    // A state just entered starts from -1, so an event at progress 0 is raised too.
    const float before = std::exchange(shownProgress_, progress);
    if (progress == before) return;
    if (clip.pose) clip.pose(progress);

    const unsigned entry = entries_;
    for (const Event& event : clip.events) {
        // An event that calls Rebind changes entries_, which holds back the old clip's remaining
        // events.
        if (entries_ == entry && event.progress > before && event.progress <= progress) event.call();
    }
}

void Animator::OnLateUpdate() {
    Advance(Time::UnscaledDelta());
}

bool Animator::TakeTransition() {
    for (const Transition& transition : transitions_) {
        if (transition.from != kAnyState && transition.from != StateName()) continue;
        if (GetBool(transition.parameter) != transition.value) continue;

        Value& value = parameters_[transition.parameter];
        if (value == Value::Triggered) {
            value = Value::False;
        } else if (transition.to == StateName()) {
            // Otherwise a bool that stays true would restart the state on every step.
            continue;
        }
        const auto target = std::ranges::find(states_, transition.to, &State::name);
        if (target == states_.end()) throw std::logic_error("the animator has no state " + transition.to);
        Enter(target - states_.begin());
        return true;
    }
    return false;
}

void Animator::Enter(std::size_t state) {
    current_ = state;
    time_ = 0;
    shownProgress_ = -1;
    ++entries_;
}
