/*
 * Takes the remote records from the fetch to their final values. OnCreate starts both the gate
 * callback that fetches and a routine that waits for the fetch to end, well or badly. The routine
 * then pushes the defaults, the service's answer reads and parses the keys on a worker, and
 * Publish swaps the results in on the main thread. The token request waits for that last step,
 * because one of the records decides whether it is made.
 */
#include "remote/firebase_remote.h"

#include <algorithm>

#include "engine/assets/json.h"
#include "engine/platform/log.h"
#include "engine/process_state.h"
#include "engine/routine/threads.h"
#include "engine/scene/object.h"
#include "remote/api_extention.h"
#include "remote/firebase_instance.h"
#include "services/messaging_service.h"
#include "services/services.h"

namespace Vantrel::FirebaseService {
namespace {

// Its listeners end with their owners, but a new engine starts with none.
const ProcessState::Starter defaultListenersStart([] { FirebaseRemote::OnSetDefault = {}; });

}  // namespace

void FirebaseRemote::SetDefaultRecords(const Json& records) {
    OnValidate();
    for (const auto& [key, record] : records.AsMembers()) {
        const auto listed = std::ranges::find(commonClass, key, &DefaultRecord::key);
        // A throw here leaves the records handled earlier in the loop already set.
        if (listed == commonClass.end()) throw JsonError("no remote record has the key " + key);
        listed->set(record);
    }
}

std::string FirebaseRemote::CopyDefaultValue(int index) {
    OnValidate();
    // An index out of range throws, and so does a negative one, which turns into a huge unsigned
    // number.
    return commonClass.at(index).text();
}

template <class Record>
std::string FirebaseRemote::TextOf(const Record& record) {
    return Json::From(record).Dump();
}

template <class Record>
void FirebaseRemote::ListDefault(const char* key, Record& record) {
    // Both lambdas hold a reference to the member, so the text shows its value at the time of the
    // call, and setting it replaces the whole record.
    commonClass.push_back({key, [&record] { return TextOf(record); },
                           [&record](const Json& json) { record = json.As<Record>(); }});
}

void FirebaseRemote::ApiDebug(const std::string& content) {
    Log::Info("Tag Vantrel log {0}", content);
}

void FirebaseRemote::OnCreate() {
    SingletonComponent::OnCreate();
    InitDefault();
    // A duplicate is on its way out and must not fetch again.
    if (GetObject().IsDoomed()) return;
    VantrelSDK::Runtime::Core::FirebaseInstance::TryCall(WhileAlive([this] { Init(); }));
    StartRoutine(WaitForFetch());
}

void FirebaseRemote::Init() {
    // Reached after a failed check too, so the fetch is tried either way.
    initCompleted_ = true;
    FetchDataAsync();
    GetFirebaseTokenAsync();
}

void FirebaseRemote::FetchDataAsync() {
    auto& service = Services::Get<RemoteConfigService>();
    service.Fetch(
        [&service, remote = Ref(this)](const FetchResult& fetch) { FetchComplete(service, fetch, remote); });
}

void FirebaseRemote::FetchComplete(RemoteConfigService& service, const FetchResult& fetch,
                                   Ref<FirebaseRemote> remote) {
    switch (fetch.end) {
        case FetchResult::End::Canceled: ApiDebug("Fetch canceled."); break;
        case FetchResult::End::Faulted: ApiDebug("Fetch encountered an error."); break;
        case FetchResult::End::Completed: ApiDebug("Fetch completed successfully!"); break;
    }
    switch (fetch.status) {
        case FetchResult::Status::Pending: ApiDebug("Latest Fetch call still pending."); break;
        case FetchResult::Status::Throttled:
            ApiDebug("Fetch throttled until " + fetch.throttledUntil.Format());
            break;
        case FetchResult::Status::Error: ApiDebug("Fetch failed for unknown reason"); break;
        case FetchResult::Status::OtherFailure: break;
        case FetchResult::Status::Success:
            // Activated before the post below, so the fetched values are in force when
            // WaitForFetch goes on.
            service.Activate();
            ApiDebug(
                fmt::format("Remote data loaded and ready (last fetch time {0}).", fetch.fetchTime.Format()));
            break;
    }
    // Posted whatever the status, since a failed fetch still has to let the defaults through.
    MainThread::Post([remote] {
        if (remote) remote->IsFirebaseFetchCompleted = true;
    });
}

Routine FirebaseRemote::WaitForFetch() {
    co_await Until([this] { return IsFirebaseFetchCompleted; });
    SetupDefaultConfig();
}

void FirebaseRemote::PushDefaults(RemoteValues defaults) {
    auto& service = Services::Get<RemoteConfigService>();
    // The read waits for the service's answer, so that a key the server does not set can fall back
    // on the default just pushed.
    service.SetDefaults(std::move(defaults),
                        [&service, remote = Ref(this)] { GetRemoteData(service, remote); });
}

template <class Record>
FirebaseRemote::Replacement FirebaseRemote::Read(const RemoteConfigService& service, const char* key,
                                                 const Record* FirebaseRemote::*field) {
    try {
        const std::string text = APIExtention::CorrectString(service.GetText(key));
        ApiDebug(fmt::format(" FirebaseRemote - key {0}:{1}", key, text));
        return [field, record = std::make_shared<const Record>(Json::Parse(text).As<Record>())](
                   FirebaseRemote& remote) {
            // The owner is stored before the pointer is set, because the field is a raw pointer
            // and the lambda goes away with its list.
            remote.fetchedRecords_.push_back(record);
            remote.*field = record.get();
        };
    } catch (const std::exception&) {
        // A bad key keeps the record it has.
        return nullptr;
    }
}

void FirebaseRemote::Publish(Replacements replacements, Ref<FirebaseRemote> remote) {
    // The records change in one main-thread step, so code there sees none or all of the
    // replacements. The flag comes last.
    MainThread::Post([replacements = std::move(replacements), remote] {
        if (!remote) return;
        for (const Replacement& replace : replacements) {
            if (replace) replace(*remote);
        }
        getDataCompleted_ = true;
    });
}

void FirebaseRemote::GetFirebaseTokenAsync() {
    StartRoutine(WaitToGetToken());
}

Routine FirebaseRemote::WaitToGetToken() {
    // The switch read next is itself in a remote record, so that record must be final first.
    co_await Until(IsFirebaseGetDataCompleted);
    if (GetFirebaseConfig().LogFirebaseMessagingToken) GetTokenAsync();
}

void FirebaseRemote::GetTokenAsync() {
    // Asking is what registers the device; listeners get the token from the service.
    Services::Get<MessagingService>().RequestToken([](const TextAnswer&) {});
}

void FirebaseRemote::RequestPermissionAsync() {
    Services::Get<MessagingService>().RequestPermission(WhileAlive([this] {
        ApiDebug("Firebase request permission async: ");
        // Follows whatever the user answered, as the callback carries no answer.
        GetFirebaseTokenAsync();
    }));
}

}  // namespace Vantrel::FirebaseService
