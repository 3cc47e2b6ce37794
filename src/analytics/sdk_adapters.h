#pragma once

#include "analytics/tracking_adapter.h"
#include "engine/scene/ref.h"

namespace VantrelSDK::Runtime::Analytics::Adapters {

// Sends to Firebase Analytics. What comes before Firebase is available waits at the gate, in order.
class FirebaseTrackingAdapter : public TrackingAdapter, public Referable {
public:
    explicit FirebaseTrackingAdapter(const QorbAnalyticsSettings* settings) { Init(settings); }

    void Init(const QorbAnalyticsSettings* settings) final;
    void LogEvent(const std::string& eventName) override { LogEvent(eventName, TrackingList()); }
    void LogEvent(const std::string& eventName, const TrackingParams& parameters) override {
        LogEvent(eventName, parameters.Pairs());
    }
    void LogEvent(const std::string& eventName, TrackingList parameters) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
};

// Stands by when a build has no analytics settings, and only writes to the log.
class DummyTrackingAdapter : public TrackingAdapter {
public:
    void Init(const QorbAnalyticsSettings* settings) override;
    void LogEvent(const std::string& eventName) override { LogEvent(eventName, TrackingList()); }
    void LogEvent(const std::string& eventName, const TrackingParams& parameters) override {
        LogEvent(eventName, parameters.Pairs());
    }
    void LogEvent(const std::string& eventName, TrackingList parameters) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
};

// For a service that the settings can name but whose package is not in the build.
template <class Base>
class SilentAdapter : public Base {
public:
    explicit SilentAdapter(const QorbAnalyticsSettings* settings) { Base::Init(settings); }

    void LogEvent(const std::string&) override {}
    void LogEvent(const std::string&, const TrackingParams&) override {}
    void LogEvent(const std::string&, TrackingList) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
};

class AppMetricaAdapter : public SilentAdapter<TrackingAdapter> {
public:
    using SilentAdapter::SilentAdapter;
};

class AirBridgeAdapter : public SilentAdapter<MmpAdapter> {
public:
    using SilentAdapter::SilentAdapter;

    void TrackIAPRevenue(double, const std::string&, const std::string&, const std::string&,
                         const std::string&) override {}
    void TrackAdRevenue(Ad::Types::AdNetworkType, const std::string&, double, const std::string&,
                        const std::string&, const std::string&) override {}
};

}  // namespace VantrelSDK::Runtime::Analytics::Adapters
