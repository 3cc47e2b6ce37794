#pragma once

#include <memory>
#include <string>

#include "engine/process_state.h"
#include "engine/scene/component.h"

namespace VantrelSDK::Runtime::Analytics::Adapters {

class AppsFlyerAdapter;

// Starts attribution on its first frame, then fetches the id that LevelPlay takes as its user id.
class AppsFlyerInitializer : public Component {
public:
    // Empty until it has been fetched.
    static inline Fresh<std::string> firebaseAppInstanceId{};

    void OnStart() override;

private:
    Routine FetchInstanceId();

    std::shared_ptr<AppsFlyerAdapter> _appsFlyerAdapter;
};

}  // namespace VantrelSDK::Runtime::Analytics::Adapters
