/*
 * Loads a full-screen ad and guards its client for use from several threads. Actions run through
 * Try, which works on its own copy of the shared pointer and turns an exception into a logged
 * false, so the client outlives an action even when Destroy runs meanwhile. While Reload is inside
 * the client, IsAdAvailable answers false, and with it Show and ShowDelay.
 */
#include "native_ads/native_full.h"

#include "engine/platform/log.h"
#include "native_ads/client_factory.h"

void NativeFull::Load(const std::string& adUnitId, const AdRequest& request,
                      const AdLoadCallback<NativeFull>& adLoadCallback) {
    if (!AdLoad::CheckCallback(bool(adLoadCallback))) return;
    const auto client = NativeMobileAds::GetClientFactory().BuildNativeFullClient();
    client->CreateNativeFull();
    AdLoad::Start(client, adLoadCallback, [&] { client->LoadAd(adUnitId, request); });
}

NativeFull::NativeFull(std::shared_ptr<INativeFullClient> client) : client_(std::move(client)) {
    // RegisterAdEvents dereferences client_, so it needs one.
    if (client_) RegisterAdEvents();
}

bool NativeFull::Reload(const std::string& adUnitId, const AdRequest& request) {
    std::unique_lock lock(lock_);
    if (!client_) {
        Log::Error("Client is null. Cannot reload ad.");
        return false;
    }
    // Tests and sets the flag in one step under the lock: of two threads that reload at once, one
    // goes on and the other gets false.
    if (std::exchange(loading_, true)) {
        Log::Warning("Ad is already loading. Skipping reload request.");
        return false;
    }
    // The client call runs unlocked, so that other threads can query the ad meanwhile. loading_
    // keeps a second reload out.
    lock.unlock();
    const bool started = Try("Error reloading ad: ", [&](auto& client) { client.LoadAd(adUnitId, request); });
    lock.lock();
    // Reached even when LoadAd throws a std::exception, since Try catches it. Otherwise the ad
    // would count as loading for good.
    loading_ = false;
    // True means that the request was handed over, not that an ad has arrived.
    return started;
}

bool NativeFull::IsAdAvailable() const {
    const std::lock_guard lock(lock_);
    return client_ && !loading_ && client_->IsAdAvailable();
}

bool NativeFull::IsVisible() const {
    const std::lock_guard lock(lock_);
    return client_ && client_->IsVisible();
}

std::string NativeFull::GetAdUnitID() const {
    const auto client = Client();
    return client ? client->GetAdUnitID() : "";
}

std::optional<ResponseInfo> NativeFull::GetResponseInfo() const {
    const auto client = Client();
    if (!client) return std::nullopt;
    return ResponseInfo(client->GetResponseInfoClient());
}

bool NativeFull::Show() {
    // The lock is free between the check and the action. If Destroy gets in there, Try finds no
    // client and answers false.
    return CanShowAd() && Try("Error showing ad: ", &INativeFullClient::Show);
}

bool NativeFull::ShowDelay(std::int64_t delay) {
    return CanShowAd() &&
           Try("Error showing delayed ad: ", [delay](auto& client) { client.ShowDelay(delay); });
}

void NativeFull::StartCountdown() {
    Try("Error starting countdown: ", &INativeFullClient::StartCountdown);
}

void NativeFull::Hide() {
    Try("Error hiding ad: ", &INativeFullClient::Hide);
}

void NativeFull::Destroy() {
    const std::lock_guard lock(lock_);
    // Client() inside Try takes the lock again on this thread, which is why the mutex is
    // recursive. The pointer is dropped even when this call fails, so a second Destroy does
    // nothing.
    Try("Error destroying ad: ", &INativeFullClient::DestroyNativeFull);
    client_ = nullptr;
    loading_ = false;
}

void NativeFull::RemoveListeners(const Referable& owner) {
    NativeAd::RemoveListeners(owner);
    FullScreenContentEvents::RemoveListeners(owner);
}

void NativeFull::RegisterAdEvents() {
    NativeAd::RegisterAdEvents(*client_);
    FullScreenContentEvents::RegisterAdEvents(*client_, client_->OnAdFailedToPresentFullScreenContent);
}

std::shared_ptr<INativeFullClient> NativeFull::Client() const {
    const std::lock_guard lock(lock_);
    return client_;
}

bool NativeFull::Try(const char* failurePrefix, const std::function<void(INativeFullClient&)>& action) {
    const auto client = Client();
    if (!client) return false;
    try {
        action(*client);
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}{}", failurePrefix, error.what());
        return false;
    }
}
