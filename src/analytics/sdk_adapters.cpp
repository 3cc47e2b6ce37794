/*
 * Turns tracking calls into calls on the Firebase analytics service, or into log lines for the
 * dummy. A Firebase call runs at once when the instance exists and otherwise goes to the gate as a
 * closure, so the closures own copies of the names and values.
 */
#include "analytics/sdk_adapters.h"

#include "remote/firebase_instance.h"
#include "remote/vantrel_logger.h"
#include "services/services.h"

namespace VantrelSDK::Runtime::Analytics::Adapters {
namespace {

// The gate would run the step at once too, but with a log line each time.
void WhenAvailable(std::function<void()> step) {
    if (Core::FirebaseInstance::HasInstance()) {
        // Runs inside the caller's call, so an exception from the service reaches the caller.
        step();
    } else {
        Core::FirebaseInstance::TryCall(std::move(step));
    }
}

}  // namespace

void FirebaseTrackingAdapter::Init(const QorbAnalyticsSettings*) {
    if (Core::FirebaseInstance::HasInstance()) return;
    Core::FirebaseInstance::TryCall(WhileAlive([this] { InitSuccess = true; }));
}

void FirebaseTrackingAdapter::LogEvent(const std::string& eventName, TrackingList parameters) {
    // Written before the gate, so this line tells that the event was asked for, not that it was
    // sent.
    VantrelLogger::LogColor("green", "Firebase Log event: " + eventName);
    // Converting here, outside the step, gives a waiting event the values it had when it was
    // logged.
    WhenAvailable([eventName, converted = ToParameters(parameters)] {
        Services::Get<AnalyticsService>().LogEvent(eventName, converted);
    });
}

void FirebaseTrackingAdapter::SetUserProperty(const std::string& key, const std::string& value) {
    WhenAvailable([key, value] {
        // An empty value goes out as "none", so the property still has a value.
        Services::Get<AnalyticsService>().SetUserProperty(key, value.empty() ? "none" : value);
    });
}

void DummyTrackingAdapter::Init(const QorbAnalyticsSettings*) {
    VantrelLogger::Log("<color=#00FFAA>DummyTrackingAdapter Init</color>");
}

void DummyTrackingAdapter::LogEvent(const std::string& eventName, TrackingList parameters) {
    std::string message = "DummyTrackingAdapter LogEvent: <color=#FF00FF>" + eventName + "</color>";
    for (const auto& [key, value] : parameters) {
        message += fmt::format("\n<color=#00FF00>{} : {}</color>", key, value.Text());
    }
    VantrelLogger::Log(message);
}

void DummyTrackingAdapter::SetUserProperty(const std::string& key, const std::string& value) {
    VantrelLogger::Log(
        fmt::format("DummyTrackingAdapter SetUserProperty: <color=#FF00FF>{} : {}</color>", key, value));
}

}  // namespace VantrelSDK::Runtime::Analytics::Adapters
