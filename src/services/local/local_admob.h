#pragma once

#include "services/admob_service.h"

// AdMob, played by test ads. Its events come on the main thread whether or not that was asked for.
class LocalAdmob final : public AdmobService, public Referable {
public:
    void RaiseAdEventsOnMainThread() override {}
    void SetRequestConfiguration(const RequestConfiguration&) override {}
    void Initialize(std::function<void(const std::string& status)> done) override;

    std::shared_ptr<AdmobBannerView> CreateBannerView(const std::string& adUnitId, AdmobBannerView::Size size,
                                                      AdmobBannerView::Position position) override;
    void Load(AdmobFullScreenAd::Format format, const std::string& adUnitId, const AdRequest& request,
              LoadHandler done) override;
};
