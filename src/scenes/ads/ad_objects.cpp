/*
 * Builds the ad objects that are kept across scene loads and registers the fake ads by template
 * name. AddAdObjects first registers the two fake layouts, then makes the API object with its
 * managers as children, stores references to them in API's fields and adds the overlay. The Yandex
 * manager sits beside API, not below it. The fake builders lay out nodes and hand them to AdsFake,
 * with the title and time texts still empty.
 */
#include "scenes/ads/ad_objects.h"

#include "ads/ads_fake.h"
#include "ads/api.h"
#include "ads/networks/admob_manager.h"
#include "ads/networks/iron_scr_manager.h"
#include "ads/networks/yandex_app_open_manager.h"
#include "engine/assets/resources.h"
#include "engine/scene/template.h"
#include "native_ads/controllers/compat_ads_manager.h"
#include "native_ads/controllers/native_immersive_controller.h"
#include "native_ads/controllers/native_immersive_view.h"
#include "scenes/common/widgets.h"
#include "services/local/stand_in_settings.h"
#include "services/services.h"

namespace {

void BuildBannerFake(ui::Node root) {
    root.AtBottom(theme::kBannerHeight).AddBox("backdrop", theme::kNight).Touchable();
    root.AddImage("icon", "icons/ad").Size(104, 104).At(ui::kLeft, 90, 0);
    auto& fake = root.Add<AdsFake>();
    // Offsets give a part's centre: the icon covers 38 to 142 from the left edge and this title
    // 160 to 500, so the two stay apart.
    fake.titleAds = ui::AddTitle(root, "titleAds", "", theme::kBodyText).Size(340, 100).At(ui::kLeft, 330, 0);
    fake.timeText =
        ui::AddTitle(root, "timeText", "").Tint(theme::kYellow).Size(400, 100).At(ui::kRight, -370, 0);
    fake.closeButton = ui::AddCornerCloseButton(root, "closeButton").At(ui::kRight, -85, 0);
}

void BuildFullScreenFake(ui::Node root) {
    // The backdrop takes touches, so they do not reach what lies behind it. Unlike the banner's,
    // it also bears the overlay marker, as the loading overlay does.
    root.Stretch().AddBox("backdrop", theme::kNight).Touchable().Add<NativeImmersiveOverlayMarker>();
    root.AddImage("icon", "icons/ad").Size(320, 320).At(0, 360);
    auto& fake = root.Add<AdsFake>();
    fake.titleAds = ui::AddTitle(root, "titleAds", "", 110).Size(960, 160).At(0, 80);
    fake.timeText = ui::AddTitle(root, "timeText", "").Tint(theme::kYellow).Size(960, 240).At(0, -140);
    // The back key works this button too, as this fake covers the whole screen.
    fake.closeButton = ui::OnBackKey(ui::AddCornerCloseButton(root, "closeButton"));
}

void AddOverlay(ui::Node parent, API& api) {
    const ui::Node canvas = parent.AddCanvas("AdCanvas", theme::kAdOrder);
    const ui::Node overlay = canvas.AddBox("loadingObj", theme::kDimmer).Touchable().Hidden();
    overlay.Add<NativeImmersiveOverlayMarker>();
    api.loadingObj = overlay;
    api.loadingInfoText = ui::AddTitle(overlay, "loadingInfoText", "").Size(900, 140);
    api.transSpawnAdsFake = canvas.AddPanel("transSpawnAdsFake");
}

}  // namespace

void AddAdObjects(ui::Node kept) {
    Template::Register("BannerAdsFake", BuildBannerFake);
    Template::Register("FullScreenAdsFake", BuildFullScreenFake);

    kept->AddChild("API", [](ui::Node node) {
        API& api = node.Add<API>();
        api.compatAdsManager = node.AddChild("compatAdsManager").Add<CompatAdsManager>();
        api.nativeImmersiveController =
            node.AddChild("nativeImmersiveController").Add<NativeImmersiveController>();
        api.admobAdsManager = node.AddChild("admobAdsManager").Add<AdmobManager>();
        // AdMob is the main manager unless LevelPlay is chosen. Its manager is made in both cases,
        // and admobAdsManager still points to it after adsManager is replaced.
        api.adsManager = api.admobAdsManager;
        if (Services::Get<StandInSettings>().mainManager == StandInSettings::MainManager::LevelPlay) {
            api.adsManager = node.AddChild("adsManager").Add<IronScrManager>();
        }
        AddOverlay(node, api);
    });
    kept->AddChild("YandexAppOpenManager", [](Object& object) {
        Resources::Load<Json>("YandexAppOpen").Read(object.Add<YandexAppOpenManager>());
    });
}
