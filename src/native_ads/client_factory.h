#pragma once

#include "native_ads/ad_clients.h"
#include "native_ads/native_banner.h"
#include "native_ads/native_immersive.h"
#include "native_ads/native_multi_id_banner.h"

// Makes one platform's clients, a new one at every call. For a kind that it lacks it throws or gives none.
class IClientFactory {
public:
    virtual ~IClientFactory() = default;

    virtual std::shared_ptr<INativeFullClient> BuildNativeFullClient() = 0;
    virtual std::shared_ptr<INativeBannerClient> BuildNativeBannerClient(
        const NativeBanner::Options& options) = 0;
    virtual std::shared_ptr<INativeBannerClient> BuildNativeBannerClient(
        const std::string& position = "bottom", int width = -1, int height = -1, bool isCollapsible = false,
        const std::string& templateId = "", int adChoicePosition = -1) = 0;
    virtual std::shared_ptr<INativeMultiIdBannerClient> BuildNativeMultiIdBannerClient(
        const NativeMultiIdBanner::Options& options) = 0;
    virtual std::shared_ptr<INativeImmersiveClient> BuildNativeImmersiveClient(
        const NativeImmersive::Options& options) = 0;
    virtual IMobileAdsClient& MobileAdsInstance() = 0;
};
