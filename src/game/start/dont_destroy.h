#pragma once

#include "core/singleton.h"

// Keeps its object, and all below it, for as long as the game runs.
class DontDestroy : public SingletonComponent<DontDestroy> {
public:
    void OnCreate() override {
        SingletonComponent::OnCreate();
        if (!GetObject().IsDoomed()) Scenes::KeepAcrossLoads(GetObject());
    }
};
