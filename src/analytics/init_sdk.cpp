/*
 * Waits for Firebase's start-up to end, then requests the app-instance id and keeps it in a
 * static.
 */
#include "analytics/init_sdk.h"

#include "engine/platform/log.h"
#include "remote/firebase_remote.h"
#include "services/analytics_service.h"
#include "services/services.h"

void InitSDK::OnCreate() {
    SingletonComponent::OnCreate();
    StartRoutine(FetchInstanceId());
}

Routine InitSDK::FetchInstanceId() {
    co_await Until(FirebaseRemote::IsFirebaseInitCompleted);
    Services::Get<AnalyticsService>().RequestInstanceId(WhileAlive([](const TextAnswer& id) {
        // The throw comes before the assignment, so a failed request leaves the stored id alone.
        if (id.error) throw std::runtime_error(*id.error);
        firebaseAppInstanceId = id.text;
        Log::Info("Firebase App Instance Id: {}", id.text);
    }));
}
