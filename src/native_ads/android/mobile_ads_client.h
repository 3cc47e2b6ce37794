#pragma once

#include "native_ads/ad_clients.h"

namespace VSDK::Mediation::AdmobNative::Android {

// AdMob's global settings on Android.
class MobileAdsClient : public IMobileAdsClient {
public:
    static MobileAdsClient& Instance();

    // The callback is kept, but the listener handed to Java answers nothing, so it is never called.
    void Initialize(std::function<void(const InitializationStatus&)> onComplete) override;
    void DisableMediationInitialization() override;
    void SetApplicationVolume(float volume) override;
    void SetApplicationMuted(bool muted) override;
    void SetiOSAppPauseOnBackground(bool) override {}
    void DisableSDKCrashReporting() override {}
    float GetDeviceScale() override;
    int GetDeviceSafeWidth() override;

private:
    MobileAdsClient() = default;

    std::function<void(const InitializationStatus&)> onComplete_;
};

}  // namespace VSDK::Mediation::AdmobNative::Android
