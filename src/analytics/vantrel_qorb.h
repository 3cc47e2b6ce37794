#pragma once

#include <memory>

#include "analytics/analytics_settings.h"
#include "remote/sdk_singleton.h"

namespace VantrelSDK::Runtime::Ad::Settings {
struct AdSettings;
}

// The SDK's setup component, which holds a build's two settings assets.
class VantrelQORB : public VantrelSDK::Runtime::Singleton::SingletonComponent<VantrelQORB> {
public:
    std::shared_ptr<const VantrelSDK::Runtime::Ad::Settings::AdSettings> Ad;
    std::shared_ptr<const VantrelSDK::Runtime::Analytics::QorbAnalyticsSettings> QorbAnalytics;
};
