#pragma once

#include "engine/scene/scenes.h"

void LogMissingSingleton(const std::type_info& type);

// Base of a manager that any code can reach by its type. The first one created wins. A subclass that
// overrides OnCreate calls this one first.
template <class T, class Base = Component>
class SingletonComponent : public Base {
public:
    // Searches the scenes when none is registered; null, after an error line, when that finds nothing.
    static Ref<T> Instance() {
        if (!singleton) singleton = Scenes::Find<T>();
        if (!singleton) LogMissingSingleton(typeid(T));
        return singleton;
    }

    // Never searches.
    static bool IsInstanceValid() { return singleton.Get() != nullptr; }

    void OnCreate() override {
        if (singleton && singleton.Get() != this) return this->GetObject().Destroy();
        singleton = static_cast<T*>(this);
        Base::OnCreate();
    }

private:
    static inline Ref<T> singleton;
};

// One plain object of T for the whole process, made when it is first asked for.
template <class T>
class Singleton {
public:
    static T& Instance() {
        static T singleton;
        return singleton;
    }
};
