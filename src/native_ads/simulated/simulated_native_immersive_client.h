/*
 * Holds the state of the simulated immersive ad: its options, its placeholder, whether it is
 * showing, and the last ad unit and layout. The public calls change these fields, and the private
 * helpers bring the label and the timer into step with them.
 */
#pragma once

#include "native_ads/native_immersive.h"
#include "native_ads/simulated/fake_ad_control.h"

namespace VSDK::Mediation::AdmobNative::Simulated {

// The editor's immersive ad. Its one placeholder is kept across scene loads.
class SimulatedNativeImmersiveClient : public INativeImmersiveClient {
public:
    explicit SimulatedNativeImmersiveClient(NativeImmersive::Options options);
    ~SimulatedNativeImmersiveClient() override { DestroyNativeFloating(); }

    void CreateNativeImmersive() override {}
    // Needs both the placeholder and the id last given to LoadAd or Refresh.
    bool IsAdAvailable(const std::string& adUnitId) override { return control_ && adUnitId == adUnitId_; }
    void LoadAd(const std::string& adUnitId, const AdRequest& request) override;
    void Refresh(const std::string& adUnitId, const AdRequest& request) override;
    void Show(const std::string& layout) override;
    void Hide() override;
    bool IsShowing() override { return showing_; }
    void UpdatePosition(int, int) override {}
    // The constructor calls this, and a virtual call made there cannot reach a derived class;
    // final rules out such an override.
    void UpdatePosition(int x, int y, int width, int height) final;
    void UpdatePositionAndShow(const std::string& layout, int x, int y, int width, int height) override;
    // Final for the same kind of call, from the destructor.
    void DestroyNativeFloating() final;
    std::string GetAdUnitID() override { return adUnitId_; }
    std::string GetLayout() override { return layout_; }
    std::shared_ptr<IResponseInfoClient> GetResponseInfoClient() override { return nullptr; }

    // Drops only the wait now pending: the next Show or Refresh can start another.
    void CancelRefresh();

private:
    void SetAdUnit(const std::string& adUnitId);
    void SetLabel(const std::string& heading);
    void StartRefreshTimer();
    Routine RefreshLater();

    NativeImmersive::Options options_;
    Ref<FakeAdControl> control_;  // also runs the refresh timer
    bool showing_ = false;
    std::string adUnitId_;
    std::string layout_;
};

}  // namespace VSDK::Mediation::AdmobNative::Simulated
