/*
 * Keeps a single immersive ad across scene loads and places it over whichever view asked last.
 * Show remembers the view and either places the ad on hand or starts a load, whose success places
 * the new ad in the remembered view. Placing waits a frame and then checks that the show is still
 * wanted. Hide forgets the view, which stops both a waiting placement and a load still on its way
 * from opening the ad.
 */
#include "native_ads/controllers/native_immersive_controller.h"

#include "engine/platform/log.h"
#include "engine/scene/scenes.h"
#include "native_ads/controllers/native_immersive_view.h"

namespace {

constexpr std::string_view kRetry = "Retry";
constexpr std::string_view kPlacing = "Placing";

}  // namespace

// Makes the controller when none is found, but gives null during shutdown, so callers have to
// check. Existing only looks and never makes one.
NativeImmersiveController* NativeImmersiveController::Instance() {
    if (Scenes::ShuttingDown()) return nullptr;
    if (!_instance) _instance = Scenes::Find<NativeImmersiveController>();
    if (!_instance) {
        _instance = Scenes::KeptRoot().AddChild("NativeImmersiveController").Add<NativeImmersiveController>();
    }
    return _instance;
}

NativeImmersiveController* NativeImmersiveController::Existing() {
    return Scenes::ShuttingDown() ? nullptr : _instance.Get();
}

void NativeImmersiveController::OnCreate() {
    // A second controller removes itself and leaves the first in charge.
    if (_instance && _instance != this) {
        Destroy();
        Log::Error("NativeImmersiveController already exists");
        return;
    }
    _instance = this;
    // One made by Instance already sits under the kept root; one placed in a scene has to be kept
    // separately.
    if (!GetObject().IsWithin(Scenes::KeptRoot())) Scenes::KeepAcrossLoads(GetObject());
}

void NativeImmersiveController::OnDestroy() {
    ReleaseAd();
}

bool NativeImmersiveController::IsShowing() const {
    return Scenes::Find<NativeImmersiveView>() != nullptr;
}

bool NativeImmersiveController::HasOverlayObject() const {
    return Scenes::FindComponent([](Component& each) {
        return each.Enabled() && dynamic_cast<NativeImmersiveOverlayMarker*>(&each) != nullptr;
    });
}

void NativeImmersiveController::SetAdUnitIds(AdUnitIds adUnitIds) {
    Log::Info("Set ad unit ids");
    _adUnitIds = std::move(adUnitIds);
    _currentAdIndex = 0;
    isReady_ = true;
}

void NativeImmersiveController::Load(int retryCount) {
    Log::Info("Load native immersive ad");
    if (_isLoading) return;
    if (_adUnitIds.empty()) return Log::Error("No ad unit IDs set");

    _isLoading = true;
    const std::string id = GetAdUnitId();
    // The real rectangle is sent when a view shows the ad.
    NativeImmersive::Options options{{.Width = 1080, .Height = 350}, 1080, 1920};
    options.RefreshInterval = RefreshInterval;
    LoadForController<NativeImmersive>(
        *this, slot_, [&](const auto& done) { NativeImmersive::Load(id, AdRequest(), options, done); },
        [this](const auto& ad) { HandleLoaded(ad); },
        [this, id, retryCount](const LoadFailure& failure) { HandleLoadFailed(id, retryCount, failure); });
}

void NativeImmersiveController::Show(NativeImmersiveView& view) {
    _currentView = view;
    _isShow = true;
    // Noted at the time of the show, so an ad that arrives later is placed with this layout even
    // if the view's own has changed since.
    _currentLayout = view.Layout();
    if (_nativeImmersive) {
        RestartRoutine(kPlacing, SetView(view));
    } else {
        Load();  // a success shows the ad in the current view
    }
}

void NativeImmersiveController::Hide() {
    _isShow = false;
    _currentView = nullptr;
    if (const auto ad = _nativeImmersive) ad->Hide();
}

void NativeImmersiveController::Refresh() {
    // During a load the present ad is about to be replaced, so it is not refreshed.
    if (!_isLoading && _nativeImmersive) _nativeImmersive->Refresh();
}

void NativeImmersiveController::HandleLoaded(const std::shared_ptr<NativeImmersive>& ad) {
    _isLoading = false;
    // A retry may still be waiting when a load begun by Show succeeds, and would fetch another ad
    // for nothing.
    StopRoutine(kRetry);
    // This removes the old ad's listeners before hiding it, so its close cannot clear the view
    // that the new ad is meant for.
    ReleaseAd();
    _nativeImmersive = ad;
    ad->OnAdOpened.Add(*this, [this] { OnNativeImmersiveAdShow(); });
    ad->OnAdClosed.Add(*this, [this] {
        OnNativeImmersiveAdHide();
        // The report of one of our own hides can arrive after the next show, and must not undo that.
        if (!_nativeImmersive || (!placing_ && !_nativeImmersive->IsShowing())) _currentView = nullptr;
    });
    ad->OnAdClicked.Add(*this, [this] { OnNativeImmersiveAdClicked(); });
    ad->OnAdPaid.Add(*this, [this](const AdValue& value) { OnNativeImmersiveAdPaid(value); });

    // Placement takes effect a frame later, so a handler of the report below can still call Hide
    // and prevent it.
    if (_currentView) RestartRoutine(kPlacing, SetView(_currentView));
    OnNativeImmersiveAdLoaded(*ad);
}

void NativeImmersiveController::HandleLoadFailed(const std::string& adUnitId, int retryCount,
                                                 const LoadFailure& failure) {
    _isLoading = false;
    if (failure.kind == LoadFailure::Kind::NoAd) {
        Log::Error("Native immersive ad {} is null", adUnitId);
    } else {
        Log::Error("Failed to load native immersive ad {}: {}", adUnitId, failure.message);
    }
    // The first load counts as 0, so a MaxRetryCount of 3 would give three retries, after 2, 4 and
    // 6 seconds. The view is kept meanwhile, and a retry that succeeds still shows the ad there.
    if (retryCount < MaxRetryCount) RestartRoutine(kRetry, LoadRoutine(retryCount));
    OnNativeImmersiveAdLoadFailed(failure.MessageOr("Native immersive ad is null"));
}

void NativeImmersiveController::ReleaseAd() {
    const auto ad = std::exchange(_nativeImmersive, nullptr);
    if (!ad) return;
    ad->RemoveListeners(*this);
    ad->Hide();
}

Routine NativeImmersiveController::LoadRoutine(int retryCount) {
    co_await Seconds(retryCount * 2.f + 2);
    Load(retryCount + 1);
}

Routine NativeImmersiveController::SetView(Ref<NativeImmersiveView> view) {
    placing_ = true;
    co_await NextFrame();  // by then the view has been laid out
    placing_ = false;
    // All of this can change during the frame: Hide may have been called, or the view destroyed or
    // switched off. An enabled overlay marker also stops the placement, and nothing here tries
    // again once it goes.
    if (!_isShow || !view || !view->GetObject().ActiveInHierarchy() || HasOverlayObject()) co_return;
    const auto options = view->GetOptions();
    if (!options) {
        Log::Error("Failed to get options from view");
    } else if (const auto ad = _nativeImmersive) {
        // The ad is looked up after the wait, so one that arrived during that frame is the one
        // placed.
        ad->UpdatePositionAndShow(_currentLayout, options->PosX, options->PosY, options->Width,
                                  options->Height);
    }
}
