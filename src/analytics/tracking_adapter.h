#pragma once

#include <string>

#include "analytics/tracking_params.h"

namespace VantrelSDK::Runtime::Analytics {

struct QorbAnalyticsSettings;

// Takes the dispatcher's events and user properties to one analytics service.
class TrackingAdapter {
public:
    virtual ~TrackingAdapter() = default;

    // The settings may be null, and outlive the adapter.
    virtual void Init(const QorbAnalyticsSettings* settings) { settings_ = settings; }
    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void LogEvent(const std::string& eventName, const TrackingParams& parameters) = 0;
    virtual void LogEvent(const std::string& eventName, TrackingList parameters) = 0;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;

    bool IsInitializing = false;
    bool InitSuccess = false;

protected:
    const QorbAnalyticsSettings* settings_ = nullptr;
};

// The adapter of an attribution service, which also takes revenue.
class MmpAdapter : public TrackingAdapter {
public:
    virtual void TrackIAPRevenue(double revenue, const std::string& currencyCode,
                                 const std::string& productId, const std::string& transactionId,
                                 const std::string& receipt) = 0;
    virtual void TrackAdRevenue(Ad::Types::AdNetworkType adMediation, const std::string& adFormat,
                                double revenue, const std::string& adNetwork, const std::string& currency,
                                const std::string& adUnit) = 0;
};

}  // namespace VantrelSDK::Runtime::Analytics
