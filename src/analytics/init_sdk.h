#pragma once

#include <string>

#include "core/singleton.h"
#include "engine/process_state.h"

// Fetches the analytics app-instance id once Firebase's start-up has ended.
class InitSDK : public SingletonComponent<InitSDK> {
public:
    static inline Fresh<std::string> firebaseAppInstanceId{};

    void OnCreate() override;

private:
    Routine FetchInstanceId();
};
