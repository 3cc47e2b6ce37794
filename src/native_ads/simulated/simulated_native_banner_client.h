/*
 * Keeps a banner's options, last ad unit and scene view behind the common banner interface.
 * Questions about expansion and height are answered from the view, with false or zero when there
 * is none, while the calls with empty bodies have no effect in the editor.
 */
#pragma once

#include "native_ads/simulated/fake_ad_control.h"

namespace VSDK::Mediation::AdmobNative::Simulated {

// The editor's banner. Its view belongs to the scene in which it was loaded and goes with it.
class SimulatedNativeBannerClient : public INativeBannerClient {
public:
    explicit SimulatedNativeBannerClient(NativeBanner::Options options) : options_(std::move(options)) {}
    ~SimulatedNativeBannerClient() override { DiscardView(); }

    void CreateNativeBanner() override {}
    bool IsAdAvailable(const std::string&) override { return true; }
    void LoadAd(const std::string& adUnitId, const AdRequest& request) override;
    // A refresh is a whole new load: the view is rebuilt, and the loaded or failed event is raised
    // again.
    void Refresh(const std::string& adUnitId, const AdRequest& request) override {
        LoadAd(adUnitId, request);
    }
    void Show() override;
    void Show(bool isExpanded) override;
    void Hide() override;
    std::string GetAdUnitID() override { return adUnitId_; }
    std::shared_ptr<IResponseInfoClient> GetResponseInfoClient() override { return nullptr; }
    void DestroyNativeBanner() override { DiscardView(); }
    // Tells that a view exists, not that it is visible: Hide keeps the view, so this stays true
    // after it.
    bool IsShow() override { return view_; }
    bool IsExpanded() override { return view_ && view_->IsExpanded(); }
    void SetExpanded(bool expanded) override;
    void SetCloseButtonEnabled(bool) override {}
    int GetBannerHeight() override { return view_ ? view_->GetHeight() : 0; }
    bool GetCloseButtonState() override { return false; }
    bool IsReady() override { return true; }
    void UpdatePosition(const std::string&) override {}

    void UseFakeCollapseButton(bool) {}
    bool CanUseFakeCollapseButton() const { return false; }

private:
    void DiscardView();

    NativeBanner::Options options_;
    std::string adUnitId_;
    // Null before the first successful load and after DiscardView.
    Ref<FakeCollapsibleBanner> view_;
};

}  // namespace VSDK::Mediation::AdmobNative::Simulated
