/*
 * Imitates an immersive ad with one placeholder, made hidden in the constructor and reused by
 * later loads. Loading only relabels it and reports the result. Showing it starts a timer that
 * renews the label at the chosen interval, and hiding it stops the timer, which runs as a named
 * routine on the placeholder. If the template is missing, control_ stays null, loads fail and the
 * show, hide and move calls do nothing.
 */
#include "native_ads/simulated/simulated_native_immersive_client.h"

#include "engine/platform/log.h"
#include "engine/routine/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace VSDK::Mediation::AdmobNative::Simulated {

namespace {

constexpr std::string_view kRefreshTimer = "Refresh";

}  // namespace

SimulatedNativeImmersiveClient::SimulatedNativeImmersiveClient(NativeImmersive::Options options)
    : options_(std::move(options)) {
    Log::Info("Native Ads: Creating NativeImmersiveClient");
    const Template placeholder = Template::Load(FakeAdControl::kImmersiveTemplate);
    if (!placeholder) {
        Log::Error("No immersive template {}", FakeAdControl::kImmersiveTemplate);
        return;
    }
    control_ = placeholder.Instantiate<FakeAdControl>(Scenes::KeptRoot());
    control_->GetObject().SetName("NativeImmersiveAd" +
                                  (options_.Template.empty() ? "" : "_" + options_.Template));
    control_->SetMainContent("Native Immersive Ad");
    control_->Hide();
    UpdatePosition(options_.PosX, options_.PosY, options_.Width, options_.Height);
}

void SimulatedNativeImmersiveClient::LoadAd(const std::string& adUnitId, const AdRequest&) {
    SetAdUnit(adUnitId);
    if (control_) {
        OnAdLoaded.Raise();
    } else {
        OnAdFailedToLoad.Raise(FakeAdControl::MissingTemplate(FakeAdControl::kImmersiveTemplate));
    }
}

// Raises no event: only the label and the timer change.
void SimulatedNativeImmersiveClient::Refresh(const std::string& adUnitId, const AdRequest&) {
    SetAdUnit(adUnitId);
    StartRefreshTimer();
}

void SimulatedNativeImmersiveClient::Show(const std::string& layout) {
    if (!control_) return;
    layout_ = layout;
    control_->Show();
    showing_ = true;
    StartRefreshTimer();
    OnAdDidPresentFullScreenContent.Raise();
    OnAdOpened.Raise();
}

void SimulatedNativeImmersiveClient::Hide() {
    if (!control_) return;
    control_->Hide();
    showing_ = false;
    CancelRefresh();
    OnAdDidDismissFullScreenContent.Raise();
    OnAdClosed.Raise();
}

void SimulatedNativeImmersiveClient::UpdatePosition(int x, int y, int width, int height) {
    if (!control_) return;
    control_->UpdatePosition(x, y, width, height);
    OnViewUpdated.Raise();
}

void SimulatedNativeImmersiveClient::UpdatePositionAndShow(const std::string& layout, int x, int y, int width,
                                                           int height) {
    // Moves first, so OnViewUpdated precedes the opened events. The label comes last and replaces
    // the ad unit's text with the layout.
    UpdatePosition(x, y, width, height);
    Show(layout);
    SetLabel(layout);
}

void SimulatedNativeImmersiveClient::DestroyNativeFloating() {
    if (const auto control = std::exchange(control_, nullptr)) control->Discard();
    showing_ = false;
}

void SimulatedNativeImmersiveClient::CancelRefresh() {
    if (control_) control_->StopRoutine(kRefreshTimer);
}

void SimulatedNativeImmersiveClient::SetAdUnit(const std::string& adUnitId) {
    adUnitId_ = adUnitId;
    // Keeps what follows the last slash: layout top and id a/b/123 give top-123. Without a slash,
    // rfind gives npos, which wraps to 0 when 1 is added, so the whole id is kept.
    SetLabel(layout_ + "-" + adUnitId_.substr(adUnitId_.rfind('/') + 1));
}

void SimulatedNativeImmersiveClient::SetLabel(const std::string& heading) {
    if (control_) control_->SetMainContent(fmt::format("{}\n{:.2f}", heading, Time::Now()));
}

void SimulatedNativeImmersiveClient::StartRefreshTimer() {
    // A zero or negative interval turns refreshing off. Otherwise the wait begins anew, so a Show
    // in mid-wait postpones the next refresh.
    if (control_ && options_.RefreshInterval > 0) control_->RestartRoutine(kRefreshTimer, RefreshLater());
}

Routine SimulatedNativeImmersiveClient::RefreshLater() {
    co_await RealSeconds(options_.RefreshInterval);
    Log::Info("Native Ads: Setting refresh content");
    try {
        // Refresh starts the timer again, so one wait leads to the next until Hide cancels it or
        // the placeholder goes.
        Refresh(adUnitId_, AdRequest());
    } catch (const std::exception&) {
        Log::Error("Native Ads: Refresh content failed");
    }
}

}  // namespace VSDK::Mediation::AdmobNative::Simulated
