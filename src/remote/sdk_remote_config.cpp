/*
 * Fetches the remote values at start-up, activates them and then serves them by key. OnStart leads
 * to a fetch whose answer is handled on a worker. From there control is posted to the main thread,
 * where listeners may add defaults, the defaults go to the service, and LoadRemoteData emits the
 * signal and at last sets loaded_. A failed fetch follows the same path, only without activation.
 * InitializeFCMAsync waits for loaded_ before it asks for a messaging token. Reads and start-up
 * steps run under Try, which turns a std::exception into a log line.
 */
#include "remote/sdk_remote_config.h"

#include "engine/routine/threads.h"
#include "remote/api_extention.h"
#include "remote/firebase_instance.h"
#include "remote/vantrel_logger.h"
#include "services/messaging_service.h"
#include "services/services.h"

namespace VantrelSDK::Runtime::RemoteConfig {
namespace {

constexpr const char* kFirebaseConfigKey = "FirebaseConfig";
constexpr float kSettleSeconds = 0.1f;

RemoteConfigService& Service() {
    return Services::Get<RemoteConfigService>();
}

// Runs the step and logs a failure behind that heading. False when it failed.
bool Try(const char* heading, const auto& step) {
    // Only std::exception and what derives from it ends here; anything else thrown passes on to
    // the caller.
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        VantrelLogger::Log(Log::Level::Error, heading + std::string(error.what()));
        return false;
    }
}

bool TryRead(const auto& step) {
    return Try("Firebase: Failed to load remote data: ", step);
}

void TryInit(const auto& step) {
    Try("Initialization failed: ", step);
}

template <class T>
T GetPlain(const std::string& key) {
    // Value-initialised, so an empty text leaves 0 or false. Unlike Read, this neither passes the
    // text through CorrectString nor turns to FirebaseDefaultData.
    T value{};
    TryRead([&] {
        if (const std::string text = Service().GetText(key); !text.empty()) Json::Parse(text).Read(value);
    });
    return value;
}

void LogEnd(const FetchResult& fetch) {
    switch (fetch.end) {
        case FetchResult::End::Canceled: VantrelLogger::LogWarning("Firebase: Task was canceled."); break;
        case FetchResult::End::Faulted:
            VantrelLogger::LogWarning("Firebase: Task was-faulted: " + fetch.error);
            break;
        case FetchResult::End::Completed: VantrelLogger::LogInfo("Firebase: Task was successfully."); break;
    }
}

void ActivateIfFetched(const FetchResult& fetch) {
    // The status alone decides on activation, whatever end LogEnd has reported.
    switch (fetch.status) {
        case FetchResult::Status::Pending:
            VantrelLogger::LogWarning("Firebase: Latest Fetch call still pending.");
            break;
        case FetchResult::Status::Throttled:
            VantrelLogger::LogWarning(
                fmt::format("Firebase: Fetch throttled until {0}", fetch.throttledUntil.Format()));
            break;
        case FetchResult::Status::Error:
            VantrelLogger::LogWarning("Firebase: Fetch failed for unknown reason");
            break;
        case FetchResult::Status::OtherFailure: break;
        case FetchResult::Status::Success:
            Service().Activate();
            VantrelLogger::LogInfo(
                fmt::format("Firebase: Remote data loaded at {0}", fetch.fetchTime.Format()));
            break;
    }
}

// Makes a callback for a worker, which runs the given one on the main thread.
std::function<void()> OnMainThread(std::function<void()> callback) {
    return [callback] { MainThread::Post(callback); };
}

}  // namespace

void RemoteConfig::AddText(const std::string& key, const std::string& text) {
    (*FirebaseDefaultData)[key] = text;
    VantrelLogger::LogInfo(fmt::format("Firebase: Added data: {0} - {1}", key, text));
}

std::string RemoteConfig::GetString(const std::string& key) {
    std::string text;
    TryRead([&] { text = CorrectString(Service().GetText(key)); });
    return text;
}

std::int64_t RemoteConfig::GetLong(const std::string& key) {
    return GetPlain<std::int64_t>(key);
}

double RemoteConfig::GetDouble(const std::string& key) {
    return GetPlain<double>(key);
}

bool RemoteConfig::GetBoolean(const std::string& key) {
    return GetPlain<bool>(key);
}

