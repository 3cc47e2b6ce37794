/*
 * Passes a component's calls on: flag changes go to Lifecycle, which works out the hooks that are
 * due, and routines and delayed calls go to Scheduler under two kinds, so stopping one kind leaves
 * the other. The first start of either kind sets ranRoutines_, which lets the stop calls skip
 * Scheduler for a component that never started anything.
 */
#include "engine/scene/component.h"

#include "engine/platform/log.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/object.h"

namespace {

// The parameters are taken by value, so the coroutine keeps its own copies after the caller has
// returned.
Routine CallLater(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

}  // namespace

Transform& Component::GetTransform() const {
    return object_->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Lifecycle::Sync(*this);
}

void Component::Destroy() {
    Lifecycle::Doom(*this);
}

void Component::SetAsleep(bool asleep) {
    asleep_ = asleep;
    // Waking lists the component again if it had dropped out. On falling asleep this adds nothing,
    // and the next RunUpdates drops the entry.
    Lifecycle::List(*this);
}

void Component::StartRoutine(std::string_view name, Routine routine) {
    // Only the object is tested, so a disabled component on an active object can still start a
    // routine.
    if (!object_->ActiveInHierarchy()) {
        Log::Error("{} cannot start a routine on the inactive object {}", TypeName(typeid(*this)),
                   object_->Name());
        return;
    }
    ranRoutines_ = true;
    Scheduler::Start(*this, Scheduler::Kind::Routine, name, std::move(routine));
}

void Component::RestartRoutine(std::string_view name, Routine routine) {
    StopRoutine(name);
    StartRoutine(name, std::move(routine));
}

void Component::StopRoutine(std::string_view name) {
    if (ranRoutines_) Scheduler::Stop(*this, Scheduler::Kind::Routine, name);
}

void Component::StopAllRoutines() {
    if (ranRoutines_) Scheduler::Stop(*this, Scheduler::Kind::Routine, std::nullopt);
}

void Component::CallAfter(std::string_view name, float seconds, std::function<void()> call) {
    // A neighbour's OnDestroy can still reach a component whose calls have been cancelled for the last time.
    if (ended_) return;
    ranRoutines_ = true;
    Scheduler::Start(*this, Scheduler::Kind::DelayedCall, name, CallLater(seconds, std::move(call)));
}

void Component::CancelCall(std::string_view name) {
    if (ranRoutines_) Scheduler::Stop(*this, Scheduler::Kind::DelayedCall, name);
}

void Component::CancelAllCalls() {
    if (ranRoutines_) Scheduler::Stop(*this, Scheduler::Kind::DelayedCall, std::nullopt);
}
