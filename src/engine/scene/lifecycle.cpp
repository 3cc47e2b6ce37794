/*
 * Turns flag changes and frame steps into hook calls. Sync compares what a component's flags call
 * for with what it has already been told, and runs the difference. Components that go live are
 * queued for RunStarts and, if they want updates, listed for the per-frame passes. Doom only
 * queues; Sweep later ends and frees. The queues hold Refs, which read as null once their target
 * is gone, so each pass tests its entries.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>

#include "engine/platform/log.h"

namespace {

std::vector<Ref<Component>> unstarted;
std::vector<Ref<Component>> listed;
std::vector<Ref<Component>> doomedComponents;
std::vector<Ref<Object>> doomedObjects;

// A std::exception is logged under the component's type name, and the pass goes on to the next
// component.
template <class... Args>
void Call(Component& component, void (Component::*hook)(Args...), Args... args) {
    try {
        (component.*hook)(args...);
    } catch (const std::exception& error) {
        Log::Exception(TypeName(typeid(component)), error);
    }
}

}  // namespace

void Lifecycle::Build(Object& object, const Builder& build) {
    try {
        if (build) build(object);
    } catch (...) {
        // The child stays dormant, so its components never get a hook, and Sweep frees it. A root
        // has no parent and is left to its owner.
        if (object.parent_) Doom(object);
        throw;
    }
    object.dormant_ = false;
    Sync(object);
}

void Lifecycle::Sync(Object& object) {
    Components affected;
    // All active flags are settled before the first hook runs. Sorting by serial then gives the
    // order of attachment across the whole subtree, not tree order.
    Propagate(object, affected);
    std::ranges::sort(affected, {}, &Component::serial_);
    for (Component* component : affected) Sync(*component);
}

void Lifecycle::Propagate(Object& object, Components& affected) {
    const bool active =
        object.activeSelf_ && !object.dormant_ && (!object.parent_ || object.parent_->active_);
    // Descendants depend on this object only through active_, so when it is unchanged nothing
    // below can change either.
    if (object.active_ == active) return;
    object.active_ = active;
    for (Component* component : object.Components()) affected.push_back(component);
    for (Object* child : object.Children()) Propagate(*child, affected);
}

void Lifecycle::Sync(Component& component) {
    const Object& object = *component.object_;
    if (object.active_ && !component.created_ && !component.ended_) {
        // Set before the call, so that a Sync from inside OnCreate does not run it again.
        component.created_ = true;
        Call(component, &Component::OnCreate);
    }

    // Read after OnCreate, which may itself have called SetEnabled and so already run OnEnable.
    const bool wasLive = component.live_;
    component.live_ = object.active_ && component.enabled_ && !component.ended_;
    if (component.live_ && !wasLive) {
        if (!component.started_) unstarted.emplace_back(component);
        List(component);
        Call(component, &Component::OnEnable);
    } else if (!component.live_ && (wasLive || !object.active_)) {
        // Also reached by a disabled component whose object goes inactive, since it may have
        // started routines while disabled. Delayed calls are left running.
        component.StopAllRoutines();
        if (wasLive) Call(component, &Component::OnDisable);
    }
}

bool Lifecycle::WantsUpdates(const Component& component) {
    return component.updates_ && component.live_ && !component.asleep_;
}

void Lifecycle::List(Component& component) {
    // The flag keeps a component from being listed, and so updated, twice.
    if (component.listed_ || !WantsUpdates(component)) return;
    component.listed_ = true;
    listed.emplace_back(component);
}

void Lifecycle::Doom(Object& object) {
    if (!std::exchange(object.doomed_, true)) doomedObjects.emplace_back(object);
}

void Lifecycle::Doom(Component& component) {
    // A component may be queued twice; Sweep frees it at the first entry and the second reads as
    // null.
    doomedComponents.emplace_back(component);
}

void Lifecycle::Collect(const Object& object, Components& all) {
    for (Component* component : object.Components()) all.push_back(component);
    for (Object* child : object.Children()) Collect(*child, all);
}

void Lifecycle::End(Object& object) {
    object.doomed_ = true;
    object.dormant_ = true;
    // Every live component below is disabled here, before the first OnDestroy runs.
    Sync(object);
    Components all;
    Collect(object, all);
    for (Component* component : all) End(*component);
}

void Lifecycle::End(Component& component) {
    // Set before Sync, which then finds the component no longer live and disables it. A second End
    // does nothing.
    if (std::exchange(component.ended_, true)) return;
    Sync(component);
    if (component.created_) Call(component, &Component::OnDestroy);
    // Again after Sync, because OnDestroy may have started a routine if the object is still
    // active.
    component.StopAllRoutines();
    component.CancelAllCalls();
}

void Lifecycle::RunStarts() {
    // By index: a first frame may make more components, whose own first frame follows in this pass.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i];
        if (!component || !component->live_ || component->started_ || component->object_->IsDoomed())
            continue;
        component->started_ = true;
        Call(*component, &Component::OnStart);
    }
    // Entries skipped for not being live go too; Sync queues them again when they next go live.
    unstarted.clear();
}

void Lifecycle::RunListed(void (Component::*hook)()) {
    // By index, because a hook may list more components. Those not yet started are passed over.
    for (std::size_t i = 0; i < listed.size(); ++i) {
        Component* component = listed[i];
        if (component && component->started_ && WantsUpdates(*component)) Call(*component, hook);
    }
}

void Lifecycle::RunUpdates() {
    // Clearing listed_ along with the entry lets List add the component again later.
    std::erase_if(listed, [](Component* component) {
        if (component) component->listed_ = WantsUpdates(*component);
        return !component || !component->listed_;
    });
    RunListed(&Component::OnUpdate);
}

void Lifecycle::RunLateUpdates() {
    RunListed(&Component::OnLateUpdate);
}

void Lifecycle::Sweep() {
    // An ending component may doom others.
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        // The queue is emptied first, so whatever is doomed during this loop waits for the next
        // round.
        for (Component* component : std::exchange(doomedComponents, {})) {
            if (!component) continue;
            End(*component);
            std::erase_if(component->object_->components_,
                          [component](const auto& each) { return each.get() == component; });
        }
        for (Object* object : std::exchange(doomedObjects, {})) {
            // Null when an ancestor was freed earlier in this loop.
            if (!object || !object->parent_) continue;
            End(*object);
            // The returned owner is dropped at once, which frees the object and all below it.
            object->Detach();
        }
    }
}

void Lifecycle::TellFocus(Object& root, bool focused) {
    Components all;
    Collect(root, all);
    std::ranges::sort(all, {}, &Component::serial_);
    for (Component* component : all) {
        if (!component->live_) continue;
        if (focused) Call(*component, &Component::OnPause, false);
        Call(*component, &Component::OnFocus, focused);
        if (!focused) Call(*component, &Component::OnPause, true);
    }
}