void RemoteConfig::Read(const std::string& key, const std::function<void(const Json&)>& take) {
    // Shared by both attempts. Empty text counts as success without a call to take, so the
    // caller's record stays empty and the default is not tried.
    const auto parse = [&](const std::string& text) {
        VantrelLogger::LogInfo(fmt::format("Firebase: Get remote data: {0} - {1}", key, text));
        if (!text.empty()) take(Json::Parse(text));
    };
    // Text such as {oops throws in Json::Parse, TryRead logs it and gives false, and only then is
    // the default read.
    if (TryRead([&] { parse(CorrectString(Service().GetText(key))); })) return;
    const auto fallback = FirebaseDefaultData->find(key);
    TryRead([&] { parse(fallback == FirebaseDefaultData->end() ? "" : fallback->second); });
}

std::string RemoteConfig::CorrectString(std::string input) {
    return Vantrel::FirebaseService::APIExtention::CorrectString(std::move(input));
}

void RemoteConfig::InvokeSafely(const Callback<>& action) {
    VantrelLogger::LogInfo("InvokeSafely");
    action();
}

void RemoteConfig::OnStart() {
    Core::FirebaseInstance::TryCall(WhileAlive([this] { InitAsync(); }));
}

void RemoteConfig::InitAsync() {
    TryInit([this] { FetchRemoteConfig(); });
}

void RemoteConfig::FetchRemoteConfig() {
    // WhileAlive goes inside the posted callback, so OnFetchCompleted runs on the main thread
    // although the worker calls goOn.
    const auto goOn = OnMainThread(WhileAlive([this] { OnFetchCompleted(); }));
    Service().Fetch([goOn](const FetchResult& fetch) {
        // Activation writes a file, so it stays on the worker.
        LogEnd(fetch);
        ActivateIfFetched(fetch);
        // Posted after activation, so that the reads on the main thread find the new values. It is
        // called for each status, or loading would never finish after a failed fetch.
        goOn();
    });
}

void RemoteConfig::OnFetchCompleted() {
    // Has to come before SetDefaults, which hands over FirebaseDefaultData as the listeners have
    // filled it.
    TryInit([] { InvokeSafely(OnSetDefaultValues); });
    VantrelLogger::LogInfo("Firebase: RemoteConfig");
    Service().SetDefaults(FirebaseDefaultData,
                          OnMainThread(WhileAlive([this] { StartRoutine(LoadRemoteData()); })));
    StartRoutine(InitializeFCMAsync());
}

Routine RemoteConfig::LoadRemoteData() {
    VantrelLogger::LogInfo("Firebase: OnRemoteConfigLoaded");
    TryInit([] { InvokeSafely([] { OnRemoteConfigLoaded->Emit(); }); });
    // Read ahead of loaded_, so a permission answer that comes during the pause can already ask
    // for the token.
    _firebaseConfig = Get<DataTypes::FirebaseConfig>(kFirebaseConfigKey);
    co_await RealSeconds(kSettleSeconds);
    loaded_ = true;
}

Routine RemoteConfig::InitializeFCMAsync() {
    auto read = WaitAndGet(kFirebaseConfigKey, _firebaseConfig);
    co_await read;
    // Logged but not fatal: GetFirebaseTokenAsync returns at once on an empty record.
    if (!_firebaseConfig) VantrelLogger::Log(Log::Level::Error, "FirebaseConfig is null");
    TryInit([this] { GetFirebaseTokenAsync(); });
}

void RemoteConfig::GetFirebaseTokenAsync() {
    if (!_firebaseConfig || !_firebaseConfig->LogFirebaseMessagingToken) return;
    Services::Get<MessagingService>().RequestToken([](const TextAnswer& token) {
        if (!token.error) return;
        VantrelLogger::Log(Log::Level::Error, "Firebase: Failed to get Firebase token: " + *token.error);
    });
}

void RemoteConfig::RequestPermissionAsync() {
    Services::Get<MessagingService>().RequestPermission(WhileAlive([this] {
        VantrelLogger::LogInfo("Firebase request permission async: ");
        GetFirebaseTokenAsync();
    }));
}

}  // namespace VantrelSDK::Runtime::RemoteConfig
