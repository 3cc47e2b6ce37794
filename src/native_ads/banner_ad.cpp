/*
 * Passes banner calls to the client and forwards the client's events to the banner's own. Both
 * Show overloads go through PassGate, which sets canShow_ to false, so a second Show in a row
 * never reaches the client.
 */
#include "native_ads/banner_ad.h"

BannerAd::BannerAd(std::shared_ptr<IBannerClient> client) : client_(std::move(client)) {
    if (client_) RegisterAdEvents();
}

void BannerAd::Show() {
    if (PassGate()) client_->Show();
}

void BannerAd::Show(bool isExpanded) {
    if (PassGate()) client_->Show(isExpanded);
}

void BannerAd::Hide() {
    if (client_) client_->Hide();
    canShow_ = true;
}

void BannerAd::Destroy() {
    // Closes the gate, so later Show calls do nothing unless Hide opens it again.
    canShow_ = false;
    if (client_) client_->DestroyNativeBanner();
}

void BannerAd::SetExpanded(bool expanded) {
    if (client_) client_->SetExpanded(expanded);
}

void BannerAd::SetCloseButtonEnabled(bool enabled) {
    if (client_) client_->SetCloseButtonEnabled(enabled);
}

void BannerAd::UpdatePosition(const std::string& gravity) {
    if (client_) client_->UpdatePosition(gravity);
}

// Has to cover each group that RegisterAdEvents forwards, or the owner would stay attached to the
// one left out.
void BannerAd::RemoveListeners(const Referable& owner) {
    NativeAd::RemoveListeners(owner);
    FullScreenContentEvents::RemoveListeners(owner);
    AdViewEvents::RemoveListeners(owner);
    OnAdRefreshed.Remove(owner);
    OnAdRefreshFailed.Remove(owner);
}

void BannerAd::RegisterAdEvents() {
    NativeAd::RegisterAdEvents(*client_);
    FullScreenContentEvents::RegisterAdEvents(*client_, client_->OnAdFailedToPresentFullScreenContent);
    AdViewEvents::RegisterAdEvents(*client_);
    OnAdRefreshed.Forward(client_->OnAdRefreshed);
    OnAdRefreshFailed.Forward(client_->OnAdRefreshFailed);
}
