#pragma once

#include <vector>

#include "core/event_dispatcher.h"
#include "core/singleton.h"
#include "engine/scene/template.h"

class PubscaleAdItemController;

// Starts PubScale, lets only the latest of its enabled slots show, and knows what may cover one.
class PubScaleNativeAdManager : public SingletonComponent<PubScaleNativeAdManager> {
public:
    void PushNaviteAD(PubscaleAdItemController& slot);
    void PopNativeAd(PubscaleAdItemController& slot);
    // The slot is the top of the stack, or the stack is empty.
    bool CheckLastNativeAd(const PubscaleAdItemController& slot) const;
    // Forgets the slots without hiding them.
    void DisableAllNativeAd() { listNativeAd.clear(); }
    Routine ShowComeback();

    void PushUICanDisableNativeAD(Transform& rect) { listUICanDisableNativeAd.emplace_back(rect); }
    void PopUICanDisableNativeAD(const Transform& rect);
    const std::vector<Ref<Transform>>& Covers() const { return listUICanDisableNativeAd; }

    void InitPubScale() { pubscaleManager.Instantiate(GetObject()); }

    void OnStart() override;
    void OnDestroy() override;

    // The package's host, whose creation starts the package.
    Template pubscaleManager;
    bool isShowedFirstSelectMode = false;

private:
    Routine WaitInitPubScale();
    void DisableNativeAdPubScaleEventRegisterListener(Component*, const EventParams&) {
        DisableAllNativeAd();
    }
    PubscaleAdItemController* Top() const {
        return listNativeAd.empty() ? nullptr : listNativeAd.back().Get();
    }

    std::vector<Ref<PubscaleAdItemController>> listNativeAd;
    std::vector<Ref<Transform>> listUICanDisableNativeAd;
};

// While it is enabled, a slot under its rectangle hides.
class ObjectCanDisableNativeAD : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Transform> uiRect;
};
