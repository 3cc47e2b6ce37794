/*
 * Forwards a full-screen native ad's operations to a Java NativeFullScreenAd. The constructor
 * fills a callback table with this client's events and creates the Java ad with the proxy made
 * from it. Later calls go out through ad_, and what becomes of them is reported by the events.
 */
#include "native_ads/android/native_full_client.h"

#include "engine/platform/log.h"
#include "native_ads/android/callback_table.h"
#include "native_ads/android/result_readers.h"
#include "native_ads/android/utils.h"

namespace VSDK::Mediation::AdmobNative::Android {

NativeFullClient::NativeFullClient() : activity_(Utils::GetCurrentActivityJavaObject()) {
    CallbackTable table(*this, "NativeFullClient: ");
    // Here an opened ad raises the full-screen event, where BaseClient raises OnAdOpened for the
    // same callback.
    table.On("onAdOpened", OnAdDidPresentFullScreenContent, "Ad opened full-screen content.");
    table.On("onAdClosed", OnAdDidDismissFullScreenContent, "Ad closed full-screen content.");
    // The event is a new one without listeners, so this row does nothing but log the callback.
    table.On("onAdDismissed", AdEvent<>(), "onAdDismissed.");
    table.On("onAdFailedToShow", OnAdFailedToPresentFullScreenContent, "Ad failed to show.");
    table.On("onViewUpdated", OnViewUpdated, "View updated.");
    table.On("onAdDestroyed", OnAdDestroyed, "Ad destroyed.");
    // The table is a local, but the proxy carries its own copy of the rows, which share their
    // listener lists with this client's events. Listeners added after construction are therefore
    // still called.
    ad_ = Java::New(LibraryClass("NativeFullScreenAd"), activity_, table.MakeProxy());
}

void NativeFullClient::CreateNativeFull() {
    // Only logs, as the Java ad exists since construction.
    Log::Info("NativeFullClient: CreateNativeFull called.");
}

void NativeFullClient::LoadAd(const std::string& adUnitId, const AdRequest& request) {
    Log::Info("NativeFullClient: Loading ad with AdUnitId: {}", adUnitId);
    ad_.Call("loadAd", adUnitId, Utils::GetAdRequestJavaObject(request));
}

void NativeFullClient::Show() {
    Log::Info("NativeFullClient: Showing native ad.");
    ad_.Call("show");
}

void NativeFullClient::ShowDelay(std::int64_t delay) {
    Log::Info("NativeFullClient: Showing native ad with delay {0}.", delay);
    // The delay is handed to Java as given, with no check for a negative number.
    ad_.Call("showDelay", delay);
}

void NativeFullClient::Hide() {
    Log::Info("NativeFullClient: Hiding native ad.");
    ad_.Call("hide");
}

std::shared_ptr<IResponseInfoClient> NativeFullClient::GetResponseInfoClient() {
    Log::Info("NativeFullClient: Returning ResponseInfoClient.");
    return std::make_shared<ResponseInfoClient>(ad_);
}

void NativeFullClient::DestroyNativeFull() {
    Log::Info("NativeFullClient: Destroying native ad.");
    // OnAdDestroyed is not raised here but when Java calls onAdDestroyed.
    ad_.Call("destroy");
}

void NativeFullClient::StartCountdown() {
    Log::Info("NativeFullClient: startCountdown.");
    ad_.Call("startCountdown");
}

}  // namespace VSDK::Mediation::AdmobNative::Android
