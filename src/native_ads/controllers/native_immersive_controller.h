#pragma once

#include "engine/scene/component.h"
#include "native_ads/controllers/controller_support.h"
#include "native_ads/native_immersive.h"

namespace VSDK::Extensions::NativeAds::Components {
class NativeImmersiveView;
}

namespace VSDK::Extensions::NativeAds::Controllers {

// Owns the application's one immersive ad and shows it in the view that asked last. Kept across scene loads.
class NativeImmersiveController : public Component {
public:
    // Found or made on first use; null while the engine shuts down.
    static NativeImmersiveController* Instance();
    // For whatever is going away: never makes one.
    static NativeImmersiveController* Existing();

    void OnCreate() override;
    void OnDestroy() override;

    // Ids have been set.
    bool IsReady() const { return isReady_; }
    // A view is active.
    bool IsShowing() const;
    bool HasOverlayObject() const;

    void SetAdUnitIds(AdUnitIds adUnitIds);
    void Load(int retryCount = 0);
    // Loads an ad first when there is none.
    void Show(Components::NativeImmersiveView& view);
    void Hide();
    void Refresh();

    int MaxRetryCount = 3;
    float RefreshInterval = 20;

    Callback<NativeImmersive&> OnNativeImmersiveAdLoaded;
    Callback<std::string> OnNativeImmersiveAdLoadFailed;
    Callback<> OnNativeImmersiveAdShow;
    Callback<> OnNativeImmersiveAdHide;
    Callback<> OnNativeImmersiveAdClicked;
    Callback<> OnNativeImmersiveShowFailed;  // the ad object reports no failed show
    Callback<AdValue> OnNativeImmersiveAdPaid;

    // Emitted by whatever uncovers or covers the ad's place. The views listen.
    Signal<> OnNeedShowAd;
    Signal<> OnNeedHideAd;

private:
    std::string GetAdUnitId() { return TakeNextId(_adUnitIds, _currentAdIndex); }
    void HandleLoaded(const std::shared_ptr<NativeImmersive>& ad);
    void HandleLoadFailed(const std::string& adUnitId, int retryCount, const LoadFailure& failure);
    void ReleaseAd();
    Routine LoadRoutine(int retryCount);
    Routine SetView(Ref<Components::NativeImmersiveView> view);

    static inline Ref<NativeImmersiveController> _instance;

    AdUnitIds _adUnitIds;
    int _currentAdIndex = 0;
    std::shared_ptr<NativeImmersive> _nativeImmersive;
    bool _isLoading = false;
    std::string _currentLayout;
    Ref<Components::NativeImmersiveView> _currentView;
    bool _isShow = false;
    bool isReady_ = false;
    bool placing_ = false;  // SetView is waiting
    AdLoad::Slot slot_;
};

}  // namespace VSDK::Extensions::NativeAds::Controllers

using VSDK::Extensions::NativeAds::Controllers::NativeImmersiveController;
