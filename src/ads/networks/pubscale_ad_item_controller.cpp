/*
 * Runs one slot from its enabling to its disabling. Enabling pushes the slot on the manager's
 * stack and may ask for an ad; disabling hides it, pops it and lets the next slot show. Showing
 * goes through UnHideNativeAd, which checks removed ads, cover and stack position, then fetches,
 * keeps the ad it has or switches the holder off. The holder's events come back to set the loading
 * flags that the next showing reads, and an impression can start the timed refresh. Separately, a
 * button may promote a game whose record arrives later.
 */
#include "ads/networks/pubscale_ad_item_controller.h"

#include <algorithm>

#include "ads/ad_reports.h"
#include "ads/api.h"
#include "ads/networks/pub_scale_native_ad_manager.h"
#include "engine/platform/log.h"
#include "engine/platform/url.h"
#include "engine/routine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "native_ads/controllers/native_immersive_controller.h"
#include "services/pub_scale_service.h"

namespace {

using Tracking = TrackingManagerCustom;
using VSDK::Extensions::NativeAds::Controllers::NativeImmersiveController;

// In seconds, and used by CheckTimeLastRequest when the slot sets no period of its own. It starts
// no timer; it only limits how often showing the slot fetches.
constexpr float kDefaultRefresh = 15;
constexpr float kMoreGamePatience = 3;
constexpr auto kFormat = Tracking::AdFormatTracking::native;

PubScaleNativeAdManager& Slots() {
    return *PubScaleNativeAdManager::Instance();
}

}  // namespace

// The holder's events are subscribed once here, while the BuyRemoveAds listener comes and goes
// with each enabling. A slot may lack the holder or the promotion, and each part is set up only if
// its objects exist.
void PubscaleAdItemController::OnCreate() {
    if (nativeAd) {
        nativeAd->requested.Add(*this, [] { Log::Info("PubScale Event: AdRequest"); });
        nativeAd->loaded.Add(this, &PubscaleAdItemController::OnAdLoaded);
        nativeAd->failed.Add(this, &PubscaleAdItemController::OnAdFailed);
        nativeAd->impression.Add(this, &PubscaleAdItemController::OnAdImpression);
        nativeAd->clicked.Add(this, &PubscaleAdItemController::OnAdClicked);
        nativeAd->paid.Add(this, &PubscaleAdItemController::OnAdPaid);
    }
    if (!moreGameButton) return;
    moreGameButton->onClick.Add(this, &PubscaleAdItemController::MoreGameClick);
    if (!imgPlaceHoldeMoreGame) return;
    moreGamePubScale = MoreGameInPubScale::Instance()->GetMoreGamePubScale(indexMoreGamePubScale,
                                                                           typeSizeImgMoreGamePubScale);
    StartRoutine(WaitLoadMoreGame());
}

void PubscaleAdItemController::OnEnable() {
    RegisterListener(this, EventID::BuyRemoveAds,
                     &PubscaleAdItemController::BuyRemoveAdsEventRegisterListener);
    if (nativeAd) {
        nativeAd->DisableAd(true);
        nativeAd->adDisplay->SetActive(false);
    }
    isShowAd = false;
    StartRoutine(CheckShowOnEnable());
    // Before the slot may switch itself off below, which lets the immersive ad back in.
    NativeImmersiveController::Instance()->OnNeedHideAd.Emit();
    if (API::IsRemoveAds() && objHideByRemoveAd) objHideByRemoveAd->SetActive(false);
}

void PubscaleAdItemController::OnDisable() {
    RemoveListener(this, EventID::BuyRemoveAds, &PubscaleAdItemController::BuyRemoveAdsEventRegisterListener);
    // During shutdown the slot manager and the immersive controller are left alone.
    if (Scenes::ShuttingDown()) return;
    DeleteNativeAd();
    NativeImmersiveController::Instance()->OnNeedShowAd.Emit();
}

// Acts only when the cover state changes, not on each frame. A slot already hidden for another
// reason is not marked as covered here.
void PubscaleAdItemController::OnUpdate() {
    if (!isNativeAdCanDisableByOtherObj) return;
    const bool covered = CheckCover();
    if (covered && isShowAd && !isCover) {
        isCover = true;
        HideNativeAd();
    } else if (!covered && isCover && !isShowAd) {
        // The flag has to be cleared first, because UnHideNativeAd refuses while isCover is set.
        isCover = false;
        UnHideNativeAd();
    }
}

Routine PubscaleAdItemController::CheckShowOnEnable() {
    // The slot takes the top before any delay, so the previous one is hidden at once even if this
    // one fetches later or waits for a trigger zone.
    Slots().PushNaviteAD(*this);
    if (!isFetchAdOnEnable) co_return;
    if (timeDelayCheckFetchAd > 0) co_await RealSeconds(timeDelayCheckFetchAd);
    AddNativeAd();
}

