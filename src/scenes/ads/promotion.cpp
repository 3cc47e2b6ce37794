/*
 * Builds the popup, list items and strip that promote other games, along with the native-ad slots
 * that go with them. AddPromotionObjects sets up the managers under the object kept across loads,
 * and gives them their lists from the MoreGames settings and templates made from the builders
 * above it. AddMoregameStrip, AddPubScaleSlot and AddImmersiveSlot add parts below a given parent
 * instead. Builders pair nodes with a controller and store the nodes it needs in its fields.
 */
#include "scenes/ads/promotion.h"

#include "ads/api.h"
#include "ads/networks/pub_scale_native_ad_manager.h"
#include "ads/networks/pubscale_ad_item_controller.h"
#include "ads/promotion/more_game_full_manager.h"
#include "ads/promotion/moregame_item_ui.h"
#include "ads/promotion/moregame_manager.h"
#include "ads/promotion/moregame_scroll_controller.h"
#include "ads/promotion/promotion_support.h"
#include "engine/assets/resources.h"
#include "engine/ui/scroll_view.h"
#include "native_ads/controllers/native_immersive_view.h"
#include "remote/firebase_remote.h"
#include "scenes/common/flourish.h"
#include "scenes/common/widgets.h"
#include "services/pub_scale_service.h"
#include "services/services.h"

namespace {

constexpr float kFrameWidth = 10;
constexpr Vec2 kImmersiveSize{900, 216};

// A picture in an ink frame. Gives the picture.
ui::Node AddFramedPicture(ui::Node frame, std::string name) {
    // The ink image fills the frame and the picture lies over it, 10 in from each side: a frame of
    // 120 leaves a picture of 100.
    frame.AddImage("edge", "ui/rounded_small").Stretch().Tint(theme::kInk);
    return frame.AddImage(std::move(name), Sprite()).Stretch(kFrameWidth).Cover();
}

// So that nobody takes it for a part of the game.
void AddAdMark(ui::Node picture) {
    const ui::Node mark = picture.AddImage("adMark", "ui/rounded_small").Tint(theme::kInk).Size(76, 50);
    // The offsets are half of 76 and 50, which sets the mark flush in the top left corner.
    mark.At(ui::kTopLeft, 38, -25).AddLabel("label", "Ad", 34);
}

// Gives the picture.
ui::Node AddPoster(ui::Node content, MoreGameFullManager& popup, std::string name, Vec2 size) {
    // A poster of 800 by 600 gets a card of 920 by 950. The frame's centre lies 70 + 300 = 370
    // below the card's top, which leaves 950 - 670 = 280 under the picture for the button.
    const ui::Node card = ui::AddCard(content, "card", "ui/popup", size + Vec2{120, 350});
    const ui::Node frame = card.AddChild("frame").Size(size).At(ui::kTop, 0, -70 - size.y / 2);
    const ui::Node picture = AddFramedPicture(frame, std::move(name));
    AddAdMark(frame);
    ui::AddButton(card, "btnDownload", ui::Tone::Green, "icons/play", "Get it!")
        .At(ui::kBottom, 0, 165)
        .Get<Button>()
        .onClick.Add(&popup, &MoreGameFullManager::ButtonDownloadClick);
    return picture;
}

void BuildFeaturedPopup(ui::Node root) {
    auto& popup = root.Add<MoreGameFullManager>();
    const ui::Node canvas = root.AddCanvas("Canvas", theme::kPromotionOrder);
    // On the canvas rather than in the safe area, so it also covers the edges of the screen and
    // takes touches there.
    canvas.AddBox("dimmer", theme::kDimmer).Touchable().Add<NativeImmersiveOverlayMarker>();
    const ui::Node area = ui::AddSafeArea(canvas);
    const ui::Node sheet = ui::BounceIn(ui::AddFitted(area, "sheet", {1040, 1740}).AddPanel("bounce"));

    const ui::Node portrait = sheet.AddChild("portraitContent").At(0, -60);
    popup.portraitContent = portrait;
    popup.ImgPortrait = AddPoster(portrait, popup, "ImgPortrait", kPortraitPoster);
    const ui::Node landscape = sheet.AddChild("landscapeContent");
    popup.landscapeContent = landscape;
    popup.ImgLandscape = AddPoster(landscape, popup, "ImgLandscape", kLandscapePoster);

    // A child of the safe area and not of the sheet, so it does not bounce with it.
    const ui::Node close = ui::OnBackKey(ui::AddCornerCloseButton(area, "closeBtn"));
    popup.closeBtn = close;
    close.Get<Button>().onClick.Add(&popup, &MoreGameFullManager::ButtonCloseClick);
}

void BuildListItem(ui::Node root) {
    auto& item = ui::MakeButton(root.Size(135, 150)).Add<MoregameItemUi>();
    // Needs the Button that MakeButton has just put on the root.
    root.Get<Button>().onClick.Add(&item, &MoregameItemUi::OnClick);
    item.IconView = AddFramedPicture(root.AddChild("frame").Size(120, 120).At(0, 15), "IconView");
    item.IconView->SetEnabled(false);
    item.gameNameText = ui::AddText(root, "gameNameText", "", 22).NoWrap().AtBottom(30);
}

// Its pivot is on its left edge, which is what the strip snaps to.
void BuildStripSlot(ui::Node root) {
    auto& slot = root.Size(kIconSide, kIconSide).Pivot(ui::kLeft).Add<MoregameScrollSlotController>();
    const ui::Node button = ui::MakeButton(root.AddPanel("slotButton"));
    slot.slotButton = button;
    slot.iconImage = AddFramedPicture(button, "iconImage");
}

}  // namespace

