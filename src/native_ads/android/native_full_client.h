/*
 * Turns full-screen ad calls into calls on one Java object, ad_. The queries for availability,
 * visibility and ad unit id are put to that object at each call and no copy is kept here, so the
 * answers follow the Java side even when its state changes between two calls.
 */
#pragma once

#include "native_ads/ad_clients.h"
#include "services/java_bridge.h"

namespace VSDK::Mediation::AdmobNative::Android {

// Drives the library's NativeFullScreenAd.
class NativeFullClient : public INativeFullClient {
public:
    NativeFullClient();

    void CreateNativeFull() override;
    bool IsAdAvailable() override { return ad_.Call<bool>("isAdAvailable"); }
    void LoadAd(const std::string& adUnitId, const AdRequest& request) override;
    void Show() override;
    void ShowDelay(std::int64_t delay) override;
    void Hide() override;
    bool IsVisible() override { return ad_.Call<bool>("isShow"); }
    std::string GetAdUnitID() override { return ad_.Call<std::string>("getAdUnitId"); }
    std::shared_ptr<IResponseInfoClient> GetResponseInfoClient() override;
    void DestroyNativeFull() override;
    void StartCountdown() override;

    AdEvent<> OnAdDestroyed;
    AdEvent<> OnViewUpdated;

private:
    JavaObject activity_;
    JavaObject ad_;
};

}  // namespace VSDK::Mediation::AdmobNative::Android
