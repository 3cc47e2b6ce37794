/*
 * Loads, shows, refreshes and collapses the manager's banner in one of two modes, single-id or
 * two-id, with CurrentBanner choosing between them. A load ends in SwapBanner or in a failure
 * handler that may start a delayed retry. _isNativeBannerAdLoading keeps a second load from
 * starting, _isNativeBannerRefreshing does the same for refreshes, and bannersLoaded_ tells a
 * waiting retry that it is out of date. A show requested before there is a banner is queued, and
 * SwapBanner runs it.
 */
#include "native_ads/controllers/compat_ads_manager.h"

#include "engine/platform/log.h"
#include "engine/routine/time.h"

namespace {

constexpr const char* kNoBanner = "Unexpected error: NativeBanner is null.";

// The editor's banner counts as showing from the moment it has loaded, so ask the gate as well.
bool IsOnScreen(const BannerAd& banner) {
    // Show closes the gate and Hide opens it, so a closed gate on a showing banner means that it
    // was really shown.
    return banner.IsShow() && !banner.CanShowAd();
}

}  // namespace

// Has to be called before a single-id banner has loaded. A refused call logs the reason and leaves
// all the flags as they were.
void CompatAdsManager::UseNativeBannerMultiIds(bool useFakeCollapseButton, bool useMultiExpandedBanner) {
    if (_nativeBanner) {
        Log::Error("NativeBannerDoubleAds cannot be used because normal banner has already been loaded.");
    } else if (_nativeBannerAdIds.size() < 2) {
        Log::Error("NativeBannerDoubleAds needs at least 2 ad ids. {0}", _nativeBannerAdIds.size());
    } else {
        Log::Info("Set use double ads success");
        _useFakeCollapseButton = useFakeCollapseButton;
        _useMultiExpandedBanner = useMultiExpandedBanner;
        useDoubleAds = true;
    }
}

void CompatAdsManager::UseHighFloorBanner() {
    if (MayUseHighFloor(_nativeBanner != nullptr, "normal banner", _nativeBannerAdIds))
        _useHighFloorBanner = true;
}

// Two-id mode comes first, then the high floor id, then the next id of the list. Refreshes draw on
// the same list index, so loads and refreshes advance through the ids together. With no ids,
// nothing is loaded.
void CompatAdsManager::LoadNativeBanner(bool isCollapsible) {
    if (IsUseDoubleAds()) {
        LoadNativeBannerDouble(isCollapsible);
    } else if (CanUseHighFloorBanner()) {
        LoadNativeBanner(HighFloorBannerAdUnitId(), isCollapsible, 0);
    } else if (!_nativeBannerAdIds.empty()) {
        LoadNativeBanner(TakeNextId(_nativeBannerAdIds, _nativeBannerAdIndex), isCollapsible, 0);
    }
}

void CompatAdsManager::ShowNativeBanner(bool isExpanded, Callback<> onShowed) {
    if (BannerSettings.ForceDisableCollapsible) isExpanded = false;
    if (IsUseDoubleAds()) {
        Log::Info("ShowNativeBannerDouble");
        _lastTimmeShowNativeBanner = Time::UnscaledNow();
    }

    const auto banner = CurrentBanner();
    // The editor's banner goes with the scene that it was loaded in, and only a load brings it back.
    if (!banner || (IsEditor() && !banner->IsShow())) {
        // Queued before the load starts, because a load can finish inside the call. If another
        // load is already running, the one started below returns at once and this callback waits
        // for the running one.
        _onNativeBannerLoadedOnceEvent.Add([this, isExpanded, onShowed](BannerAd& loaded) {
            // Read when the load finishes, so a purchase made in the meantime keeps the banner off
            // the screen.
            if (!IsRemoveAdPurchased) loaded.Show(isExpanded);
            ResetAutoCollapseTimer();
            onShowed();
        });
        return LoadNativeBanner(isExpanded);
    }

    // The gate of a banner on screen is closed, so Show(true) would be ignored. It has to be
    // expanded instead.
    if (isExpanded && IsOnScreen(*banner)) {
        ExpandNativeBanner();
    } else {
        banner->Show(isExpanded);
    }
    onShowed();
}

