/*
 * Shows the newest full-screen ad and remembers the one on the screen separately, so a load that
 * arrives during a show replaces the first without cutting off the second. Callbacks queue up
 * until a show ends.
 */
#include "native_ads/controllers/native_fullscreen_controller.h"

#include "engine/platform/log.h"

void NativeFullscreenController::Show(Callback<bool> onClosed) {
    onClosed_.Add(std::move(onClosed));
    if (onScreen_) return;
    if (_nativeFull && _nativeFull->Show()) {
        onScreen_ = _nativeFull;
    } else {
        // The callback stays queued through this load and is answered when a later show ends.
        Load();
    }
}

void NativeFullscreenController::StartCountdown() {
    if (const auto ad = Addressed()) ad->StartCountdown();
}

void NativeFullscreenController::Hide() {
    if (const auto ad = Addressed()) ad->Hide();
}

void NativeFullscreenController::Destroy() {
    if (_nativeFull) _nativeFull->Destroy();
    if (const auto shown = std::exchange(onScreen_, nullptr)) {
        shown->Destroy();
        onClosed_.Run(false);
    }
}

bool NativeFullscreenController::CheckIds() const {
    if (_adUnitIds.empty()) Log::Error("AdUnitIds is not set");
    return !_adUnitIds.empty();
}

void NativeFullscreenController::StartLoad(const AdLoadCallback<NativeFull>& done) {
    const std::string id = TakeNextId(_adUnitIds, _currentAdUnitId);
    Log::Info("Loading fullscreen ad: {}", id);
    NativeFull::Load(id, AdRequest(), done);
}

void NativeFullscreenController::Adopt(const std::shared_ptr<NativeFull>& ad) {
    // A replaced ad is silenced unless it is on the screen, where its close or failure is still
    // needed to end the show.
    if (_nativeFull && _nativeFull != onScreen_) _nativeFull->RemoveListeners(*this);
    _nativeFull = ad;
    ad->OnAdPaid.Add(*this, [this](const AdValue& value) { OnAdPaid(value); });
    ad->OnAdClicked.Add(*this, [this] { OnAdClicked(); });
    ad->OnAdFullScreenContentOpened.Add(*this, [this] { OnAdShow(); });
    ad->OnAdFullScreenContentClosed.Add(*this, [this] { EndShow(true); });
    ad->OnAdFullScreenContentFailed.Add(*this, [this](const AdError&) { EndShow(false); });
    OnAdLoaded(*ad);
}

void NativeFullscreenController::EndShow(bool closed) {
    // Cleared and taken before any handler runs, so a Show called from one starts afresh and its
    // callback waits for its own result.
    onScreen_ = nullptr;
    auto waiting = onClosed_.Take();
    (closed ? OnAdHide : OnAdShowFailed)();
    waiting.Run(closed);
}
