/*
 * Passes app-wide ad settings to static methods of the Java class MobileAds and reads screen
 * measures for the current activity.
 */
#include "native_ads/android/mobile_ads_client.h"

#include "native_ads/android/utils.h"

namespace VSDK::Mediation::AdmobNative::Android {

namespace {

JavaObject MobileAds() {
    return Java::Class("com.google.android.gms.ads.MobileAds");
}

}  // namespace

MobileAdsClient& MobileAdsClient::Instance() {
    // Made at the first call, and only once even if several threads arrive together.
    static MobileAdsClient instance;
    return instance;
}

void MobileAdsClient::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    onComplete_ = std::move(onComplete);
    const JavaObject listener = Java::Bridge().MakeProxy(
        Java::Class("com.google.android.gms.ads.initialization.OnInitializationCompleteListener"),
        [](std::string_view, const JavaArgs&) {});
    MobileAds().Call("initialize", Utils::GetCurrentActivityJavaObject(), listener);
}

void MobileAdsClient::DisableMediationInitialization() {
    // Has to come before Initialize, since that is the call that would start the adapters.
    MobileAds().Call("disableMediationAdapterInitialization", Utils::GetCurrentActivityJavaObject());
}

void MobileAdsClient::SetApplicationVolume(float volume) {
    // Not clamped here, so keeping the volume within 0.0 to 1.0 is up to the caller.
    MobileAds().Call("setAppVolume", volume);
}

void MobileAdsClient::SetApplicationMuted(bool muted) {
    MobileAds().Call("setAppMuted", muted);
}

float MobileAdsClient::GetDeviceScale() {
    // Density is the number of pixels to one dp, 1.0 on a 160 dpi screen. At 480 dpi it is 3.0, so
    // 50 dp take 150 pixels.
    return Utils::GetCurrentActivityJavaObject()
        .Call<JavaObject>("getResources")
        .Call<JavaObject>("getDisplayMetrics")
        .Get<float>("density");
}

int MobileAdsClient::GetDeviceSafeWidth() {
    return Utils::GetScreenWidth();
}

}  // namespace VSDK::Mediation::AdmobNative::Android
