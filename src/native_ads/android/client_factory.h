/*
 * Declares the factory that gives out Android ad clients as interfaces: a Build method makes a new
 * client at each call and shares its ownership, while the global settings come from one lasting
 * object.
 */
#pragma once

#include "native_ads/client_factory.h"

namespace VSDK::Mediation::AdmobNative::Android {

// Makes the clients that drive the Java library. Anywhere but on Android it throws.
class GoogleMobileAdsClientFactory : public IClientFactory {
public:
    std::shared_ptr<INativeFullClient> BuildNativeFullClient() override;
    std::shared_ptr<INativeBannerClient> BuildNativeBannerClient(
        const NativeBanner::Options& options) override;
    // Unlike the overload with Options, this one has no parameter for the collapse button's delay
    // or for hiding the ad when it is pressed.
    std::shared_ptr<INativeBannerClient> BuildNativeBannerClient(const std::string& position, int width,
                                                                 int height, bool isCollapsible,
                                                                 const std::string& templateId,
                                                                 int adChoicePosition) override;
    std::shared_ptr<INativeMultiIdBannerClient> BuildNativeMultiIdBannerClient(
        const NativeMultiIdBanner::Options& options) override;
    std::shared_ptr<INativeImmersiveClient> BuildNativeImmersiveClient(
        const NativeImmersive::Options& options) override;
    IMobileAdsClient& MobileAdsInstance() override;
};

}  // namespace VSDK::Mediation::AdmobNative::Android
