#pragma once

#include "engine/scene/component.h"
#include "native_ads/native_immersive.h"

namespace VSDK::Extensions::NativeAds::Components {

// Marks the rectangle in which the immersive ad is drawn while this is active.
class NativeImmersiveView : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    const std::string& Layout() const { return layout; }
    std::optional<NativeImmersive::Options> GetOptions() const;

    void Show();
    void Hide();
    void Refresh();
    // Has the rectangle measured again.
    void ResetSize();

    Signal<> onAdShowed;
    Signal<> onAdHided;
    bool autoLoad = true;
    bool refreshOnDisable = true;
    std::string layout = NativeImmersiveTemplate::Default;
    Ref<Canvas> canvas;  // set at creation to the nearest one
    // Above 0, these replace the measured size.
    int forceHeight = 0;
    int forceWidth = 0;

private:
    void Register();
    Routine ShowRoutine();

    bool isEventRegistered = false;
};

}  // namespace VSDK::Extensions::NativeAds::Components

namespace VSDK::Mediation::NativeAds::Components {

// Goes on UI that covers the views. The ad is drawn over the whole game, so it hides while this is active.
class NativeImmersiveOverlayMarker : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace VSDK::Mediation::NativeAds::Components

using VSDK::Extensions::NativeAds::Components::NativeImmersiveView;
using VSDK::Mediation::NativeAds::Components::NativeImmersiveOverlayMarker;
