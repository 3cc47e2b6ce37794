/*
 * Builds the simulated clients that NativeMobileAds hands out in the editor. Banner and immersive
 * requests get a client made from their options, a multi-id banner request gets null, and the
 * full-ad and MobileAdsInstance requests throw.
 */
#include "native_ads/simulated/client_factory.h"

#include "native_ads/simulated/simulated_native_banner_client.h"
#include "native_ads/simulated/simulated_native_immersive_client.h"

namespace VSDK::Mediation::AdmobNative::Simulated {

std::shared_ptr<INativeFullClient> GoogleMobileAdsClientFactory::BuildNativeFullClient() {
    throw NotImplementedError(__func__);
}

std::shared_ptr<INativeBannerClient> GoogleMobileAdsClientFactory::BuildNativeBannerClient(
    const NativeBanner::Options& options) {
    return std::make_shared<SimulatedNativeBannerClient>(options);
}

std::shared_ptr<INativeBannerClient> GoogleMobileAdsClientFactory::BuildNativeBannerClient(
    const std::string& position, int width, int height, bool isCollapsible, const std::string& templateId,
    int adChoicePosition) {
    // The braces fill Options in declaration order, so reordering its fields would change what
    // these arguments mean.
    return BuildNativeBannerClient(
        NativeBanner::Options{position, width, height, isCollapsible, templateId, adChoicePosition});
}

std::shared_ptr<INativeMultiIdBannerClient> GoogleMobileAdsClientFactory::BuildNativeMultiIdBannerClient(
    const NativeMultiIdBanner::Options&) {
    // NativeMultiIdBanner::Load turns this null into a callback with no ad, so the request ends
    // there without a throw.
    return nullptr;
}

std::shared_ptr<INativeImmersiveClient> GoogleMobileAdsClientFactory::BuildNativeImmersiveClient(
    const NativeImmersive::Options& options) {
    return std::make_shared<SimulatedNativeImmersiveClient>(options);
}

IMobileAdsClient& GoogleMobileAdsClientFactory::MobileAdsInstance() {
    throw NotImplementedError(__func__);
}

}  // namespace VSDK::Mediation::AdmobNative::Simulated
