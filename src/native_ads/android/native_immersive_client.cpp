/*
 * Builds the Java immersive ad with its callbacks and options, and starts its loads and refreshes.
 * The constructor does all the setup, so ad_ is there before LoadAd or Refresh can be called.
 */
#include "native_ads/android/native_immersive_client.h"

#include "engine/platform/device.h"
#include "native_ads/android/callback_table.h"
#include "native_ads/android/utils.h"

namespace VSDK::Mediation::AdmobNative::Android {

NativeImmersiveClient::NativeImmersiveClient(const NativeImmersive::Options& options) {
    // Checked first, so that no Java call is made in the editor.
    if (Device::IsEditor()) {
        throw std::logic_error("Attempting to create NativeFloatingClient on non-Android platform");
    }
    // The table must be filled before MakeProxy is called below, since the proxy is handed to the
    // ad's constructor.
    CallbackTable table(*this, "");
    table.On("onAdLoaded", OnAdLoaded);
    table.On("onAdFailedToLoad", OnAdFailedToLoad);
    table.On("onAdOpened", OnAdOpened);
    table.On("onAdClosed", OnAdClosed);
    table.On("onAdFailedToShow", OnAdFailedToShow);
    table.On("onAdShowedFullScreenContent", OnAdDidPresentFullScreenContent);
    table.On("onAdDismissedFullScreenContent", OnAdDidDismissFullScreenContent);
    table.On("onViewUpdated", OnViewUpdated);

    activity_ = Utils::GetCurrentActivityJavaObject();
    const JavaObject javaOptions =
        Java::New(LibraryClass("NativeImmersiveOptions"), options.AdChoicePosition);
    // Set before the options go to the ad's constructor on the next line.
    javaOptions.Call("setRefreshInterval", options.RefreshInterval);
    ad_ = Java::New(LibraryClass("NativeImmersiveAd"), activity_, table.MakeProxy(), javaOptions);
}

void NativeImmersiveClient::LoadAd(const std::string& adUnitId, const AdRequest& request) {
    adUnitId_ = adUnitId;
    ad_.Call("loadAd", adUnitId, Utils::GetAdRequestJavaObject(request));
}

// Leaves adUnitId_ alone, so GetAdUnitID still gives the id of the last LoadAd.
void NativeImmersiveClient::Refresh(const std::string& adUnitId, const AdRequest& request) {
    ad_.Call("refreshAd", adUnitId, Utils::GetAdRequestJavaObject(request));
}

std::shared_ptr<IResponseInfoClient> NativeImmersiveClient::GetResponseInfoClient() {
    // This throws instead of returning null, so a null check does not cover it.
    throw NotImplementedError("GetResponseInfoClient");
}

}  // namespace VSDK::Mediation::AdmobNative::Android