void PubscaleAdItemController::AddNativeAd() {
    if (API::IsRemoveAds()) return;
    const bool covered = isNativeAdCanDisableByOtherObj && CheckCover();
    Log::Info("PubScalse: cover{}", FlagText(covered));
    if (!covered && Slots().CheckLastNativeAd(*this)) return UnHideNativeAd();
    // Remembers the cover so that OnUpdate can show the slot once it is gone. A slot refused only
    // for its place in the stack leaves the flag as it was and is shown when the manager makes it
    // the top.
    isCover |= covered;
    if (nativeAd) Log::Info("PubScale: Add Not Show : {}", nativeAd->adTag);
    HideNativeAd();
}

// The single gate for showing: callers may call it freely, since it does nothing while ads are
// removed, the slot is covered or another slot is on top.
void PubscaleAdItemController::UnHideNativeAd() {
    if (!nativeAd || API::IsRemoveAds() || isCover || !Slots().CheckLastNativeAd(*this)) return;
    nativeAd->DisableAd(false);
    isShowAd = true;
    // A due refresh does not start a second fetch while one is running.
    if (CheckTimeLastRequest() && !isLoadingAd) {
        FetchNativeAd();
    } else if (isHaveAdReal) {
        Log::Info("PubScale: Request Old : {}", Describe());
    } else {
        Log::Info("PubScale: No Ad, disable:{} {}", FlagText(isHaveAdReal), FlagText(isLoadingAd));
        // There is nothing to display, because the last fetch failed or has not answered. isShowAd
        // stays true, so it says that the slot may show, not that an ad is visible.
        nativeAd->DisableAd(true);
    }
}

// The period runs from the request, not from the arrival of the ad, and a slot that has never
// fetched is due. With no period set, a fetch at 100 makes 114 too early and 115 due.
bool PubscaleAdItemController::CheckTimeLastRequest() {
    currentTime = Time::UnscaledNow();
    const float period = timeRefreshNativeAd > 0 ? timeRefreshNativeAd : kDefaultRefresh;
    return !timeLoaded || currentTime - *timeLoaded >= period;
}

void PubscaleAdItemController::HideNativeAd() {
    if (!nativeAd) return;
    Log::Info("PubScale: HideAd:{}", nativeAd->adTag);
    nativeAd->DisableAd(true);
    isShowAd = false;
}

void PubscaleAdItemController::FetchNativeAd() {
    if (!nativeAd) return;
    Log::Info("PubScale: Request New : {}", Describe());
    // The time and flags are set before FetchAd so that an answer arriving during the call is not
    // overwritten.
    timeLoaded = Time::UnscaledNow();
    isLoadingAd = true;
    isHaveAdReal = false;
    nativeAd->FetchAd();
    CheckShowAdDisplayTemplate();
}

// Shows the placeholder until the first ad has loaded. isCanShowAdTemplate is not cleared
// afterwards, so a later refresh does not bring the placeholder back.
void PubscaleAdItemController::CheckShowAdDisplayTemplate() {
    if (isCanShowAdTemplate || !nativeAd) return;
    nativeAd->adDisplay->SetActive(false);
    nativeAd->placeholder->SetActive(true);
}

void PubscaleAdItemController::DeleteNativeAd() {
    HideNativeAd();
    Slots().PopNativeAd(*this);
    // HideNativeAd leaves this flag alone when there is no holder.
    isShowAd = false;
}

void PubscaleAdItemController::RemoveNativeAD() {
    if (!nativeAd) return;
    DeleteNativeAd();
    // If this object holds the slot, switching it off runs OnDisable and so DeleteNativeAd again;
    // the second pop finds nothing to remove.
    if (objHideByRemoveAd) objHideByRemoveAd->SetActive(false);
}

// The holder must exist; the callers check it first. The part after the space is empty when the
// holder has no refresh delay.
std::string PubscaleAdItemController::Describe() const {
    return nativeAd->adTag + " " + (nativeAd->refreshDelay ? fmt::format("{}", *nativeAd->refreshDelay) : "");
}

void PubscaleAdItemController::OnAdLoaded(const ResponseInfo& response) {
    Log::Info("PubScale Event: Loaded");
    // Kept for OnAdPaid, which reports this network with the revenue.
    networkNativeAd = response.GetMediationAdapterClassName();
    if (networkNativeAd.empty()) networkNativeAd = kNoAdNetwork;
    isCanShowAdTemplate = isHaveAdReal = true;
    isLoadingAd = false;
}

void PubscaleAdItemController::OnAdFailed() {
    Log::Info("PubScale Event: LoadFailed");
    // timeLoaded is kept, so a failed fetch also has to wait out the period before a showing tries
    // again.
    isHaveAdReal = isLoadingAd = false;
}

void PubscaleAdItemController::OnAdImpression() {
    Log::Info("PubScale Event: Impression");
    if (timeRefreshNativeAd <= 0 || !IsLive()) return;
    Log::Info("PubScaleSDK: Start refresh:{}", nativeAd->adTag);
    // Restarting by name replaces a wait that is still running, so repeated impressions leave one
    // pending refresh.
    RestartRoutine("CheckNewFetchAd", CheckNewFetchAd());
}

