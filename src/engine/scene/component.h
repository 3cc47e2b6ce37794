#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/routine/routine.h"
#include "engine/scene/ref.h"

class Object;
class Transform;
class Visual;

// A piece of behaviour on an object. The constructor runs before the component is attached and its fields
// are wired, so work belongs in the hooks. A hook that throws is logged and the frame goes on.
class Component : public Referable {
public:
    virtual ~Component() = default;

    Object& GetObject() const { return *object_; }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy.
    bool IsLive() const { return live_; }
    // Removes this component alone, at the end of the frame.
    void Destroy();

    // Runs the routine to its first wait, then steps it every frame until it ends or this component is
    // switched off. On an inactive object it logs an error and runs nothing.
    void StartRoutine(Routine routine) { StartRoutine({}, std::move(routine)); }
    void StartRoutine(std::string_view name, Routine routine);
    void RestartRoutine(std::string_view name, Routine routine);
    // A routine that stops itself runs on to its next wait.
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    // Calls after that much scaled time, even if this component is switched off meanwhile.
    void CallAfter(float seconds, std::function<void()> call) { CallAfter({}, seconds, std::move(call)); }
    void CallAfter(std::string_view name, float seconds, std::function<void()> call);
    void CancelCall(std::string_view name);
    void CancelAllCalls();

    // Once, when the object is first active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // The first frame: once, after everything that was made with it has been created.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    // After this frame's routines and tweens.
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    // Only after OnCreate. Whatever is destroyed in the same sweep can still be reached.
    virtual void OnDestroy() {}
    // The app leaves the foreground (focus, then pause) or returns (pause, then focus).
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}

    // Lets the walk over the screen find its components without a dynamic_cast.
    virtual Visual* AsVisual() { return nullptr; }

protected:
    Component() = default;

    // While asleep a component gets no OnUpdate or OnLateUpdate and costs nothing per frame.
    void SetAsleep(bool asleep);

private:
    friend class Object;
    friend class Lifecycle;

    Object* object_ = nullptr;
    std::uint64_t serial_ = 0;  // order of attachment
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool ended_ = false;
    bool updates_ = false;  // its class overrides a per-frame hook
    bool asleep_ = false;
    bool listed_ = false;  // in the per-frame list
    bool ranRoutines_ = false;
};
