/*
 * Forwards a banner's operations to a Java NativeBannerAd. Construction has two steps: the private
 * constructor makes the proxy and finds the activity, then a public one creates the Java ad with
 * both. After that, calls go out through ad_, while the outcome of a load, clicks and closing come
 * back through the proxy as events.
 */
#include "native_ads/android/native_banner_client.h"

#include "engine/platform/log.h"
#include "native_ads/android/result_readers.h"
#include "native_ads/android/utils.h"

namespace VSDK::Mediation::AdmobNative::Android {

// Leaves ad_ unset, so a constructor that delegates to this one must assign it before any other
// method runs.
NativeBannerClient::NativeBannerClient()
    : BaseClient(Java::Class(LibraryClass("NativeAdCallback")), "NativeBannerClient: "),
      activity_(Utils::GetCurrentActivityJavaObject()) {}

NativeBannerClient::NativeBannerClient(const NativeBanner::Options& options) : NativeBannerClient() {
    const JavaObject option =
        Java::New(LibraryClass("BannerOption"), options.Position, options.Width, options.Height,
                  options.IsCollapsible, options.Template, options.AdChoicePosition);
    // Set before the ad is created, so that the Java constructor receives the option with its
    // collapse settings in place.
    SetCollapseOptions(option, options.DelayCollapseButton, options.PressCollapseHideAd);
    ad_ = Java::New(LibraryClass("NativeBannerAd"), activity_, Proxy(), option);
}

NativeBannerClient::NativeBannerClient(const std::string& position, int width, int height, bool isCollapsible,
                                       const std::string& templateId, int adChoicePosition)
    : NativeBannerClient() {
    // The layout goes in as separate arguments and not as a BannerOption, so the order here must
    // match that of the Java constructor.
    ad_ = Java::New(LibraryClass("NativeBannerAd"), activity_, Proxy(), position, width, height,
                    isCollapsible, templateId, adChoicePosition);
}

void NativeBannerClient::CreateNativeBanner() {
    // Nothing is left to create: the constructor has already made the Java ad.
    Log::Info("NativeBannerClient: CreateNativeBanner called.");
}

void NativeBannerClient::LoadAd(const std::string& adUnitId, const AdRequest& request) {
    Log::Info("NativeBannerClient: Loading ad with AdUnitId: {}", adUnitId);
    // Returns no result: success or failure arrives later as OnAdLoaded or OnAdFailedToLoad.
    ad_.Call("loadAd", adUnitId, Utils::GetAdRequestJavaObject(request));
}

void NativeBannerClient::Refresh(const std::string& adUnitId, const AdRequest& request) {
    ad_.Call("refreshAd", adUnitId, Utils::GetAdRequestJavaObject(request));
}

void NativeBannerClient::Show() {
    Log::Info("NativeBannerClient: Showing native ad.");
    ad_.Call("show");
}

void NativeBannerClient::Show(bool isExpanded) {
    Log::Info("NativeBannerClient: Showing native ad isExpanded: {0}.", isExpanded ? "True" : "False");
    ad_.Call("show", isExpanded);
}

void NativeBannerClient::Hide() {
    Log::Info("NativeBannerClient: Hiding native ad.");
    ad_.Call("hide");
}

std::shared_ptr<IResponseInfoClient> NativeBannerClient::GetResponseInfoClient() {
    Log::Info("NativeBannerClient: Returning ResponseInfoClient.");
    return std::make_shared<ResponseInfoClient>(ad_);
}

void NativeBannerClient::DestroyNativeBanner() {
    Log::Info("NativeBannerClient: Destroying native ad.");
    // Only the Java ad is told. This object keeps its references to the ad and the proxy until it
    // is itself destroyed.
    ad_.Call("destroy");
}

int NativeBannerClient::GetBannerHeight() {
    // Read once, so that the height logged is the height returned.
    const int height = ad_.Call<int>("getHeight");
    Log::Info("GetBannerHeight: GetBannerHeight called. {0}", height);
    return height;
}

}  // namespace VSDK::Mediation::AdmobNative::Android
