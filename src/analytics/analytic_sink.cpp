/*
 * Passes the game's events to Firebase Analytics, writing them to the log as well. Init switches
 * collection on once Firebase is ready, and Send is the common last step of both TrackEvent
 * overloads.
 */
#include "analytics/analytic_sink.h"

#include "engine/platform/log.h"
#include "remote/firebase_instance.h"
#include "services/services.h"

namespace Vantrel::Analytics {
namespace {

using FirebaseService::FirebaseInstance;

void Send(const std::string& eventName, const TrackingParams& parameters) {
    // This logs a line per parameter, so an event without parameters leaves no trace here and its
    // TrackEvent overload logs the name itself.
    for (const auto& [key, value] : parameters.Pairs()) {
        Log::Info("FirebaseAnalytics: {}- Parameters: {}--{}", eventName, key, value.Text());
    }
    Services::Get<AnalyticsService>().LogEvent(eventName, ToParameters(parameters.Pairs()));
}

}  // namespace

void FirebaseAnalytics::Init(const std::vector<std::string>&) {
    FirebaseInstance::CheckAndTryInit(WhileAlive([this] {
        Services::Get<AnalyticsService>().SetCollectionEnabled(true);
        InitSuccess = true;
        Log::Info("FirebaseAnalytics Inited");
    }));
}

void FirebaseAnalytics::TrackEvent(const std::string& eventName) {
    if (!FirebaseInstance::HasInstance()) return;
    Send(eventName, {});
    Log::Info("FirebaseAnalytics: {}", eventName);
}

void FirebaseAnalytics::TrackEvent(const std::string& eventName, const TrackingParams& parameters) {
    if (FirebaseInstance::HasInstance()) {
        Send(eventName, parameters);
    } else {
        // The name and parameters are captured by copy, since the caller's references may be gone
        // when Firebase becomes available.
        FirebaseInstance::CheckAndTryInit([eventName, parameters] { Send(eventName, parameters); });
    }
}

}  // namespace Vantrel::Analytics
