/*
 * Plays a banner's life in the editor: a load replaces the view with a fresh one from the
 * template, and show and hide switch it and raise the matching events. With no view, show and hide
 * raise nothing.
 */
#include "native_ads/simulated/simulated_native_banner_client.h"

#include "engine/platform/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace VSDK::Mediation::AdmobNative::Simulated {

void SimulatedNativeBannerClient::LoadAd(const std::string& adUnitId, const AdRequest&) {
    Log::Info("LoadAd {}", adUnitId);
    adUnitId_ = adUnitId;
    const Template banner = Template::Load(FakeAdControl::kBannerTemplate);
    if (!banner) {
        Log::Error("No banner template {}", FakeAdControl::kBannerTemplate);
        // Fails before DiscardView, so an earlier banner stays in place.
        return OnAdFailedToLoad.Raise(FakeAdControl::MissingTemplate(FakeAdControl::kBannerTemplate));
    }

    // Read before the old view goes, since IsExpanded asks the view and would answer false
    // afterwards. A refresh thus keeps an expanded banner expanded.
    const bool wasExpanded = IsExpanded();
    DiscardView();
    view_ = banner.Instantiate<FakeCollapsibleBanner>(Scenes::ActiveRoot());
    view_->SetOptions(options_);
    view_->SetExpanded(wasExpanded);
    // Raised last, so a listener that calls Show at once finds the new view ready.
    OnAdLoaded.Raise();
}

void SimulatedNativeBannerClient::Show() {
    Log::Info("Show {0}", view_ ? view_->GetObject().Name() : "");
    if (!view_) return;
    view_->Show();
    OnAdDidPresentFullScreenContent.Raise();
    OnAdOpened.Raise();
}

void SimulatedNativeBannerClient::Show(bool isExpanded) {
    if (!view_) return;
    view_->SetExpanded(isExpanded);
    Show();
}

void SimulatedNativeBannerClient::Hide() {
    if (!view_) return;
    view_->Hide();
    OnAdDidDismissFullScreenContent.Raise();
    OnAdClosed.Raise();
}

void SimulatedNativeBannerClient::SetExpanded(bool expanded) {
    if (view_) view_->SetExpanded(expanded);
}

void SimulatedNativeBannerClient::DiscardView() {
    if (const auto view = std::exchange(view_, nullptr)) view->Discard();
}

}  // namespace VSDK::Mediation::AdmobNative::Simulated