void CompatAdsManager::ExpandNativeBanner() {
    if (BannerSettings.ForceDisableCollapsible) return;
    if (const auto banner = CurrentBanner()) banner->SetExpanded(true);
    ResetAutoCollapseTimer();
}

void CompatAdsManager::CollapseNativeBanner() {
    if (const auto banner = CurrentBanner()) banner->SetExpanded(false);
    ResetAutoCollapseTimer();
}

void CompatAdsManager::HideNativeBanner() {
    if (IsEditor()) return;
    // Drops queued shows, so that a load still under way does not bring the banner back after it
    // was hidden. Hide also opens the gate, which makes SwapBanner treat the old banner as off
    // screen.
    _onNativeBannerLoadedOnceEvent.Clear();
    if (const auto banner = CurrentBanner()) banner->Hide();
}

void CompatAdsManager::SetCollapseButtonState(bool isShow) {
    if (const auto banner = CurrentBanner()) banner->SetCloseButtonEnabled(isShow);
}

void CompatAdsManager::UpdateNativeBannerPosition(const std::string& position) {
    if (const auto banner = CurrentBanner()) banner->UpdatePosition(position);
}

bool CompatAdsManager::IsNativeBannerExpanded() const {
    return IsUseDoubleAds() ? IsShowExpanded() : AskBanner(&BannerAd::IsExpanded);
}

// Null until the current mode has loaded its first banner, so callers must check.
std::shared_ptr<BannerAd> CompatAdsManager::CurrentBanner() const {
    if (IsUseDoubleAds()) return _nativeBannerDouble;
    return _nativeBanner;
}

// Takes a BannerAd query as a member pointer and answers false when there is no banner.
bool CompatAdsManager::AskBanner(bool (BannerAd::*question)() const) const {
    const auto banner = CurrentBanner();
    return banner && (*banner.*question)();
}

void CompatAdsManager::LoadNativeBanner(const std::string& nativeAdId, bool isCollapsible, int loadCount) {
    // The exchange tests and sets the flag in one step. SwapBanner and the failure handler clear
    // it; if neither ran, no later load could start.
    if (std::exchange(_isNativeBannerAdLoading, true)) return;
    Log::Info("NativeBanner loading : {}", nativeAdId);
    NativeBannerOptions.IsCollapsible = isCollapsible;
    // The first callback captures by reference and so must run before this function returns. The
    // other two hold copies of the id and count, since they may run much later.
    LoadForController<NativeBanner>(
        *this, bannerSlot_,
        [&](const auto& done) { NativeBanner::Load(nativeAdId, AdRequest(), NativeBannerOptions, done); },
        [this](const auto& banner) { SwapBanner(std::exchange(_nativeBanner, banner), *banner); },
        [this, nativeAdId, loadCount](const LoadFailure& failure) {
            HandleNativeBannerLoadFailed(nativeAdId, loadCount, failure.MessageOr(kNoBanner));
        });
}

void CompatAdsManager::HandleNativeBannerLoadFailed(const std::string& adUnitId, int retryCount,
                                                    const std::string& error) {
    Log::Error("{}", error);
    OnNativeBannerLoadedFailed(retryCount, false, error);
    if (retryCount <= BannerSettings.MaxRetries) {
        // With the high floor in use, the retry falls back to the all-prices id. Otherwise it
        // tries the same id again.
        const std::string retryId = CanUseHighFloorBanner() ? AllPricesBannerAdUnitId() : adUnitId;
        // The wait grows with each failure: count 0 waits 2 seconds, count 1 waits 4, count 2
        // waits 6.
        StartRetry(RetryLoadNativeBanner(retryId, retryCount + 1, (retryCount + 1) * 2.f), true);
    }
    // Cleared whether or not a retry was started, since the retry itself goes through the loading
    // check.
    _isNativeBannerAdLoading = _isNativeBannerRefreshing = false;
}

