/*
 * Spreads the game's events over a list of sinks and ties the app's focus changes to the screen or
 * ad on view. Creation starts a wait for Firebase that ends in the instance id request, while
 * start loads the settings and builds the sink list. Screen reports and ad notices leave behind
 * the state that focus events read later. Until the list is built, an event passes through an
 * empty loop and is lost.
 */
#include "analytics/tracking_manager.h"

#include "engine/platform/log.h"
#include "remote/firebase_remote.h"
#include "remote/vantrel_settings.h"
#include "services/services.h"

namespace Vantrel::Analytics {
namespace {

constexpr float kAdScreenSeconds = 2;

}  // namespace

void TrackingManager::OnCreate() {
    SingletonComponent::OnCreate();
    StartRoutine(WaitToGetAnalyticsId());
}

void TrackingManager::OnStart() {
    vantrelSettings = VantrelSettings::LoadInstance();
    if (!vantrelSettings) Log::Error("Vantrel Settings is NULL");
    InitTracking();
}

void TrackingManager::OnFocus(bool focused) {
    TrackEvent(focused ? "app_back" : "app_ignore", {{"screen", FocusScreen()}});
}

std::string TrackingManager::FocusScreen() const {
    // A type outside these three falls back to the last screen reported.
    switch (static_cast<AnalyticID::AdsType>(adsType)) {
        case AnalyticID::AdsType::interstitial: return "inter";
        case AnalyticID::AdsType::rewarded: return "reward";
        case AnalyticID::AdsType::app_open: return "appopen";
        default: return currentScreen;
    }
}

void TrackingManager::InitTracking() {
    // Emptied first so that a repeated call does not leave two Firebase sinks, which would send
    // each event twice.
    Analytics.clear();
    Analytics.push_back(std::make_unique<FirebaseAnalytics>());
    Analytics.back()->Init({});
    IsInited = true;
}

Routine TrackingManager::WaitToGetAnalyticsId() {
    // The id is asked for only once Firebase reports its setup complete; the wait holds up this
    // routine, not the game's start.
    co_await Until(FirebaseRemote::IsFirebaseInitCompleted);
    GetAnalyticsId();
}

void TrackingManager::GetAnalyticsId() {
    Services::Get<AnalyticsService>().RequestInstanceId([](const TextAnswer& id) {
        if (id.error) return Log::Error("Lỗi khi lấy Analytics Instance ID: {}", *id.error);
        firebaseAppInstanceId = id.text;
        Log::Info("Analytics Instance ID: {}", id.text);
    });
}

void TrackingManager::SetUserProperty(const std::string& id) {
    // Stored even when empty, so a later empty id replaces an earlier one here but sends nothing
    // to the service.
    attributionId = id;
    if (id.empty()) {
        Log::Info("FirebaseAnalytics Attribution Id is EMPTY");
    } else {
        StartRoutine(WaitToSetAttributionId(id));
    }
}

Routine TrackingManager::WaitToSetAttributionId(std::string id) {
    co_await Until(FirebaseRemote::IsFirebaseInitCompleted);
    Services::Get<AnalyticsService>().SetUserProperty("attribution_id", id);
    Log::Info("FirebaseAnalytics SetUserProperty Attribution Id: {}", id);
}

void TrackingManager::TrackEvent(const std::string& eventName, const TrackingParams& parameters) {
    for (const auto& sink : Analytics) sink->TrackEvent(eventName, parameters);
}

void TrackingManager::TrackEvent(const std::string& eventName) {
    for (const auto& sink : Analytics) sink->TrackEvent(WithoutBlanks(eventName));
}

void TrackingManager::TrackLimitedEvent(const std::string& eventName) {
    for (const auto& sink : LimitedAnalytics) sink->TrackEvent(WithoutBlanks(eventName));
}

void TrackingManager::TrackLimitedEvent(const std::string& eventName, const TrackingParams& parameters) {
    for (const auto& sink : LimitedAnalytics) sink->TrackEvent(WithoutBlanks(eventName), parameters);
}

void TrackingManager::TrackButtonGameScreen(AnalyticID::ScreenID screenName, AnalyticID::ButtonID buttonName,
                                            int level) {
    currentScreen = EnumName(screenName);
    TrackEvent("game_screen", {{"screen", screenName}, {"button", buttonName}, {"level", level}});
}

void TrackingManager::ShowAdsEvent(int adsTypeInt) {
    adsType = adsTypeInt;
    StartRoutine(ResetAdsType());
}

void TrackingManager::CloseAdsEvent() {
    StartRoutine(ResetAdsType());
}

Routine TrackingManager::ResetAdsType() {
    // The wait comes before the reset, since clearing at once would give a focus change that
    // follows the call the screen's name instead of the ad's.
    co_await RealSeconds(kAdScreenSeconds);
    adsType = 0;
}

}  // namespace Vantrel::Analytics
