#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

// A small state machine whose states play clips written in code. It runs on the unscaled clock.
class Animator : public Component {
public:
    struct Event {
        float progress;  // 0 at the clip's start, 1 at its end
        std::function<void()> call;
    };
    // Plays once and stays at its end. Wrap in WhileAlive whatever can go before the animator does.
    struct Clip {
        float seconds = 0;
        // Sets up whatever the clip moves, for a progress of 0 to 1.
        std::function<void(float)> pose;
        std::vector<Event> events;
    };

    static constexpr const char* kAnyState = "";

    // For the builder. The first state added is the default one.
    void AddState(std::string name, Clip clip);
    // Taken as soon as the parameter has that value, which uses up a trigger. One from any state restarts its
    // own target only for a trigger.
    void AddTransition(std::string from, std::string to, std::string parameter, bool value = true);

    bool GetBool(const std::string& parameter) const;
    void SetBool(const std::string& parameter, bool value);
    void SetTrigger(const std::string& parameter);

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    // Back to the start of the default state, with every parameter false.
    void Rebind();
    // Takes a transition that is due, or else moves on; then poses and raises the events passed.
    void Advance(float seconds);
    const std::string& StateName() const { return states_.at(current_).name; }

    void OnLateUpdate() override;

private:
    struct State {
        std::string name;
        Clip clip;
    };
    struct Transition {
        std::string from;
        std::string to;
        std::string parameter;
        bool value;
    };
    enum class Value { False, True, Triggered };

    bool TakeTransition();
    void Enter(std::size_t state);

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, Value> parameters_;
    std::size_t current_ = 0;
    float time_ = 0;
    float shownProgress_ = -1;  // below 0 until the state has been posed
    float speed_ = 1;
    unsigned entries_ = 0;  // tells an event's caller that the state was left under it
};
