/*
 * Declares the banner client that stands between the banner interface and one Java ad object. It
 * keeps no copy of the ad's state: queries such as IsShow or IsReady ask Java anew at each call,
 * and setters go straight through. Events come from BaseClient, whose proxy is given to the ad
 * when it is created.
 */
#pragma once

#include "native_ads/android/base_client.h"
#include "native_ads/native_banner.h"

namespace VSDK::Mediation::AdmobNative::Android {

// Drives the library's NativeBannerAd.
class NativeBannerClient : public INativeBannerClient, public BaseClient {
public:
    explicit NativeBannerClient(const NativeBanner::Options& options);
    NativeBannerClient(const std::string& position, int width, int height, bool isCollapsible,
                       const std::string& templateId, int adChoicePosition);

    void CreateNativeBanner() override;
    bool IsAdAvailable(const std::string& adUnitId) override {
        return ad_.Call<bool>("isAdAvailable", adUnitId);
    }
    void LoadAd(const std::string& adUnitId, const AdRequest& request) override;
    void Refresh(const std::string& adUnitId, const AdRequest& request) override;
    void Show() override;
    void Show(bool isExpanded) override;
    void Hide() override;
    std::string GetAdUnitID() override { return ad_.Call<std::string>("getAdUnitId"); }
    std::shared_ptr<IResponseInfoClient> GetResponseInfoClient() override;
    void DestroyNativeBanner() override;
    bool IsShow() override { return ad_.Call<bool>("isShow"); }
    bool IsExpanded() override { return ad_.Call<bool>("getExpanded"); }
    void SetExpanded(bool expanded) override { ad_.Call("setExpanded", expanded); }
    // Sets the button's visibility on the Java side, which GetCloseButtonState reads back.
    void SetCloseButtonEnabled(bool enabled) override { ad_.Call("setCloseButtonVisible", enabled); }
    int GetBannerHeight() override;
    bool GetCloseButtonState() override { return ad_.Call<bool>("isCloseButtonVisible"); }
    bool IsReady() override { return ad_.Call<bool>("isReady"); }
    void UpdatePosition(const std::string& gravity) override { ad_.Call("updatePosition", gravity); }

private:
    // The part that both public constructors share. It is private because the object it leaves has
    // no Java ad yet.
    NativeBannerClient();

    JavaObject activity_;
    // Assigned in the body of a public constructor and not replaced afterwards, so one client
    // drives one Java ad for its whole life.
    JavaObject ad_;
};

}  // namespace VSDK::Mediation::AdmobNative::Android
