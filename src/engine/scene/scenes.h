#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"

enum class LoadSceneMode { Single, Additive };

// A load or unload under way. A load whose activation is held stays at a progress of 0.9.
struct SceneOperation {
    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
};

namespace Scenes {

// The builder is given the scene's root.
void Register(std::string name, Builder build);
bool Exists(std::string_view name);

// The scene is built and activated at the start of a later frame. Null for an unknown name.
std::shared_ptr<SceneOperation> Load(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
// Null unless that scene is loaded beside another.
std::shared_ptr<SceneOperation> Unload(std::string_view name);
bool IsLoaded(std::string_view name);

// The root of the scene last loaded in single mode; it bears the scene's name.
Object& ActiveRoot();
// The root of what survives scene loads.
Object& KeptRoot();
void KeepAcrossLoads(Object& object);
// The loaded scenes' roots, then the kept one.
const std::vector<Object*>& Roots();

// True from the moment the engine starts to shut down: nothing new should be made then.
bool ShuttingDown();

// The first component in hierarchy order on an active object that passes the test.
Component* FindComponent(bool (*test)(Component&));

template <class T>
T* Find() {
    return dynamic_cast<T*>(
        FindComponent([](Component& each) { return dynamic_cast<T*>(&each) != nullptr; }));
}

// For the engine's frame loop.
void Open();
void RunOperations();
void Close();

}  // namespace Scenes
