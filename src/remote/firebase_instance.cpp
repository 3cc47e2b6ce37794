/*
 * Checks Firebase's dependencies once for many callers and holds their callbacks until the answer
 * comes. TryCall queues a callback, StartCheck begins the check, and its answer runs the queue.
 * After a success it also requests the app-instance id, which serves a second queue.
 */
#include "remote/firebase_instance.h"

#include <utility>

#include "remote/vantrel_logger.h"
#include "services/analytics_service.h"
#include "services/services.h"
#include "services/startup_service.h"

namespace VantrelSDK::Runtime::Core {
namespace {

// Empties the queue first, and lets no callback's failure cost the others their turn.
template <class... Args>
void RunAll(std::vector<std::function<void(const Args&...)>>& queue, const Args&... args) {
    // A callback that queues again pushes to the emptied vector, so the list under this loop does
    // not change.
    for (const auto& callback : std::exchange(queue, {})) {
        try {
            callback(args...);
        } catch (const std::exception& error) {
            Log::Exception("Firebase callback", error);
        }
    }
}

}  // namespace

void FirebaseInstance::TryCall(std::function<void()> onInitSuccess) {
    if (HasInstance()) {
        VantrelLogger::LogInfo("Instance already exists. Call event");
        onInitSuccess();
        return;
    }
    OnInitSuccessEvent->push_back(std::move(onInitSuccess));
    if (_isInitializing) {
        VantrelLogger::LogInfo("Instance is initializing. Push event to pending stack");
    } else {
        StartCheck();
    }
}

void FirebaseInstance::TryGetFirebaseInstanceId(std::function<void(const std::string&)> onSuccess) {
    // An empty id means that none has come yet.
    if (!_firebaseInstanceId->empty()) {
        onSuccess(_firebaseInstanceId);
        return;
    }
    OnSetFirebaseInstanceId->push_back(std::move(onSuccess));
    _isWaitingForInstanceId = true;
}

void FirebaseInstance::StartCheck() {
    VantrelLogger::LogInfo("Initializing Firebase Instance");
    _isInitializing = true;
    try {
        Init();
    } catch (const std::exception& error) {
        VantrelLogger::LogError("Firebase initialization failed:", error.what());
        // If starting the check throws, the flag has to drop, or later callers would queue behind
        // a check that is not running. Those already queued wait for the next one.
        _isInitializing = false;
    }
}

void FirebaseInstance::Init() {
    Services::Get<StartupService>().CheckDependencies([](DependencyStatus status) {
        // Set before the queue runs, so a callback that calls TryCall after a success runs its own
        // at once.
        _firebaseInstance = status == DependencyStatus::Available;
        if (HasInstance()) Services::Get<AnalyticsService>().SetCollectionEnabled(true);
        RunAll(*OnInitSuccessEvent);
        if (HasInstance()) {
            VantrelLogger::LogInfo("Firebase Available!");
            HandleFirebaseInitDone();
        } else {
            VantrelLogger::LogInfo(
                fmt::format("Could not resolve all Firebase dependencies: {0}", EnumName(status)));
        }
        // Still true while the queue runs, so a nested TryCall after a failure only queues.
        _isInitializing = false;
        // Whoever queued while the callbacks of a failed check ran is the next caller.
        if (!OnInitSuccessEvent->empty()) StartCheck();
    });
}

void FirebaseInstance::HandleFirebaseInitDone() {
    Services::Get<AnalyticsService>().RequestInstanceId([](const TextAnswer& id) {
        if (id.error) {
            Log::Error("Error set firebase instance id {}", *id.error);
            return;
        }
        // Stored first, so a callback that asks for the id again finds it here.
        _firebaseInstanceId = id.text;
        RunAll(*OnSetFirebaseInstanceId, id.text);
        _isWaitingForInstanceId = false;
    });
}

}  // namespace VantrelSDK::Runtime::Core