void AddPromotionObjects(ui::Node kept) {
    // The two builders below hold this local by reference, so AddChild has to run them before this
    // function returns.
    const Json settings = Resources::Load<Json>("MoreGames");
    kept->AddChild("MoregameManager", [&](Object& object) {
        auto& manager = object.Add<MoregameManager>();
        settings.At("MoregameInforsDF").Read(manager.MoregameInforsDF);
        manager.MoregameFullTemplate = Template("MoregameFull", BuildFeaturedPopup);
        manager.MoregameItemTemplate = Template("MoregameItem", BuildListItem);
    });
    kept->AddChild("PubScaleNativeAdManager", [&](Object& object) {
        // The template's builder captures nothing, so it can still run once settings is gone.
        object.Add<PubScaleNativeAdManager>().pubscaleManager =
            Template("PubScaleHost", [](Object& host) { Services::Get<PubScaleService>().AddHost(host); });
        settings.At("listDefaultMoreGamePubScale")
            .Read(object.Add<MoreGameInPubScale>().listDefaultMoreGamePubScale);
    });
}

ui::Node AddMoregameStrip(ui::Node parent) {
    // Four icons and the three gaps between them: sides of 150 and gaps of 20 would give 660.
    constexpr float kViewWidth = 4 * kIconSide + 3 * theme::kGap;
    const ui::Node strip =
        ui::AddCard(parent, "moregameStrip", "ui/panel", {kViewWidth + 100, kIconSide + 110});
    const ui::Node tab = ui::AddCard(strip, "tab", "ui/panel_dark", {380, 76}).At(ui::kTop, 0, -14);
    ui::AddTitle(tab, "title", "More games", 44).Stretch({24, 4, 24, 12});
    const ui::Node view =
        strip.AddScrollView("scrollRect", Axis::Horizontal).Size(kViewWidth, kIconSide).At(0, -8);
    auto& controller = strip.Add<MoregameScrollController>();
    controller.scrollRect = view;
    controller.contentRect = view.AddRow("contentRect").Spacing(theme::kGap).AsContent();
    controller.moreGameSlotTemplate = Template("moregameSlot", BuildStripSlot);
    return strip;
}

Ref<Object> AddPubScaleSlot(ui::Node parent, std::string adTag) {
    const ui::Node root = parent.AddChild("pubScaleSlot").Size(kPubScaleSlotSize);
    const ui::Node ad = root.AddPanel("nativeAd");
    NativeAdHolder& holder = Services::Get<PubScaleService>().AddHolder(ad.GetObject());
    holder.adTag = std::move(adTag);
    // The button lies in the holder's placeholder, which AddHolder must have set by now, since it
    // is dereferenced here.
    const ui::Node button = ui::MakeButton(ui::Node(*holder.placeholder).AddPanel("moreGameButton"));

    auto& slot = root.Add<PubscaleAdItemController>();
    slot.nativeAd = holder;
    // Only the ad panel, not the root, which serves as the rect for the cover check.
    slot.objHideByRemoveAd = ad;
    slot.timeRefreshNativeAd = 30;
    slot.uiRectCheckCover = root;
    slot.moreGameButton = button;
    slot.imgPlaceHoldeMoreGame = AddFramedPicture(button, "imgPlaceHoldeMoreGame");
    slot.typeSizeImgMoreGamePubScale = TypeSizeImgMoreGamePubScale::S928x256;
    AddAdMark(button);
    return root;
}

// Gives the height that the slot takes up, for the caller's layout: 0 when nothing is added, which
// is so with ads removed or no unit ids, and otherwise the gap plus 216.
float AddImmersiveSlot(ui::Node parent) {
    if (API::IsRemoveAds()) return 0;
    if (FirebaseRemote::Instance()->GetNativeImmersiveConfig().ListNativeImmersiveAdUnitId.empty()) return 0;
    const ui::Node slot = parent.AddChild("immersiveSlot").Size(kImmersiveSize);
    // The offset is for the centre, so half the height is added to bring the slot's top edge to
    // the top bar's lower edge.
    slot.At(ui::kTop, 0, -theme::kTopBarHeight - kImmersiveSize.y / 2);
    // The layout has to match kImmersiveSize, whose height is 216.
    slot.Add<NativeImmersiveView>().layout = NativeImmersiveTemplate::H216;
    return theme::kGap + kImmersiveSize.y;
}
