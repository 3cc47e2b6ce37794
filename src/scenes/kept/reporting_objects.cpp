/*
 * Adds the reporting services to the kept node, each on a child of its own but for the two
 * Firebase components, which share one.
 */
#include "scenes/kept/reporting_objects.h"

#include "analytics/apps_flyer_initializer.h"
#include "analytics/init_sdk.h"
#include "analytics/session_tracker.h"
#include "analytics/tracking_manager.h"
#include "engine/assets/resources.h"
#include "remote/firebase_messaging.h"
#include "remote/firebase_remote.h"

void AddReportingObjects(ui::Node kept) {
    // The default records are set as soon as the remote configuration is added, ahead of
    // messaging, so there are values before any are fetched.
    kept->AddChild("Firebase", [](Object& firebase) {
        firebase.Add<FirebaseRemote>().SetDefaultRecords(Resources::Load<Json>("RemoteDefaults"));
        firebase.Add<Vantrel::FirebaseService::FirebaseMessaging>();
    });
    kept.AddChild("TrackingManager").Add<Vantrel::Analytics::TrackingManager>();
    kept.AddChild("SessionTracker").Add<VantrelSDK::Runtime::Analytics::SessionTracker>();
    kept.AddChild("AppsFlyerInitializer")
        .Add<VantrelSDK::Runtime::Analytics::Adapters::AppsFlyerInitializer>();
    kept.AddChild("InitSDK").Add<InitSDK>();
}
