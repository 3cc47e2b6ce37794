/*
 * Declares the adapter through which the tracking dispatcher reaches AppsFlyer. The constructor
 * runs the whole start, so WaitForInitialization already holds the final result when the object is
 * handed over.
 */
#pragma once

#include "analytics/analytics_settings.h"
#include "analytics/tracking_adapter.h"
#include "engine/scene/ref.h"
#include "services/attribution_service.h"

// The bootstrap class lives in the global namespace, so it has to be declared before the namespace
// below opens; inside, the same line would name a different class.
class AppsFlyerBootstrap;

namespace VantrelSDK::Runtime::Analytics::Adapters {

// The dispatcher's way to AppsFlyer. Making one starts AppsFlyer.
class AppsFlyerAdapter : public MmpAdapter {
public:
    explicit AppsFlyerAdapter(const QorbAnalyticsSettings* settings) { Init(settings); }

    static MediationNetwork GetMediationNetworkAppsFlyer(Ad::Types::AdNetworkType adMediation);

    // These getters read the adapter's own copy of the settings, which holds the defaults until
    // Start has filled it.
    const std::string& DevKey() const { return _appsFlyerSettings.devKey; }
    const std::string& AppId() const { return _appsFlyerSettings.appId; }
    bool GetConversionData() const { return _appsFlyerSettings.getConversionData; }
    bool IsDebug() const { return _appsFlyerSettings.isDebug; }
    bool IsSandbox() const { return _appsFlyerSettings.isSandbox; }

    // Whether the start succeeded. It ends inside Init, so there is never anything to wait for.
    bool WaitForInitialization() const { return _initializationTcs; }

    // The constructor calls this, and a virtual call made there can't reach a subclass; being
    // final, it rules out an override that would be passed over.
    void Init(const QorbAnalyticsSettings* settings) final;
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const TrackingParams& parameters) override;
    void LogEvent(const std::string& eventName, TrackingList parameters) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;
    void TrackIAPRevenue(double revenue, const std::string& currencyCode, const std::string& productId,
                         const std::string& transactionId, const std::string& receipt) override;
    void TrackAdRevenue(Ad::Types::AdNetworkType adMediation, const std::string& adFormat, double revenue,
                        const std::string& adNetwork, const std::string& currency,
                        const std::string& adUnit) override;

private:
    void Start();

    // Start copies this from the build's settings, so later changes to those don't reach the
    // adapter.
    AppsFlyerSettings _appsFlyerSettings;
    Ref<AppsFlyerBootstrap> appsFlyerBootstrap;
    bool _initializationTcs = false;  // the start's result
};

}  // namespace VantrelSDK::Runtime::Analytics::Adapters
