#pragma once

#include "engine/scene/scenes.h"

namespace VantrelSDK::Runtime::Singleton {

// The first active T in the scenes, or a new one on an object named after its class.
template <class T>
T& FindOrMake() {
    if (T* found = Scenes::Find<T>()) return *found;
    return Scenes::ActiveRoot().AddChild(TypeName(typeid(T))).template Add<T>();
}

// The SDK's managers. Unlike the game's, they are made on first use and survive scene loads.
template <class T>
class SingletonComponent : public Component {
public:
    // Never null.
    static T* Instance() {
        if (!_instance) _instance = FindOrMake<T>();
        return _instance;
    }
    static T* I() { return Instance(); }
    static bool IsInstanceValid() { return _instance != nullptr; }
    // Reaching it through Instance has done the work.
    void EnsureInstance() {}

    void OnCreate() override {
        if (_instance && _instance != this) {
            GetObject().Destroy();
        } else {
            _instance = static_cast<T*>(this);
        }
        Scenes::KeepAcrossLoads(GetObject());
    }

private:
    static inline Ref<T> _instance;
};

// A component that is found or made, and then initialised, on first use. It ends with its scene.
template <class T>
class CustomSingleton : public Component {
public:
    static T* Instance() {
        if (!_instance) {
            _instance = FindOrMake<T>();
            static_cast<CustomSingleton&>(*_instance).Init();
        }
        return _instance;
    }

protected:
    virtual void Init() = 0;

private:
    static inline Ref<T> _instance;
};

// A plain object that is made on first use.
template <class T>
class Singleton {
public:
    static T* Instance() {
        static T _instance;
        return &_instance;
    }
};

}  // namespace VantrelSDK::Runtime::Singleton
