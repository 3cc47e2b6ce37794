/*
 * Builds a Java banner that is loaded with two ad unit ids, and sends it load and refresh
 * requests. The base class is constructed before the body runs, which lets the body use Proxy()
 * for the callbacks.
 */
#include "native_ads/android/native_multi_id_banner_client.h"

#include "engine/platform/log.h"
#include "native_ads/android/utils.h"

namespace VSDK::Mediation::AdmobNative::Android {

NativeMultiIdBannerClient::NativeMultiIdBannerClient(const NativeMultiIdBanner::Options& options)
    : BaseClient(LibraryClass("NativeAdCallback")) {
    // The arguments are matched by position with the Java constructor, so their order must not
    // change.
    const JavaObject config = Java::New(LibraryClass("NativeMultiIdBannerConfig"), options.Position,
                                        options.Height, options.Template, options.AdChoicePosition);
    // The config must be complete before it is passed to the banner's constructor below.
    SetCollapseOptions(config, options.DelayCollapseButton, options.PressCollapseHideAd);
    activity_ = Utils::GetCurrentActivityJavaObject();
    ad_ = Java::New(LibraryClass("NativeMultiIdBanner"), activity_, Proxy(), config);
}

void NativeMultiIdBannerClient::CreateNativeBannerDouble() {
    // Only logs, as the banner already exists by now.
    Log::Info("NativeBannerDoubleClient: CreateNativeBanner called.");
}

void NativeMultiIdBannerClient::LoadAds(const std::string& adUnitId1, const std::string& adUnitId2,
                                        const AdRequest& request) {
    ad_.Call("loadAds", adUnitId1, adUnitId2, Utils::GetAdRequestJavaObject(request));
}

void NativeMultiIdBannerClient::Refresh(const AdRequest& request) {
    ad_.Call("refreshAds", Utils::GetAdRequestJavaObject(request));
}

}  // namespace VSDK::Mediation::AdmobNative::Android
