#pragma once

#include "engine/scene/object.h"

// Calls the components' hooks at the right moments. For the engine's own use.
class Lifecycle {
public:
    // Runs the builder, if any, on a dormant object and wakes it.
    static void Build(Object& object, const Builder& build);
    // Runs the hooks that a change of an active or enabled flag has made due.
    static void Sync(Object& object);
    static void Sync(Component& component);
    static void List(Component& component);

    static void Doom(Object& object);
    static void Doom(Component& component);
    // Disables and ends every component at and below the object; the caller then frees it.
    static void End(Object& object);

    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void Sweep();
    static void TellFocus(Object& root, bool focused);

private:
    using Components = std::vector<Component*>;

    static void Propagate(Object& object, Components& affected);
    static void Collect(const Object& object, Components& all);
    static void End(Component& component);
    static bool WantsUpdates(const Component& component);
    static void RunListed(void (Component::*hook)());
};
