#pragma once

#include "engine/scene/component.h"

class CanvasGroup;
class NativeAdHolder;
class ResponseInfo;

// Shows a PubScale holder's big image when the ad turns out to have no icon.
class CheckLogo : public Component {
public:
    void OnNativeAdLoaded(const ResponseInfo&);

    void OnCreate() override;

    // Looked for among the parents when it is not set.
    Ref<NativeAdHolder> nativeAdHolder;
    Ref<CanvasGroup> bigImgCanvasGrp;

private:
    Routine CheckAdLogoCreative();
};
