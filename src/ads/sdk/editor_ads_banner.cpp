/*
 * Shows the placeholder banner strips by anchoring one of two looks to a screen edge and then
 * switching looks on or off. Both kinds of strip share the placing, hiding and collapsing code,
 * which reaches the small look through BannerObject so that a subclass can substitute another
 * object.
 */
#include "ads/sdk/editor_ads_banner.h"

#include "remote/vantrel_logger.h"

namespace VantrelSDK::Runtime::Ad {
namespace {

constexpr float kCentred = 0.5f;
constexpr float kFullWidth = 0;

}  // namespace

void EditorAdsStrip::OnEnable() {
    CollapseButton->onClick.Add(*this, [this] { SetExpanded(false); });
}

void EditorAdsStrip::OnDisable() {
    if (CollapseButton) CollapseButton->onClick.Remove(*this);
}

void EditorAdsStrip::HideBanner() {
    BannerObject().SetActive(false);
    CollapsibleBanner->SetActive(false);
}

void EditorAdsStrip::Place(bool large, AdPosition position, float inset) const {
    if (position != AdPosition::Top && position != AdPosition::Bottom) return;
    // Anchors run from 0 at the bottom to 1 at the top. The pivot takes the same edge, so the
    // strip lies inside the screen, flush with its border.
    const float edge = position == AdPosition::Top ? 1 : 0;
    Transform& rect = (large ? *CollapsibleBanner : BannerObject()).GetTransform();
    // An inset of 0.5 puts both anchors at x = 0.5, which centres the strip and leaves its width
    // alone; an inset of 0 spans 0 to 1, the full width.
    rect.SetAnchors({inset, edge}, {1 - inset, edge});
    rect.SetPivot({0.5f, edge});
    rect.SetAnchoredPosition({0, 0});
}

void EditorAdsStrip::SetExpanded(bool expanded) const {
    BannerObject().SetActive(!expanded);
    CollapsibleBanner->SetActive(expanded);
}

void EditorAdsBanner::ShowBanner(AdNetworkType networkType, AdTypes adsType, bool isCollapsible,
                                 AdPosition position) {
    VantrelLogger::Log(fmt::format("ADS: Show banner {0} - {1}", EnumName(networkType), EnumName(adsType)));
    Place(isCollapsible, position, kCentred);
    if (adsType == AdTypes::collapsible) SetExpanded(true);
    if (adsType == AdTypes::banner) BannerObject().SetActive(true);
}

void EditorAdsNativeBanner::ShowBanner(AdTypes adsType, AdPosition position, bool isExpand) {
    if (adsType != AdTypes::native_banner) return;
    Place(isExpand, position, kFullWidth);
    SetExpanded(isExpand);
}

}  // namespace VantrelSDK::Runtime::Ad