// The fetch came before the impression, so the period has passed when the wait ends. With a period
// of 30, a fetch at 100 and an impression at 102, the wait ends at 132 and 32 seconds make the
// refresh due. A slot that is covered or no longer on top is left as it is.
Routine PubscaleAdItemController::CheckNewFetchAd() {
    co_await RealSeconds(timeRefreshNativeAd);
    UnHideNativeAd();
}

void PubscaleAdItemController::OnAdClicked() {
    Log::Info("PubScale Event: Click");
    ReportAdState(kFormat, Tracking::AdState::Click, Tracking::AdMediation::admob);
}

// The impression is PubScale's, while the money comes through AdMob.
void PubscaleAdItemController::OnAdPaid(const AdValue& value) {
    using enum Tracking::AdMediation;
    Log::Info("PubScale Event: Paid");
    const double revenue = RevenueOf(value);
    // Takes the currency before the revenue, while the two calls below take the revenue first.
    Tracking::TrackingAdImpresstionCostCenter(Tracking::AdImpressionCostCenterType::Admob, pubscale, kFormat,
                                              networkNativeAd, value.CurrencyCode, revenue);
    Tracking::TrackingAdRevenueCostcenter(admob, kFormat, revenue, networkNativeAd, value.CurrencyCode);
    Tracking::TrackingAdRevenueMMP(admob, kFormat, revenue, networkNativeAd, value.CurrencyCode, "");
}

bool PubscaleAdItemController::CheckCover() const {
    return std::ranges::any_of(Slots().Covers(), [this](const Ref<Transform>& rect) {
        // An entry whose rectangle is gone is skipped.
        return rect && IsGameplayRectInsideOrOverlapUIRect(*rect);
    });
}

// Tests each axis for an edge of the cover inside the slot, then for a cover around the whole
// slot. For a slot of 0 to 100 by 0 to 50, a cover of 80 to 200 by 40 to 90 counts, since 80 and
// 40 lie within. One that starts at x 100 does not. One of -10 to 200 by -10 to 90 has no edge
// inside and is caught by the second test.
bool PubscaleAdItemController::IsGameplayRectInsideOrOverlapUIRect(const Transform& uiRect) const {
    const Rect slot = GetWorldRect(*uiRectCheckCover);
    const Rect cover = GetWorldRect(uiRect);
    // The slot's top and right edges are outside it.
    const auto hasEdgeWithin = [&](float Vec2::*axis) {
        const auto within = [&](Vec2 point) {
            return point.*axis >= slot.min.*axis && point.*axis < slot.max.*axis;
        };
        return within(cover.min) || within(cover.max);
    };
    return (hasEdgeWithin(&Vec2::x) && hasEdgeWithin(&Vec2::y)) ||
           (cover.Contains(slot.min) && cover.Contains(slot.max));
}

// A non-empty link marks the record as ready. If it is not ready within 3 seconds the button stops
// responding, and a record that comes later is not picked up.
Routine PubscaleAdItemController::WaitLoadMoreGame() {
    const auto isReady = [this] { return moreGamePubScale && !moreGamePubScale->linkGame.empty(); };
    const double end = Time::UnscaledNow() + kMoreGamePatience;
    co_await Until([&] { return isReady() || Time::UnscaledNow() >= end; });
    if (!isReady()) co_return moreGameButton->SetInteractable(false);
    linkStoreMoregame = moreGamePubScale->linkGame;
    idGameMoreGame = moreGamePubScale->idGame;
    imgPlaceHoldeMoreGame->SetSprite(moreGamePubScale->spriteGame);
}

void PubscaleAdItemController::MoreGameClick() {
    TrackingClickMoreGame(AnalyticID::MonetizationState::click);
    OpenUrl(linkStoreMoregame);
}

void PubscaleAdItemController::TrackingClickMoreGame(AnalyticID::MonetizationState monetizationState) const {
    const std::string state = EnumName(monetizationState);
    Log::Info("TRackingMoreGame:{}", state);
    // The id starts as "none", which is not empty, so a click before the record is read is still
    // reported under that name. A record with an empty id is only logged.
    if (idGameMoreGame.empty()) return;
    Tracking::TrackingMoreGamePubScale(nativeAd ? nativeAd->adTag : "none", state, idGameMoreGame);
}

AdTracking PubscaleAdItemController::DictNativeTracking(const std::string& adNetwork,
                                                        const std::string& error) const {
    // The slot's own entries come first, so a given network or error replaces one under the same
    // key, and an empty argument leaves it.
    AdTracking tracking = nativeDictTracking;
    if (!adNetwork.empty()) tracking["ad_network"] = adNetwork;
    if (!error.empty()) tracking["error"] = error;
    return tracking;
}

void RequestAdWithCollision::OnTriggerEnter2D(std::string_view otherTag) {
    if (otherTag != tagName || !nativeAd) return;
    // The flag lives on the slot, so a second matching collider does not ask again until an exit
    // has cleared it.
    if (!std::exchange(nativeAd->isNativeAdInShowAreaInGame, true)) nativeAd->AddNativeAd();
}

void RequestAdWithCollision::OnTriggerExit2D(std::string_view otherTag) {
    if (otherTag == tagName && nativeAd) nativeAd->isNativeAdInShowAreaInGame = false;
}
