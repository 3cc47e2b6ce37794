#pragma once

#include "services/local/local_support.h"
#include "services/startup_service.h"

// The stand-ins need nothing of the device, not even a network.
class LocalStartup : public StartupService {
public:
    void CheckDependencies(std::function<void(DependencyStatus)> done) override {
        AnswerLater([done] { done(DependencyStatus::Available); });
    }
};
