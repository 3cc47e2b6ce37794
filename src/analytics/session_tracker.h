#pragma once

#include "remote/sdk_singleton.h"

namespace VantrelSDK::Runtime::Analytics {

// Counts the app's starts per calendar day and reports each one.
class SessionTracker : public Singleton::SingletonComponent<SessionTracker> {
public:
    static constexpr const char* LastSessionDateKey = "LastSessionDate";
    static constexpr const char* SessionCountKey = "SessionCount";
    static constexpr const char* FirstOpenDateKey = "FirstOpenDateKey";

    void OnStart() override;

private:
    static void TrackSessionStart();
};

}  // namespace VantrelSDK::Runtime::Analytics
