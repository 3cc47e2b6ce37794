/*
 * Supplies the retrying base class with banner loads from a rotating list of ids, and passes calls
 * on to the banner adopted last.
 */
#include "native_ads/controllers/native_banner_controller.h"

#include "engine/platform/log.h"

namespace VSDK::Mediation::NativeAds::Controllers {

void NativeBannerController::Init(NativeBannerOption options, AdUnitIds adUnitIds) {
    _options = std::move(options);
    SetAdUnitIds(std::move(adUnitIds));
}

void NativeBannerController::Show(bool isExpanded) {
    ShowOrLoad(_nativeBanner, [isExpanded](NativeBanner& banner) { banner.Show(isExpanded); });
}

void NativeBannerController::Show() {
    ShowOrLoad(_nativeBanner, [](NativeBanner& banner) { banner.Show(); });
}

void NativeBannerController::Hide() {
    DropPendingShows();
    // The local copy keeps the banner alive should a handler run by the hide bring its successor.
    if (const auto banner = _nativeBanner) banner->Hide();
}

void NativeBannerController::SetExpanded(bool isExpanded) {
    if (_nativeBanner) _nativeBanner->SetExpanded(isExpanded);
}

// StartLoad relies on this check, since the rotation divides by the number of ids.
bool NativeBannerController::CheckIds() const {
    if (_adUnitIds.empty()) Log::Error("AdUnitIds is not set");
    return !_adUnitIds.empty();
}

void NativeBannerController::StartLoad(const AdLoadCallback<NativeBanner>& done) {
    NativeBanner::Load(TakeNextId(_adUnitIds, _currentAdUnitId), AdRequest(), _options, done);
}

void NativeBannerController::Adopt(const std::shared_ptr<NativeBanner>& ad) {
    // Stored before the report, so a handler that calls SetExpanded reaches the new banner.
    _nativeBanner = ad;
    OnNativeBannerLoaded(*ad);
}

}  // namespace VSDK::Mediation::NativeAds::Controllers
