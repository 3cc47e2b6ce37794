#pragma once

#include <optional>
#include <string>

#include "engine/assets/json.h"
#include "engine/process_state.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "remote/sdk_records.h"
#include "services/remote_config_service.h"

namespace VantrelSDK::Runtime::RemoteConfig {

// The SDK's own remote configuration, which serves any key on demand. It shares the service with the game's
// FirebaseRemote, but only the SDK's ad layer reads it. Nothing here times out. Main thread only.
class RemoteConfig : public Component {
public:
    static inline Fresh<Signal<>> OnRemoteConfigLoaded{};
    // The last moment to Add.
    static inline Fresh<Callback<>> OnSetDefaultValues{};

    static bool IsLoaded() { return loaded_; }

    // Sets a key's in-app default.
    static void Add(const std::string& key, const auto& value) { AddText(key, Json::From(value).Dump()); }

    // Empty, zero or false when the key has no value or one of another type.
    static std::string GetString(const std::string& key);
    static std::int64_t GetLong(const std::string& key);
    static double GetDouble(const std::string& key);
    static bool GetBoolean(const std::string& key);

    // Nothing when the key has no value. A value that does not fit gives way to the default, if any.
    template <class T>
    static std::optional<T> Get(const std::string& key) {
        std::optional<T> record;
        Read(key, [&](const Json& json) { record = json.As<T>(); });
        return record;
    }

    // The same once the data are loaded. The record must outlive the routine, as its caller's local does.
    template <class T>
    static Routine WaitAndGet(std::string key, std::optional<T>& record) {
        while (!IsLoaded()) co_await RealSeconds(kPollSeconds);
        record = Get<T>(key);
    }

    static std::string CorrectString(std::string input);

    void RequestPermissionAsync();

    void OnStart() override;

private:
    static constexpr float kPollSeconds = 0.1f;

    static void AddText(const std::string& key, const std::string& text);
    static void Read(const std::string& key, const std::function<void(const Json&)>& take);
    static void InvokeSafely(const Callback<>& action);

    void InitAsync();
    void FetchRemoteConfig();
    void OnFetchCompleted();
    Routine LoadRemoteData();
    Routine InitializeFCMAsync();
    void GetFirebaseTokenAsync();

    static inline Fresh<RemoteValues> FirebaseDefaultData{};
    static inline Fresh<bool> loaded_{false};
    std::optional<DataTypes::FirebaseConfig> _firebaseConfig;
};

}  // namespace VantrelSDK::Runtime::RemoteConfig
