/*
 * Builds the placeholder layouts for simulated native ads, one a collapsible banner and one an
 * immersive tile. Registration ties each builder to a name from FakeAdControl. Both builders add
 * the control, let AddAdRect make its hidden part, fill that with TestAdLook's drawings and hide
 * the action parts.
 */
#include "scenes/ads/native_ad_templates.h"

#include "engine/scene/template.h"
#include "native_ads/simulated/fake_ad_control.h"
#include "services/local/test_ads/test_ad_look.h"

namespace {

// Gives the hidden part that the control switches on.
ui::Node AddAdRect(ui::Node root, FakeAdControl& control) {
    // One below TestAdLook's own order, so a canvas at that order is drawn above these ads.
    const ui::Node rect = root.AddCanvas("canvas", TestAdLook::kSortingOrder - 1).AddChild("adRect").Hidden();
    control.mainObject = rect;
    control.adRect = rect;
    return rect;
}

void BuildBanner(ui::Node root) {
    auto& banner = root.Add<FakeCollapsibleBanner>();
    const ui::Node rect = AddAdRect(root, banner).AtBottom(TestAdLook::kBannerHeight).Pivot(ui::kBottom);
    const ui::Node collapsed = rect.AddPanel("collapsedUI");
    const ui::Node expanded = rect.AddChild("expandedUI").AtBottom(TestAdLook::kExpandedHeight);
    const auto strip = TestAdLook::FillStrip(collapsed, "Simulated native banner");
    TestAdLook::FillPoster(expanded, "Simulated native banner").action.Hidden();
    strip.action.Hidden();
    banner.collapsedUI = collapsed;
    banner.expandedUI = expanded;
    // Both texts come from the collapsed strip; the expanded poster's are not handed to the
    // control.
    banner.mainContent = strip.caption;
    banner.subContent = strip.title;
}

void BuildImmersive(ui::Node root) {
    auto& control = root.Add<FakeAdControl>();
    control.adType = FakeAdControl::AdType::Immersive;
    const auto tile = TestAdLook::FillTile(AddAdRect(root, control).At(ui::kTopLeft, 0, 0), "");
    tile.action.Hidden();
    control.mainContent = tile.caption;
    control.subContent = tile.title;
}

}  // namespace

void RegisterNativeAdTemplates() {
    Template::Register(FakeAdControl::kBannerTemplate, BuildBanner);
    Template::Register(FakeAdControl::kImmersiveTemplate, BuildImmersive);
}
