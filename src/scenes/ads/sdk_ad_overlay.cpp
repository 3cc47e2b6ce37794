#include "scenes/ads/sdk_ad_overlay.h"

#include "ads/sdk/editor_ads.h"
#include "engine/scene/template.h"
#include "scenes/common/widgets.h"

namespace {

using namespace VantrelSDK::Runtime::Ad;

constexpr float kPlainWidth = 900;
constexpr float kFullWidth = 1080;
constexpr float kExpandedHeight = 600;

// Starts hidden, on the bottom edge.
ui::Node AddLook(ui::Node strip, std::string name, std::string title, float height) {
    // Touchable as well as hidden, so a shown look takes the touches that fall on it.
    const ui::Node look = strip.AddBox(std::move(name), theme::kNight).AtBottom(height).Touchable().Hidden();
    look.AddImage("icon", "icons/ad").Size(104, 104).At(ui::kLeft, 90, 0);
    ui::AddTitle(look, "title", std::move(title), theme::kBodyText).Size(580, 100);
    return look;
}

ui::Node Centred(ui::Node look, float width) {
    // The height that AddLook set is kept and only the width changes. The place is that of the
    // centre, so half the height rests the look on the edge: 600 high puts it 300 up.
    const float height = look.GetTransform().Size().y;
    return look.Size(width, height).At(ui::kBottom, 0, height / 2);
}

ui::Node AddExpandedLook(ui::Node node, EditorAdsStrip& strip, std::string title) {
    const ui::Node look = AddLook(node, "CollapsibleBanner", std::move(title), kExpandedHeight);
    strip.CollapsibleBanner = look;
    strip.CollapseButton = ui::AddCornerCloseButton(look, "CollapseButton");
    return look;
}

EditorAdsBanner& AddBanner(ui::Node node) {
    auto& strip = node.Add<EditorAdsBanner>();
    strip.Banner = Centred(AddLook(node, "Banner", "Test banner", theme::kBannerHeight), kPlainWidth);
    strip.AdaptiveBanner =
        Centred(AddLook(node, "AdaptiveBanner", "Test adaptive banner", theme::kBannerHeight), kFullWidth);
    // AddExpandedLook has already filled the strip's references, so this only narrows the look to
    // its width. The native banner leaves its looks as AtBottom laid them.
    Centred(AddExpandedLook(node, strip, "Test collapsible banner"), kFullWidth);
    return strip;
}

EditorAdsNativeBanner& AddNativeBanner(ui::Node node) {
    auto& strip = node.Add<EditorAdsNativeBanner>();
    strip.Banner = AddLook(node, "Banner", "Test native banner", theme::kBannerHeight);
    AddExpandedLook(node, strip, "Test native banner");
    return strip;
}

EditorAdsFullScreen& AddFullScreen(ui::Node node) {
    auto& ad = node.Add<EditorAdsFullScreen>();
    const ui::Node panel = node.AddBox("AdsObject", theme::kNight).Touchable();
    panel.AddImage("icon", "icons/ad").Size(320, 320).At(0, 340);
    ad.AdsObject = panel;
    ad.TitleAds = ui::AddTitle(panel, "TitleAds", "").Size(960, 160).At(0, 60);
    ad.TimeText = ui::AddTitle(panel, "TimeText", "").Tint(theme::kYellow).Size(960, 200).At(0, -140);
    // The back key presses this button too.
    ad.CloseButton = ui::OnBackKey(ui::AddCornerCloseButton(panel, "CloseButton"));
    return ad;
}

void BuildOverlay(ui::Node root) {
    root.Add<CanvasScaler>();
    root.Add<Canvas>(theme::kAdOrder).Fit();
    auto& overlay = root.Add<EditorAds>();
    overlay.Banner = AddBanner(root.AddPanel("BannerStrip"));
    overlay.NativeBanner = AddNativeBanner(root.AddPanel("NativeBanner"));
    overlay.FullScreen = AddFullScreen(root.AddPanel("FullScreen"));
}

}  // namespace

void RegisterSdkAdOverlay() {
    Template::Register("EditorAds", BuildOverlay);
}
