/*
 * Fills in the steps that RetryingAdController needs to load, retry and keep one two-id banner.
 * Init has to supply both ids first, because a load without them is logged and dropped. Show uses
 * the stored banner at once, or waits in the base's queue until a load succeeds and Adopt has
 * stored the result.
 */
#include "native_ads/controllers/native_multi_id_banner_controller.h"

#include "engine/platform/log.h"

namespace VSDK::Extensions::NativeAds::Controllers {

void NativeMultiIdBannerController::Init(NativeMultiIdBannerConfig config, std::string adUnitId1,
                                         std::string adUnitId2) {
    _config = std::move(config);
    _adUnitId1 = std::move(adUnitId1);
    _adUnitId2 = std::move(adUnitId2);
}

void NativeMultiIdBannerController::Show() {
    ShowOrLoad(_nativeMultiIdBanner, [](NativeMultiIdBanner& banner) { banner.Show(); });
}

void NativeMultiIdBannerController::Hide() {
    // Without this, a load still under way would bring the banner up after it was hidden. The load
    // itself goes on and its banner is still stored.
    DropPendingShows();
    if (_nativeMultiIdBanner) _nativeMultiIdBanner->Hide();
}

void NativeMultiIdBannerController::Destroy() {
    // The member is emptied before the call, so a second Destroy does nothing and the next Show
    // loads a new banner.
    if (const auto banner = std::exchange(_nativeMultiIdBanner, nullptr)) banner->Destroy();
}

bool NativeMultiIdBannerController::CheckIds() const {
    const bool set = !_adUnitId1.empty() && !_adUnitId2.empty();
    if (!set) Log::Error("AdUnitId1 or AdUnitId2 is not set");
    return set;
}

void NativeMultiIdBannerController::StartLoad(const AdLoadCallback<NativeMultiIdBanner>& done) {
    NativeMultiIdBanner::Load(_adUnitId1, _adUnitId2, AdRequest(), _config, done);
}

void NativeMultiIdBannerController::Adopt(const std::shared_ptr<NativeMultiIdBanner>& ad) {
    if (_useMultipleExpanded) ad->UseMultipleExpanded(true);
    // Stored before OnAdLoaded, so that a handler calling Show or Hide reaches this banner. Queued
    // shows run after this method returns.
    _nativeMultiIdBanner = ad;
    OnAdLoaded(*ad);
}

}  // namespace VSDK::Extensions::NativeAds::Controllers
