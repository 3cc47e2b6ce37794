#pragma once

#include "ads/sdk/ad_records.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"

namespace VantrelSDK::Runtime::Ad {

// A strip of the overlay, with a small look and a large one that its button collapses. Each look stays where
// it was last placed.
class EditorAdsStrip : public Component {
public:
    Ref<Object> Banner;
    Ref<Object> CollapsibleBanner;
    Ref<Button> CollapseButton;

    virtual Object& BannerObject() const { return *Banner; }
    void HideBanner();

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Anchors a look on the top or the bottom edge, `inset` of the width from either side. Other positions
    // leave it alone.
    void Place(bool large, AdPosition position, float inset) const;
    void SetExpanded(bool expanded) const;
};

class EditorAdsBanner : public EditorAdsStrip {
public:
    Ref<Object> AdaptiveBanner;

    bool IsAdaptive() const { return _isAdaptive; }
    Object& BannerObject() const override { return _isAdaptive ? *AdaptiveBanner : *Banner; }
    void ShowBanner(AdNetworkType networkType, AdTypes adsType, bool isCollapsible, AdPosition position);

private:
    bool _isAdaptive = false;
};

class EditorAdsNativeBanner : public EditorAdsStrip {
public:
    void ShowBanner(AdTypes adsType, AdPosition position, bool isExpand);
};

}  // namespace VantrelSDK::Runtime::Ad
