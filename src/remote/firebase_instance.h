#pragma once

#include <functional>
#include <string>
#include <vector>
#include "engine/process_state.h"

namespace VantrelSDK::Runtime::Core {

// The gate in front of Firebase. The first caller starts the dependency check and the others queue behind
// it. Main thread only; a caller that may be gone by the end wraps its callback in WhileAlive.
class FirebaseInstance {
public:
    // A check has succeeded.
    static bool HasInstance() { return _firebaseInstance; }
    // Runs the callback now if Firebase is available, else when the check ends, even if it fails. After a
    // failure the next caller starts another check.
    static void TryCall(std::function<void()> onInitSuccess);
    // Hands over the analytics app-instance id once it is known; never, if its request fails.
    static void TryGetFirebaseInstanceId(std::function<void(const std::string&)> onSuccess);

private:
    static void StartCheck();
    static void Init();
    static void HandleFirebaseInitDone();

    static inline Fresh<bool> _firebaseInstance{false};
    static inline Fresh<std::string> _firebaseInstanceId{};
    static inline Fresh<bool> _isWaitingForInstanceId{false};
    static inline Fresh<bool> _isInitializing{false};
    static inline Fresh<std::vector<std::function<void()>>> OnInitSuccessEvent{};
    static inline Fresh<std::vector<std::function<void(const std::string&)>>> OnSetFirebaseInstanceId{};
};

}  // namespace VantrelSDK::Runtime::Core

namespace Vantrel::FirebaseService {

// The game's way to the same gate.
class FirebaseInstance {
public:
    static bool HasInstance() { return Gate::HasInstance(); }
    static void CheckAndTryInit(std::function<void()> callback) { Gate::TryCall(std::move(callback)); }

private:
    using Gate = VantrelSDK::Runtime::Core::FirebaseInstance;
};

}  // namespace Vantrel::FirebaseService
