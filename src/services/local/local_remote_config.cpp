/*
 * Keeps three sets of values: fetched, activated and defaults. A fetch runs on the worker and
 * fills the first, Activate copies it to the second and has it saved, and GetText looks in the
 * second before the third. Fetched values therefore stay out of sight until Activate. The mutex
 * guards all three, since the worker and the callers share them.
 */
#include "services/local/local_remote_config.h"

#include "engine/net/http.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace {

RemoteValues ToValues(const Json& json) {
    RemoteValues values;
    for (const auto& [key, value] : json.AsMembers()) {
        // A string is kept without its quotes and anything else as its JSON text, so the number 5
        // becomes the text 5.
        values[key] = value.IsString() ? value.AsString() : value.Dump();
    }
    return values;
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(const StandInSettings& settings)
    : served_(settings.remoteConfig),
      url_(settings.remoteConfigUrl),
      path_(Device::DataFolder() + "/remote-config.json") {
    // A broken file costs only the saved values: activated_ stays empty and reads fall back to the
    // defaults.
    try {
        if (const auto saved = Files::ReadOwn(path_)) activated_ = ToValues(Json::Parse(*saved));
    } catch (const std::exception& error) {
        Log::Warning("The activated remote values are unreadable: {}", error.what());
    }
}

RemoteValues LocalRemoteConfig::Download() const {
    if (!Device::NetworkReachable()) throw std::runtime_error("no network");
    if (url_.empty()) return ToValues(served_);
    const HttpResponse response = Http::Send({.url = url_});
    if (!response.Succeeded()) throw std::runtime_error(response.error);
    return ToValues(Json::Parse(response.body));
}

void LocalRemoteConfig::Fetch(std::function<void(const FetchResult&)> done) {
    worker_.Post([this, done, now = Calendar::Now()] {
        FetchResult result{.fetchTime = now};
        try {
            // Runs before the lock is taken, so a slow request does not hold up GetText. If it
            // throws, the values fetched earlier stay.
            RemoteValues values = Download();
            const std::lock_guard lock(mutex_);
            fetched_ = std::move(values);
        } catch (const std::exception& error) {
            result = {FetchResult::End::Faulted, error.what(), FetchResult::Status::Error};
        }
        // The lock ended with the try block, so done can call Activate or GetText from here
        // without a deadlock.
        done(result);
    });
}

void LocalRemoteConfig::Activate() {
    const std::lock_guard lock(mutex_);
    if (!fetched_ || *fetched_ == activated_) return;
    activated_ = *fetched_;
    // The worker gets its own copy of the values and so can write the file without the lock.
    worker_.Post([path = path_, saved = Json(Json::Members(activated_.begin(), activated_.end()))] {
        try {
            Files::Write(path, saved.Dump());
        } catch (const std::system_error& error) {
            Log::Error("The activated remote values were not saved: {}", error.what());
        }
    });
}

void LocalRemoteConfig::SetDefaults(RemoteValues defaults, std::function<void()> done) {
    const std::lock_guard lock(mutex_);
    // Merges: a key given again is replaced, and the other earlier defaults stay.
    for (auto& [key, value] : defaults) defaults_[key] = std::move(value);
    worker_.Post(std::move(done));
}

std::string LocalRemoteConfig::GetText(const std::string& key) const {
    const std::lock_guard lock(mutex_);
    for (const RemoteValues* values : {&activated_, &defaults_}) {
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return "";
}
