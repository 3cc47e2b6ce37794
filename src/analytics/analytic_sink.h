#pragma once

#include <string>
#include <vector>

#include "analytics/tracking_params.h"
#include "engine/scene/ref.h"

namespace Vantrel::Analytics {

// Where the game facade's events go.
class IAnalytic {
public:
    virtual ~IAnalytic() = default;

    virtual void Init(const std::vector<std::string>& args) = 0;
    virtual void TrackEvent(const std::string& eventName) = 0;
    virtual void TrackEvent(const std::string& eventName, const TrackingParams& parameters) = 0;
    virtual void ApplicationOnPause(bool paused) = 0;

    bool InitSuccess = false;
};

// Until Firebase is available, an event with parameters waits at the gate and one without is dropped.
class FirebaseAnalytics : public IAnalytic, public Referable {
public:
    void Init(const std::vector<std::string>& args) override;
    void TrackEvent(const std::string& eventName) override;
    void TrackEvent(const std::string& eventName, const TrackingParams& parameters) override;
    void ApplicationOnPause(bool /*paused*/) override {}
};

}  // namespace Vantrel::Analytics
