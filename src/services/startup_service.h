#pragma once

#include <functional>

#include "engine/assets/reflect.h"

REFLECT_ENUM(DependencyStatus, Available, Disabled, Missing, Outdated);

// The check that must pass before analytics, remote config and messaging can be used.
class StartupService {
public:
    virtual ~StartupService() = default;

    // Checks what those services need of the device and fixes what it can. Answers on the main thread.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
};
