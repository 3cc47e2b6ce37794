/*
 * Translates the SDK's tracking calls into AppsFlyer's event, purchase and ad revenue calls. Init
 * creates the bootstrap component and lets it start the service, and the bootstrap's callback
 * records success. Sending goes straight to the attribution service and doesn't check that result.
 */
#include "analytics/apps_flyer_adapter.h"

#include "analytics/apps_flyer_bootstrap.h"
#include "engine/scene/scenes.h"
#include "remote/vantrel_logger.h"
#include "services/services.h"

namespace VantrelSDK::Runtime::Analytics::Adapters {
namespace {

// An event with an empty name is dropped with a warning. Values are sent as text, and a key that
// occurs twice keeps its last value.
void Send(const std::string& eventName, TrackingList parameters, const char* logNote) {
    if (eventName.empty()) {
        VantrelLogger::LogWarning("AppsFlyer LogEvent: eventName is null or empty");
        return;
    }
    AttributionValues values;
    for (const auto& [key, value] : parameters) values[key] = value.Text();
    Services::Get<AttributionService>().SendEvent(eventName, values);
    VantrelLogger::LogDebug("[AppsFlyer] LogEvent: " + eventName + logNote);
}

void WarnUnused() {
    VantrelLogger::LogWarning("This function is not used for mmp");
}

}  // namespace

MediationNetwork AppsFlyerAdapter::GetMediationNetworkAppsFlyer(Ad::Types::AdNetworkType adMediation) {
    using enum Ad::Types::AdNetworkType;
    // pubscale is reported as AdMob, and a network without a case of its own counts as Custom.
    switch (adMediation) {
        case admob:
        case pubscale: return MediationNetwork::GoogleAdMob;
        case ironSource: return MediationNetwork::IronSource;
        case max: return MediationNetwork::ApplovinMax;
        default: return MediationNetwork::Custom;
    }
}

void AppsFlyerAdapter::Init(const QorbAnalyticsSettings* settings) {
    MmpAdapter::Init(settings);
    // A standard exception from the start is logged and goes no further, so constructing the
    // adapter still succeeds. The success flag then stays false unless the callback had already
    // run.
    try {
        Start();
    } catch (const std::exception& error) {
        VantrelLogger::LogError(fmt::format("Error initializing AppsFlyer: {0}", error.what()));
    }
}

void AppsFlyerAdapter::Start() {
    VantrelLogger::LogDebug("Initializing AppsFlyerAdapter");
    appsFlyerBootstrap = Scenes::KeptRoot().AddChild("AppsFlyerBootstrap").Add<AppsFlyerBootstrap>();
    // Missing settings or an empty dev key end the start here, with the success flag still false.
    // An empty app id is only logged, and the start goes on.
    if (!settings_) return;
    _appsFlyerSettings = settings_->appsFlyerSettings;
    if (DevKey().empty()) {
        VantrelLogger::LogError("AppsFlyer devKey is empty");
        return;
    }
    VantrelLogger::LogInfo(AppId().empty() ? "AppsFlyer appID is empty" : "AppsFlyer appID: " + AppId());
    // The callback may capture this because the bootstrap calls it before Init returns, while the
    // adapter surely exists.
    appsFlyerBootstrap->Init(DevKey(), AppId(), IsDebug(), GetConversionData(), IsSandbox(),
                             [this] { _initializationTcs = true; });
}

void AppsFlyerAdapter::LogEvent(const std::string& eventName) {
    Send(eventName, {}, " (no parameters)");
}

void AppsFlyerAdapter::LogEvent(const std::string& eventName, const TrackingParams& parameters) {
    Send(eventName, parameters.Pairs(), "");
}

// This overload sends nothing; parameters reach AppsFlyer through the TrackingParams one.
void AppsFlyerAdapter::LogEvent(const std::string&, TrackingList) {
    WarnUnused();
}

void AppsFlyerAdapter::SetUserProperty(const std::string&, const std::string&) {
    WarnUnused();
}

// The revenue is sent as text, so 4.99 becomes "4.99", and the quantity is fixed at one. The
// transaction id is not sent.
void AppsFlyerAdapter::TrackIAPRevenue(double revenue, const std::string& currencyCode,
                                       const std::string& productId, const std::string& /*transactionId*/,
                                       const std::string& receipt) {
    Services::Get<AttributionService>().SendEvent("af_purchase", {{"af_currency", currencyCode},
                                                                  {"af_revenue", fmt::format("{}", revenue)},
                                                                  {"af_quantity", "1"},
                                                                  {"af_content_id", productId},
                                                                  {"af_receipt_id", receipt}});
}

void AppsFlyerAdapter::TrackAdRevenue(Ad::Types::AdNetworkType adMediation, const std::string& adFormat,
                                      double revenue, const std::string& adNetwork,
                                      const std::string& currency, const std::string& adUnit) {
    // The network, mediation, currency and revenue form the record itself, while the ad unit and
    // format travel as extra parameters.
    Services::Get<AttributionService>().LogAdRevenue(
        {adNetwork, GetMediationNetworkAppsFlyer(adMediation), currency, revenue},
        {{"ad_unit", adUnit}, {"ad_type", adFormat}});
}

}  // namespace VantrelSDK::Runtime::Analytics::Adapters
