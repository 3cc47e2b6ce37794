/*
 * Keeps two lists for the native ad slots: a stack of slots, whose top is the one allowed to show,
 * and the rectangles that may cover a slot. Pushing a slot hides the former top, and popping one
 * gives the new top its turn. The slots read the rectangles themselves to test for cover. The ad
 * package is created once the API has started and AdMob has finished its own start.
 */
#include "ads/networks/pub_scale_native_ad_manager.h"

#include <algorithm>

#include "ads/api.h"
#include "ads/networks/admob_manager.h"
#include "ads/networks/pubscale_ad_item_controller.h"

namespace {

constexpr float kComebackDelay = 0.05f;

// Finds the entry by object identity and removes one at most. A rectangle pushed twice therefore
// stays listed until it has been popped twice.
template <class T>
bool EraseFirst(std::vector<Ref<T>>& list, const T& target) {
    const auto found = std::ranges::find(list, &target, &Ref<T>::Get);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

}  // namespace

void PubScaleNativeAdManager::OnStart() {
    RegisterListener(this, EventID::DisableNativeAdPubScale,
                     &PubScaleNativeAdManager::DisableNativeAdPubScaleEventRegisterListener);
    StartRoutine("WaitInitPubScale", WaitInitPubScale());
}

void PubScaleNativeAdManager::OnDestroy() {
    RemoveListener(this, EventID::DisableNativeAdPubScale,
                   &PubScaleNativeAdManager::DisableNativeAdPubScaleEventRegisterListener);
}

// PubScale gets its ads through AdMob, which has to be ready first.
Routine PubScaleNativeAdManager::WaitInitPubScale() {
    co_await Until([] { return *API::apiStarted; });
    const Ref<AdmobManager> admob = API::Instance()->admobAdsManager;
    // With no AdMob manager the wait ends at once and PubScale starts anyway.
    co_await Until([&] { return !admob || admob->adsInitializationCompleted; });
    InitPubScale();
}

// The new slot is not shown here; its own AddNativeAd or UnHideNativeAd does that later. With A on
// the stack, pushing B hides A and leaves B on top.
void PubScaleNativeAdManager::PushNaviteAD(PubscaleAdItemController& slot) {
    if (auto* top = Top()) top->HideNativeAd();
    listNativeAd.emplace_back(slot);
}

// A slot that is not listed changes nothing, so a second pop is harmless. Popping a slot from
// below the top repeats UnHideNativeAd on the same top, which may fetch if its refresh is due.
void PubScaleNativeAdManager::PopNativeAd(PubscaleAdItemController& slot) {
    if (EraseFirst(listNativeAd, slot) && Top()) Top()->UnHideNativeAd();
}

// After DisableAllNativeAd the stack is empty, so every slot passes this test until one is pushed.
bool PubScaleNativeAdManager::CheckLastNativeAd(const PubscaleAdItemController& slot) const {
    return listNativeAd.empty() || Top() == &slot;
}

Routine PubScaleNativeAdManager::ShowComeback() {
    co_await RealSeconds(kComebackDelay);
    // The top is read after the wait, so a slot pushed or popped meanwhile is taken into account.
    if (auto* top = Top()) top->UnHideNativeAd();
}

void PubScaleNativeAdManager::PopUICanDisableNativeAD(const Transform& rect) {
    EraseFirst(listUICanDisableNativeAd, rect);
}

void ObjectCanDisableNativeAD::OnEnable() {
    PubScaleNativeAdManager::Instance()->PushUICanDisableNativeAD(*uiRect);
}

void ObjectCanDisableNativeAD::OnDisable() {
    // The manager may already be gone when this component is disabled, so it is tested before
    // Instance is used.
    if (uiRect && PubScaleNativeAdManager::IsInstanceValid()) {
        PubScaleNativeAdManager::Instance()->PopUICanDisableNativeAD(*uiRect);
    }
}