// The id is taken by value because the coroutine outlives the caller's string.
Routine CompatAdsManager::RetryLoadNativeBanner(std::string adUnitId, int loadCount, float seconds) {
    const int loaded = bannersLoaded_;
    co_await Seconds(seconds);
    // SwapBanner raises the counter. If it was 3 before the wait and is 4 after it, another load
    // has succeeded and this retry is dropped.
    if (bannersLoaded_ != loaded) co_return;
    LoadNativeBanner(adUnitId, false, loadCount);
}

void CompatAdsManager::LoadNativeBannerDouble(bool isCollapsible, int retries) {
    // The exchange must stay last: an early return for the editor or for too few ids then leaves
    // the loading flag unset.
    if (IsEditor() || _nativeBannerAdIds.size() < 2 || std::exchange(_isNativeBannerAdLoading, true)) return;
    const NativeMultiIdBanner::Options options{
        .Position = NativeBannerOptions.Position,
        .Height = NativeBannerOptions.Height,
        .Template = NativeBannerOptions.Template,
        .AdChoicePosition = NativeBannerOptions.AdChoicePosition,
        .UseFakeCollapseButton = _useFakeCollapseButton,
        .UseMultipleExpanded = _useMultiExpandedBanner,
        .DelayCollapseButton = NativeBannerOptions.DelayCollapseButton};
    const AdUnitIds& ids = _nativeBannerAdIds;
    Log::Info("NativeBannerDouble loading : {} {} {}", ids[0], ids[1], options.Position);
    LoadForController<NativeMultiIdBanner>(
        *this, bannerSlot_,
        [&](const auto& done) { NativeMultiIdBanner::Load(ids[0], ids[1], AdRequest(), options, done); },
        [this](const auto& banner) {
            // Both settings are applied before SwapBanner, which may show the banner right away.
            if (_useFakeCollapseButton) banner->UseFakeCollapseButton(true);
            if (_useMultiExpandedBanner) banner->UseMultipleExpanded(true);
            SwapBanner(std::exchange(_nativeBannerDouble, banner), *banner);
        },
        [this, isCollapsible, retries](const LoadFailure& failure) {
            HandleNativeBannerDoubleLoadFailed(isCollapsible, retries, failure.MessageOr(kNoBanner));
        });
}

void CompatAdsManager::HandleNativeBannerDoubleLoadFailed(bool isCollapsible, int retries,
                                                          const std::string& error) {
    _isNativeBannerAdLoading = _isNativeBannerRefreshing = false;
    OnNativeBannerLoadedFailed(retries + 1, false, error);
    // With MaxRetries at 2, the failures of loads 0 and 1 each start another load, and the failure
    // of load 2 ends the series.
    if (retries < BannerSettings.MaxRetries) {
        StartRetry(ReloadNativeBannerDouble(isCollapsible, retries), true);
    }
}

Routine CompatAdsManager::ReloadNativeBannerDouble(bool isCollapsible, int retryCount) {
    const int loaded = bannersLoaded_;
    // Waits 2 seconds for count 0 and 4 for count 1, and is dropped like the single-id retry if a
    // banner loads meanwhile.
    co_await Seconds(retryCount * 2.f + 2);
    if (bannersLoaded_ != loaded) co_return;
    LoadNativeBannerDouble(isCollapsible, retryCount + 1);
}

// The new banner takes the old one's place on the screen, if it had one.
void CompatAdsManager::SwapBanner(std::shared_ptr<BannerAd> previous, BannerAd& banner) {
    // Raised first, so that retries still waiting see that a banner has arrived.
    ++bannersLoaded_;
    _isNativeBannerAdLoading = false;
    _isNativeBannerAdLoaded = true;
    EndRefresh();

    RegisterNativeBannerEventHandlers(banner);
    if (previous) {
        RemoveNativeBannerEventHandlers(*previous);
        // Both states must be read before Hide, which opens the gate and would make the old banner
        // look off screen.
        const bool wasOnScreen = IsOnScreen(*previous);
        const bool wasExpanded = previous->IsExpanded();
        // If both banners drive the same client, hiding the old one would hide the new one too.
        if (!previous->SharesClientWith(banner)) previous->Hide();
        if (wasOnScreen) banner.Show(wasExpanded);
    }
    // Runs after the swap. If the banner was shown just above, a queued Show finds its gate closed
    // and does nothing.
    _onNativeBannerLoadedOnceEvent.Run(banner);
    OnNativeBannerLoaded();
}

