/*
 * Loads, presents and drops the one native full-screen ad. A show request queues its callback,
 * then presents the ad on hand or waits for a load; the end of a show starts the next load before
 * the game is told. One flag marks a load into a new client, another a reload of the present one,
 * and a load asked for while either is up is dropped. A third marks a show under way, whose result
 * answers requests made meanwhile. Waiting callbacks are taken out before game code runs, because
 * that code may ask for another ad at once.
 */
#include "native_ads/controllers/compat_ads_manager.h"

#include "engine/platform/log.h"

// Needs at least two ids and no ad on hand, so it belongs after SetFullScreenIds and before a load
// succeeds. A refusal leaves the rotation through the ids in place.
void CompatAdsManager::UseHighFloorFullscreen() {
    if (MayUseHighFloor(_nativeFullscreen != nullptr, "fullscreen", _nativeFullscreenIds)) {
        _useHighFloorFullscreen = true;
    }
}

void CompatAdsManager::ChangeFullscreenTemplate(std::string fullScreenTemplate) {
    if (_nativeFullscreen) ForgetFullscreen();
    FullscreenSettings.Template = std::move(fullScreenTemplate);
}

void CompatAdsManager::LoadNativeFullscreen() {
    if (IsEditor()) return;
    Log::Info("Ads::LoadFullscreenBanner");
    // Taking the next id divides by the length of the list, so an empty one has to stop here.
    if (_nativeFullscreenIds.empty()) return;
    const std::string id =
        CanUseHighFloorFullscreen() ? AllPricesFullscreenAdUnitId() : GetNativeFullscreenAdUnitId();
    if (!_nativeFullscreen) return LoadNativeFullscreen(id);

    // One load at a time: a second result could swap the ad out while it is on the screen.
    if (_isNativeFullscreenLoading || std::exchange(fullscreenReloading_, true)) return;
    // A reload that does not start would leave its flag up and block later loads. Passing it on as
    // a failure lowers the flag, and the kind Threw keeps it from being retried.
    if (!_nativeFullscreen->Reload(id, AdRequest())) {
        HandleNativeFullscreenLoadFailed(id, 0, {LoadFailure::Kind::Threw, "the reload did not start", ""});
    }
}

void CompatAdsManager::ShowNativeFullScreen(std::int64_t delay, Callback<bool> callback) {
    RequestFullscreen(delay, std::move(callback));
}

void CompatAdsManager::ShowNativeFullScreen(Callback<bool> callback) {
    RequestFullscreen(std::nullopt, std::move(callback));
}

void CompatAdsManager::StartNativeFullscreenCountdown() {
    if (_nativeFullscreen) _nativeFullscreen->StartCountdown();
}

void CompatAdsManager::DestroyNativeFullScreen() {
    if (!IsEditor() && _nativeFullscreen) ForgetFullscreen();
}

void CompatAdsManager::LoadNativeFullscreen(const std::string& nativeAdId, int loadCount) {
    // The exchange comes last, so the flag goes up only when a load follows; raised on a refusal,
    // it would have no result to lower it.
    if (IsEditor() || fullscreenReloading_ || std::exchange(_isNativeFullscreenLoading, true)) return;
    LoadForController<NativeFull>(
        *this, fullscreenSlot_, [&](const auto& done) { NativeFull::Load(nativeAdId, AdRequest(), done); },
        [this](const auto& full) { HandleNativeFullscreenLoaded(full); },
        [this, nativeAdId, loadCount](const LoadFailure& failure) {
            HandleNativeFullscreenLoadFailed(nativeAdId, loadCount, failure);
        });
}

void CompatAdsManager::HandleNativeFullscreenLoaded(std::shared_ptr<NativeFull> full) {
    ++fullscreensLoaded_;
    _isNativeFullscreenLoading = fullscreenReloading_ = false;
    // The old ad has to fall silent first, or its late close would be taken for the end of the new
    // ad's show.
    if (_nativeFullscreen) UnregisterNativeFullscreenEvents(*_nativeFullscreen);
    _nativeFullscreen = std::move(full);
    RegisterNativeFullscreenEvents(*_nativeFullscreen);
    _onNativeFullscreenLoadedOnceEvent.Run();
    OnNativeFullscreenLoaded();
}

void CompatAdsManager::HandleNativeFullscreenLoadFailed(const std::string& nativeAdId, int loadCount,
                                                        const LoadFailure& failure) {
    _isNativeFullscreenLoading = fullscreenReloading_ = false;
    if (failure.kind == LoadFailure::Kind::Threw) {
        Log::Error("Ads::CreateFullScreenBanner: Exception - {}", failure.message);
    } else {
        Log::Error("Ads::CreateFullScreenBanner: OnAdFailedToLoad - {}",
                   failure.MessageOr("NativeFull is null"));
        // The count starts at 0, so a MaxRetries of 3 allows retries after the failures counted 0,
        // 1, 2 and 3, with waits of 2, 4, 6 and 8 seconds; a failure at 4 ends the series.
        if (loadCount <= FullscreenSettings.MaxRetries) {
            StartRetry(RetryLoadNativeFullscreen(nativeAdId, loadCount), false);
        }
    }

    // Whoever is told no goes back to playing, and a retry must not open the ad over that.
    _onNativeFullscreenLoadedOnceEvent.Clear();
    // During a show the callbacks belong to the ad on the screen and stay queued for its close.
    // Otherwise they are taken before the failure is reported, so a request made by that handler
    // does not get this false.
    auto waiting = fullscreenPresented_ ? OnceList<bool>() : _onNativeFullscreenClosedOnceEvent.Take();
    OnNativeFullscreenLoadedFailed();
    waiting.Run(false);
}

