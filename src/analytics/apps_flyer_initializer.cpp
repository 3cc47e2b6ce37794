/*
 * Creates the AppsFlyer adapter, registers it with the tracking manager and, if the start
 * succeeded, waits for Firebase to ask for its app instance id. The id ends up in a static field
 * that other code can read without this component.
 */
#include "analytics/apps_flyer_initializer.h"

#include "analytics/apps_flyer_adapter.h"
#include "analytics/sdk_tracking_manager.h"
#include "remote/firebase_instance.h"
#include "remote/vantrel_logger.h"
#include "services/services.h"

namespace VantrelSDK::Runtime::Analytics::Adapters {
namespace {

constexpr int kMaxPolls = 100;
constexpr float kPollSeconds = 0.1f;

void LogFailure(const std::string& reason) {
    VantrelLogger::LogError(fmt::format("Error getting Firebase instance ID: {0}", reason));
}

}  // namespace

void AppsFlyerInitializer::OnStart() {
    _appsFlyerAdapter = std::make_shared<AppsFlyerAdapter>(TrackingManager::Settings());
    TrackingManager::AddMmpAdapter(_appsFlyerAdapter);
    if (_appsFlyerAdapter->WaitForInitialization()) {
        StartRoutine(FetchInstanceId());
    } else {
        VantrelLogger::LogError("Failed to initialize AppsFlyer");
    }
}

Routine AppsFlyerInitializer::FetchInstanceId() {
    for (int polls = 0; !Core::FirebaseInstance::HasInstance(); ++polls) {
        // The check comes before each wait, so giving up takes 100 waits of 0.1 seconds, about ten
        // seconds in real time.
        if (polls == kMaxPolls) co_return LogFailure("Timeout waiting for Firebase instance");
        co_await RealSeconds(kPollSeconds);
    }
    // The handler captures nothing and writes only to the static field, so it doesn't depend on
    // this component still existing. On an error the field keeps its value.
    Services::Get<AnalyticsService>().RequestInstanceId([](const TextAnswer& id) {
        if (id.error) return LogFailure(*id.error);
        firebaseAppInstanceId = id.text;
        VantrelLogger::LogInfo("Firebase App Instance Id: " + id.text);
    });
}

}  // namespace VantrelSDK::Runtime::Analytics::Adapters