// SwapBanner calls this for the new banner and takes the handlers off the one it replaces, so a
// handler added here needs its counterpart there.
void CompatAdsManager::RegisterNativeBannerEventHandlers(BannerAd& banner) {
    banner.OnAdPaid.Add(this, &CompatAdsManager::HandleNativeBannerPaid);
    banner.OnAdOpened.Add(this, &CompatAdsManager::HandleNativeBannerOpened);
    banner.OnAdClosed.Add(this, &CompatAdsManager::HandleNativeBannerClosed);
    banner.OnAdClicked.Add(this, &CompatAdsManager::HandleNativeBannerClicked);
    banner.OnAdRefreshed.Add(this, &CompatAdsManager::HandleNativeBannerRefreshed);
    banner.OnAdRefreshFailed.Add(this, &CompatAdsManager::HandleNativeBannerRefreshFailed);
}

void CompatAdsManager::HandleNativeBannerRefreshed(const std::string& adUnitId) {
    // Listeners run before EndRefresh, so they still see the refresh as running.
    OnNativeBannerRefreshed(adUnitId);
    EndRefresh();
}

// An interval of 0 or less turns refreshing off. With an interval of 30 and a last time of 100, a
// refresh is due from 130 on.
bool CompatAdsManager::NeedRefreshNativeBannerAd() const {
    return _nativeBannerRefreshTimeInterval > 0 &&
           Time::UnscaledNow() - _lastTimmeShowNativeBanner >= _nativeBannerRefreshTimeInterval;
}

void CompatAdsManager::CheckRefreshNativeBanner() {
    if (IsRemoveAdPurchased || BannerSettings.TurnOffRefresh || !_isNativeBannerAdLoaded) return;
    if (_isNativeBannerAdLoading || _isNativeBannerRefreshing) return;
    if (!NeedRefreshNativeBannerAd() || !IsNativeBannerShowing()) return;
    if (useDoubleAds ? !_nativeBannerDouble : (!_nativeBanner || _nativeBannerAdIds.empty())) return;

    // Set before the call, because a refresh that finishes inside it clears the flag through
    // EndRefresh. Setting it afterwards would leave it on and block later refreshes.
    _isNativeBannerRefreshing = true;
    _lastTimmeShowNativeBanner = Time::UnscaledNow();
    try {
        if (useDoubleAds) {
            _nativeBannerDouble->Refresh(AdRequest());
        } else {
            const auto banner = _nativeBanner;  // in the editor it is replaced inside the call
            banner->Refresh(TakeNextId(_nativeBannerAdIds, _nativeBannerAdIndex), AdRequest());
        }
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        EndRefresh();
    }
}

// Restarts the interval as well, so after a refresh that threw, the next one waits the full time
// instead of following at once.
void CompatAdsManager::EndRefresh() {
    _isNativeBannerRefreshing = false;
    _lastTimmeShowNativeBanner = Time::UnscaledNow();
}

// Meant to run once per frame, as it subtracts the frame time. The timer moves only while the
// banner is expanded, and it must drop below zero: 0.01 less a frame of 0.016 gives -0.006 and
// collapses the banner.
void CompatAdsManager::CheckAutoCollapse() {
    if (useDoubleAds || !BannerSettings.AutoCollapse || BannerSettings.AutoCollapseDuration < 1) return;
    if (!IsShowExpanded()) return;
    _nativeBannerAutoCollapseTimer -= Time::Delta();
    if (_nativeBannerAutoCollapseTimer < 0) _nativeBanner->SetExpanded(false);
}
