/*
 * Passes the calls for a two-id banner to one Java object, ad_. Show, expand and close button
 * state is not copied here; each query asks Java. Events come in through the proxy of BaseClient,
 * while the interface gives callers the methods.
 */
#pragma once

#include "native_ads/android/base_client.h"
#include "native_ads/native_multi_id_banner.h"

namespace VSDK::Mediation::AdmobNative::Android {

// Drives the library's NativeMultiIdBanner.
class NativeMultiIdBannerClient : public INativeMultiIdBannerClient, public BaseClient {
public:
    explicit NativeMultiIdBannerClient(const NativeMultiIdBanner::Options& options);

    void CreateNativeBannerDouble() override;
    // Both ids go to Java in a single call, in this order.
    void LoadAds(const std::string& adUnitId1, const std::string& adUnitId2,
                 const AdRequest& request) override;
    // Takes no ids, unlike LoadAds, so the Java banner has to work from what it was given before.
    void Refresh(const AdRequest& request) override;
    void Show() override { ad_.Call("show"); }
    // Calls the Java overload with a flag, while the plain Show leaves the expanded state for Java
    // to decide.
    void Show(bool isExpanded) override { ad_.Call("show", isExpanded); }
    void Hide() override { ad_.Call("hide"); }
    void DestroyNativeBanner() override { ad_.Call("destroy"); }
    bool IsVisible() override { return ad_.Call<bool>("isVisible"); }
    void SetExpand(bool value) override { ad_.Call("setExpand", value); }
    bool IsExpanded() override { return ad_.Call<bool>("isExpanded"); }
    void SetCloseButtonVisible(bool value) override { ad_.Call("setCloseButtonVisible", value); }
    bool IsCloseButtonVisible() override { return ad_.Call<bool>("isCloseButtonVisible"); }
    void UseFakeCollapseButton(bool isUse) override { ad_.Call("useFakeCollapseButton", isUse); }
    bool CanUseFakeCollapseButton() override { return ad_.Call<bool>("canUseFakeCollapseButton"); }
    void UseMultipleExpanded(bool isUse) override { ad_.Call("useMultipleExpanded", isUse); }
    bool IsReady() override { return ad_.Call<bool>("isReady"); }
    void UpdatePosition(const std::string& gravity) override { ad_.Call("updatePosition", gravity); }

private:
    JavaObject activity_;
    JavaObject ad_;
};

}  // namespace VSDK::Mediation::AdmobNative::Android
