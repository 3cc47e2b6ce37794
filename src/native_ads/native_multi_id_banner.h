/*
 * Describes a banner filled from two ad units: the options of a load, and thin calls that go
 * either to the common banner base or to the multi-id client. Load builds the client from the
 * options, and its callback receives the banner, or null when there is none.
 */
#pragma once

#include "native_ads/native_banner.h"

// A loaded banner that the platform fills from two ad units.
class NativeMultiIdBanner : public BannerAd {
public:
    struct Options {
        std::string Position = NativeBanner::Position::Bottom;
        int Height = 150;
        std::string Template = NativeTemplateId::BannerFull;
        int AdChoicePosition = -1;
        bool UseFakeCollapseButton = false;
        bool UseMultipleExpanded = true;  // for the caller to pass on once the ad has loaded
        int DelayCollapseButton = 0;
        bool PressCollapseHideAd = false;
    };

    static void Load(const std::string& adUnitId1, const std::string& adUnitId2, const AdRequest& request,
                     const Options& options, const AdLoadCallback<NativeMultiIdBanner>& adLoadCallback);

    // Base and client_ refer to the same client. Without one the banner can still be made, and
    // CanUseFakeCollapseButton then answers false.
    explicit NativeMultiIdBanner(std::shared_ptr<INativeMultiIdBannerClient> client = nullptr)
        : BannerAd(client), client_(client.get()) {}

    void Refresh(const AdRequest& request);
    void SetExpand(bool expanded) { SetExpanded(expanded); }
    void SetCloseButtonVisible(bool visible) { SetCloseButtonEnabled(visible); }
    bool IsCloseButtonVisible() const { return GetCloseButtonState(); }
    void UseFakeCollapseButton(bool isUse);
    bool CanUseFakeCollapseButton() const { return client_ && client_->CanUseFakeCollapseButton(); }
    void UseMultipleExpanded(bool isUse);

private:
    // Not an owner: it must not be used once the shared client is gone.
    INativeMultiIdBannerClient* client_;
};

namespace VSDK::Extensions::NativeAds::Controllers {
// Adds no fields, so it can be passed to Load as Options.
struct NativeMultiIdBannerConfig : NativeMultiIdBanner::Options {};
}  // namespace VSDK::Extensions::NativeAds::Controllers