Routine CompatAdsManager::RetryLoadNativeFullscreen(std::string nativeAdId, int loadCount) {
    const int loaded = fullscreensLoaded_;
    co_await Seconds(loadCount * 2.f + 2);
    if (fullscreensLoaded_ != loaded || fullscreenPresented_) co_return;  // its close loads the next
    LoadNativeFullscreen(CanUseHighFloorFullscreen() ? HighFloorFullscreenAdUnitId() : nativeAdId,
                         loadCount + 1);
}

void CompatAdsManager::RequestFullscreen(std::optional<std::int64_t> delay, Callback<bool> callback) {
    if (IsEditor()) return;
    _onNativeFullscreenClosedOnceEvent.Add(std::move(callback));
    if (fullscreenPresented_) return;
    if (_nativeFullscreen && _nativeFullscreen->CanShowAd()) return PresentFullscreen(delay);

    // Every caller hears back, so the show follows whichever load comes next; without ids none ever will.
    const bool loadPending = _isNativeFullscreenLoading || fullscreenReloading_;
    if (!loadPending && _nativeFullscreenIds.empty()) return _onNativeFullscreenClosedOnceEvent.Run(false);
    // The ad that is loading again would open too late for the moment it was wanted, such as after the
    // interstitial that it was to follow.
    if (loadPending && _nativeFullscreen) return _onNativeFullscreenClosedOnceEvent.Run(false);
    _onNativeFullscreenLoadedOnceEvent.Clear();  // one ad answers all the requests
    _onNativeFullscreenLoadedOnceEvent.Add([this, delay] { PresentFullscreen(delay); });
    // The listener has to be in place by now: a load that throws fails within this call, which
    // clears the listener and answers false.
    if (!loadPending) LoadNativeFullscreen();
}

void CompatAdsManager::PresentFullscreen(std::optional<std::int64_t> delay) {
    // Without an ad the exchange is not reached and the flag stays down. A show that is refused
    // lowers it again through the failure handler, which also loads the next ad and answers false.
    if (!_nativeFullscreen || std::exchange(fullscreenPresented_, true)) return;
    const bool shown = delay ? _nativeFullscreen->ShowDelay(*delay) : _nativeFullscreen->Show();
    if (!shown) HandleNativeFullscreenFailed(AdError());
}

// The caller makes sure that there is an ad. Its listeners are removed before Destroy, so a close
// that this sets off is not heard, and the hide is reported below instead.
void CompatAdsManager::ForgetFullscreen() {
    const auto full = std::exchange(_nativeFullscreen, nullptr);
    UnregisterNativeFullscreenEvents(*full);
    try {
        full->Destroy();
    } catch (const std::exception& error) {
        Log::Error("Error destroying native fullscreen: {}", error.what());
    }
    // A load into a new client still reports, and a second beside it could swap out an ad on the screen.
    fullscreenReloading_ = false;

    // No close will be reported now.
    _onNativeFullscreenLoadedOnceEvent.Clear();
    auto waiting = _onNativeFullscreenClosedOnceEvent.Take();
    if (std::exchange(fullscreenPresented_, false)) OnNativeFullscreenHide();
    waiting.Run(false);
}

void CompatAdsManager::RegisterNativeFullscreenEvents(NativeFull& full) {
    full.OnAdPaid.Add(this, &CompatAdsManager::HandleNativeFullscreenPaid);
    full.OnAdClicked.Add(this, &CompatAdsManager::HandleNativeFullscreenClicked);
    full.OnAdFullScreenContentOpened.Add(this, &CompatAdsManager::HandleNativeFullscreenShow);
    full.OnAdFullScreenContentClosed.Add(this, &CompatAdsManager::HandleNativeFullscreenClosed);
    full.OnAdFullScreenContentFailed.Add(this, &CompatAdsManager::HandleNativeFullscreenFailed);
}

void CompatAdsManager::HandleNativeFullscreenPaid(const AdValue& value) {
    Log::Info("Ads::CreateFullScreenBanner: OnPaid {0}", value.Value);
    OnNativeFullscreenPaid(value);
}

void CompatAdsManager::HandleNativeFullscreenClosed() {
    Log::Info("Ads::CreateFullScreenBanner: OnAdClosed");
    EndFullscreenShow(true);
}

void CompatAdsManager::HandleNativeFullscreenFailed(const AdError& error) {
    Log::Error("Ads::CreateFullScreenBanner: OnAdFailed - {}", error.GetMessage());
    EndFullscreenShow(false);
}

void CompatAdsManager::EndFullscreenShow(bool closed) {
    fullscreenPresented_ = false;
    // Taken before the load, because a reload that cannot start fails at once and would answer
    // these callbacks with false even after a proper close.
    auto waiting = _onNativeFullscreenClosedOnceEvent.Take();
    LoadNativeFullscreen();
    (closed ? OnNativeFullscreenHide : OnNativeFullscreenShowFailed)();
    waiting.Run(closed);
}
