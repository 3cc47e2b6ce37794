/*
 * Builds the Android clients and returns them as the interfaces that callers work with. A method
 * calls RequireAndroid before it constructs anything, because the constructor of a banner or
 * full-screen client already looks up the activity and creates the Java ad. Options and other
 * arguments go on to the constructors unchanged.
 */
#include "native_ads/android/client_factory.h"

#include "engine/platform/device.h"
#include "native_ads/android/mobile_ads_client.h"
#include "native_ads/android/native_banner_client.h"
#include "native_ads/android/native_full_client.h"
#include "native_ads/android/native_immersive_client.h"
#include "native_ads/android/native_multi_id_banner_client.h"

namespace VSDK::Mediation::AdmobNative::Android {

namespace {

// Throws when Device::IsEditor() is true and otherwise does nothing. For BuildNativeFullClient the
// message reads "Called BuildNativeFullClient on non-Android runtime".
void RequireAndroid(const std::string& operation) {
    if (Device::IsEditor()) throw std::logic_error("Called " + operation + " on non-Android runtime");
}

}  // namespace

std::shared_ptr<INativeFullClient> GoogleMobileAdsClientFactory::BuildNativeFullClient() {
    RequireAndroid(__func__);
    return std::make_shared<NativeFullClient>();
}

std::shared_ptr<INativeBannerClient> GoogleMobileAdsClientFactory::BuildNativeBannerClient(
    const NativeBanner::Options& options) {
    // __func__ is the bare method name without its parameters, so both overloads of this method
    // give the same message.
    RequireAndroid(__func__);
    return std::make_shared<NativeBannerClient>(options);
}

std::shared_ptr<INativeBannerClient> GoogleMobileAdsClientFactory::BuildNativeBannerClient(
    const std::string& position, int width, int height, bool isCollapsible, const std::string& templateId,
    int adChoicePosition) {
    RequireAndroid(__func__);
    // This constructor makes no BannerOption, so SetCollapseOptions is not called for such a
    // banner.
    return std::make_shared<NativeBannerClient>(position, width, height, isCollapsible, templateId,
                                                adChoicePosition);
}

std::shared_ptr<INativeMultiIdBannerClient> GoogleMobileAdsClientFactory::BuildNativeMultiIdBannerClient(
    const NativeMultiIdBanner::Options& options) {
    RequireAndroid(__func__);
    return std::make_shared<NativeMultiIdBannerClient>(options);
}

std::shared_ptr<INativeImmersiveClient> GoogleMobileAdsClientFactory::BuildNativeImmersiveClient(
    const NativeImmersive::Options& options) {
    RequireAndroid(__func__);
    return std::make_shared<NativeImmersiveClient>(options);
}

IMobileAdsClient& GoogleMobileAdsClientFactory::MobileAdsInstance() {
    RequireAndroid(__func__);
    // The same object at each call, owned by the function that returns it and not by the caller.
    return MobileAdsClient::Instance();
}

}  // namespace VSDK::Mediation::AdmobNative::Android
