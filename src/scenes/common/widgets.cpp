/*
 * Makes the controls that the screens are put together from, mostly by layering images and labels
 * on a node and giving the node back for further placing. Buttons all pass through MakeButton,
 * which adds the press effect, and the named ones add a face, a corner and perhaps the back key.
 * Popups combine a dimmer, a safe area and a frame that is fitted to it. A few small components
 * work in late update, because what they follow can change at any time: the room, the toasts, or
 * whether a button is usable.
 */
#include "scenes/common/widgets.h"

#include <algorithm>
#include <array>

#include "ads/api.h"
#include "ads/canvas_detech_banner.h"
#include "kit/widgets/android_back_button.h"
#include "kit/widgets/animations.h"
#include "kit/widgets/button_scaler.h"
#include "kit/widgets/toast_mgr.h"
#include "native_ads/controllers/native_immersive_view.h"
#include "scenes/common/flourish.h"

namespace ui {
namespace {

constexpr float kPressedScale = 0.92f;
// A button's face sits this far above its middle, because of the lip below it.
constexpr float kFaceLift = 10;
constexpr float kRibbonHeight = 176;
// Around a popup's card, for the ribbon and the close button.
constexpr Vec2 kPopupOverhang{60, 180};

// Fits again in every late update, as the parent's size can change while this is shown, for
// instance when a banner takes its room. The fit on enable makes the first frame right as well.
class FitInParent : public Component {
public:
    FitInParent(Vec2 size, float maxScale, float extraHeight)
        : size_(size), maxScale_(maxScale), extraHeight_(extraHeight) {}

    void OnEnable() override { Fit(); }
    void OnLateUpdate() override { Fit(); }

private:
    void Fit() { FitToParent(GetTransform(), size_, maxScale_, extraHeight_); }

    Vec2 size_;
    float maxScale_;
    float extraHeight_;
};

// The toasts have a canvas of their own, kept from scene to scene. While this is shown they come here, in
// place of what they cover, and afterwards they go back to where they were.
class ToastSpot : public Component {
public:
    explicit ToastSpot(Object& covered) : covered_(covered) {}

    void OnEnable() override { Follow(); }
    void OnLateUpdate() override { Follow(); }
    void OnDisable() override {
        if (spot_) spot_->SetAnchoredPosition(usual_);
        // Forgotten, so that the next showing finds the toasts anew and notes their usual place
        // again.
        spot_ = nullptr;
        if (covered_) covered_->SetActive(true);
    }

private:
    void Follow() {
        // The toasts may appear later than this object, so it keeps looking until it has them.
        // Their usual place is read once, before the first move; read later, it would be this
        // spot.
        if (!spot_ && ToastMgr::IsInstanceValid()) {
            spot_ = ToastMgr::Instance()->posSpawnToast;
            if (spot_) usual_ = spot_->AnchoredPosition();
        }
        if (!spot_) return;
        spot_->SetPosition(GetTransform().Position());
        const auto& toasts = spot_->GetObject().Children();
        const bool showing =
            std::ranges::any_of(toasts, [](const Object* toast) { return toast->ActiveSelf(); });
        if (covered_) covered_->SetActive(!showing);
    }

    Ref<Transform> spot_;
    Vec2 usual_;
    Ref<Object> covered_;
};

// A button that cannot be used turns grey, which reads better than its own colour dimmed.
class GreyWhileUnusable : public Component {
public:
    GreyWhileUnusable(Button& button, Image& face) : button_(button), face_(face) {
        button.disabledTint = theme::kUnusableButtonTint;
    }

    void OnLateUpdate() override {
        // `grey_` should be the opposite of usable, so the two being different means that the face
        // is already right.
        if (button_.Interactable() != grey_) return;
        grey_ = !grey_;
        // A swap: the face taken off is kept for the next change, so two changes bring the
        // button's own colour back.
        face_.SetSprite(std::exchange(otherFace_, face_.GetSprite()));
    }

private:
    Button& button_;
    Image& face_;
    Sprite otherFace_ = Sprite::Load("ui/button_grey");
    bool grey_ = false;
};

std::string Toned(std::string_view sprite, Tone tone) {
    // Must stay in the order of Tone, whose value is the index. A tone beyond the end makes `at`
    // throw.
    constexpr std::array kNames{"green", "yellow", "orange", "pink", "red", "blue", "purple", "teal", "grey"};
    return std::string(sprite) + kNames.at(static_cast<std::size_t>(tone));
}

Popup AddPopupCard(Node root, std::string title, Vec2 size) {
    // Lies outside the safe area, so it darkens the strip kept for a banner too, and it catches
    // the touches meant for what is behind the popup.
    root.Stretch().AddBox("dimmer", theme::kDimmer).Touchable().Add<NativeImmersiveOverlayMarker>();
    // The frame is what gets scaled, and it includes the overhang: a card of 900 x 1200 is fitted
    // as 960 x 1380, so the ribbon and the close button stay on the screen.
    const Node frame = AddFitted(AddSafeArea(root), "frame", size + kPopupOverhang);
    const Node card = AddCard(frame, "card", "ui/popup", size);
    AddRibbon(card, std::move(title), std::min(size.x - 160, 760.f));
    return {card, nullptr};
}

}  // namespace

Node AddTitle(Node parent, std::string name, std::string text, float size) {
    return parent.AddLabel(std::move(name), std::move(text), size)
        .Font(Typeface::Title)
        .Outline(size * 0.11f, theme::kInk)
        .NoWrap();
}

Node AddText(Node parent, std::string name, std::string text, float size) {
    return parent.AddLabel(std::move(name), std::move(text), size).Tint(theme::kInk);
}

Node AddCaption(Node screen, std::string name, std::string text) {
    const Node plate =
        AddCard(screen, "caption", "ui/panel_dark", {600, 132}).At(kTop, 0, -theme::kCornerInset);
    return AddTitle(plate, std::move(name), std::move(text), 68).Stretch({40, 10, 40, 18});
}

Node AddRibbon(Node parent, std::string text, float width, float drop) {
    const Node ribbon = AddCard(parent, "ribbon", "ui/ribbon", {width, kRibbonHeight}).At(kTop, 0, -drop);
    AddTitle(ribbon, "title", std::move(text)).Stretch({110, 10, 110, 50});
    return ribbon;
}

Node MakeButton(Node node) {
    auto& scaler = node.Clickable().Add<ButtonScaler>();
    // The resting scale is read here, so scale a node before making a button of it; a scale set
    // later is not known to the scaler.
    scaler.startScale = node.GetTransform().Scale();
    scaler.endScale = scaler.startScale * kPressedScale;
    return node;
}

Node OnBackKey(Node button) {
    button.Add<AndroidBackButton>();
    return button;
}

Node AddButton(Node parent, std::string name, Tone tone, std::string_view icon, std::string text, Vec2 size) {
    const Node button = MakeButton(AddCard(parent, std::move(name), Toned("ui/button_", tone), size));
    button.Add<GreyWhileUnusable>(button.Get<Button>(), button.Get<Image>());
    // All follows from the height. At 160 the icon is 94 units wide and starts at 27.2, and the
    // label begins at 27.2 + 94 + 8 = 129.2.
    const float side = size.y * 0.75f - 26;
    const float inset = size.y * 0.17f;
    button.AddImage("icon", icon).Size(side, side).Contain().At(kLeft, inset + side / 2, kFaceLift);
    AddTitle(button, "label", std::move(text), size.y * 0.44f)
        .Stretch({inset + side + 8, 10, inset + 4, 14 + 2 * kFaceLift});
    return button;
}

Node AddRoundFace(Node parent, std::string name, Tone tone, std::string_view icon, float diameter) {
    const Node face = AddCard(parent, std::move(name), Toned("ui/round_", tone), {diameter, diameter});
    face.AddImage("icon", icon).Size(diameter * 0.6f, diameter * 0.6f).Contain().At(0, diameter * 0.05f);
    return face;
}

Node AddRoundButton(Node parent, std::string name, Tone tone, std::string_view icon, float diameter) {
    return MakeButton(AddRoundFace(parent, std::move(name), tone, icon, diameter));
}

Node AddHomeButton(Node screen, std::string name) {
    return OnBackKey(AddRoundButton(screen, std::move(name), Tone::Blue, "icons/home"))
        .At(kTopLeft, theme::kCornerInset, -theme::kCornerInset);
}

Node AddSettingsButton(Node screen, std::string name) {
    return AddRoundButton(screen, std::move(name), Tone::Purple, "icons/settings")
        .At(kTopRight, -theme::kCornerInset, -theme::kCornerInset);
}

Node AddCloseButton(Node card, std::string name) {
    return OnBackKey(AddRoundButton(card, std::move(name), Tone::Red, "icons/close", 132))
        .At(kTopRight, -40, -90);
}

// Unlike a card's close button, this one does not get the back key.
Node AddCornerCloseButton(Node screen, std::string name) {
    return AddRoundButton(screen, std::move(name), Tone::Red, "icons/close")
        .At(kTopRight, -theme::kCornerInset, -theme::kCornerInset);
}

Node AddAdBadge(Node button) {
    return button.AddImage("adBadge", "icons/ad").Size(84, 84).At(kTopRight, -22, -14).Rotate(-10);
}

Node AddCard(Node parent, std::string name, std::string_view sprite, Vec2 size) {
    return parent.AddImage(std::move(name), sprite).Size(size);
}

Node AddTray(Node safeArea, float height, bool spooky) {
    // The picture goes on for 300 units below the safe area, so no gap shows where the banner's
    // room is. Its top stays at `height`.
    constexpr float kBelow = 2 * theme::kBannerHeight;
    return safeArea.AddImage("tray", Themed("ui/tray", spooky)).AtBottom(height + kBelow, -kBelow);
}

Node AddCardScroll(Node safeArea, Vec2 cardSize, int rows, float margin) {
    const Node scroll = safeArea.AddScrollView("scroll", Axis::Horizontal);
    // One row of 248-unit cards gives 248 + 12 + 12 = 272, a gap above and below. AddCardList
    // needs the same card size and rows to fill it exactly.
    Transform& band =
        scroll.AtBottom(rows * (cardSize.y + theme::kCardGap) + theme::kCardGap, margin).GetTransform();
    // Narrower by 60, which leaves a margin of 30 on either side.
    band.SetSizeDelta(band.SizeDelta() - Vec2{2 * theme::kMargin, 0});
    return scroll;
}

Node AddCardList(Node scroll, std::string name, Vec2 cardSize, int rows) {
    const Node list = scroll.AddGrid(std::move(name), cardSize, Axis::Horizontal).Lanes(rows);
    return list.Spacing(theme::kCardGap).Padding(theme::kCardGap).AsContent();
}

ParticleEffect& AddBurst(Node parent, std::string name, std::initializer_list<const char*> particles) {
    auto& burst = parent.AddChild(std::move(name)).Add<ParticleEffect>();
    for (const char* particle : particles)
        burst.sprites.push_back(Sprite::Load(std::string("particles/") + particle));
    burst.colors = {theme::kYellow, theme::kPink,   theme::kBlue,
                    theme::kGreen,  theme::kOrange, theme::kPurple};
    return burst;
}

Node AddBackdrop(Node screen, std::string_view picture) {
    // It is drawn for the widest and the tallest screen, so every shape sees it at the same scale.
    return screen.AddImage("backdrop", "backdrops/" + std::string(picture)).Touchable();
}

bool IsSpooky(StateGame theme) {
    return theme == StateGame::Horror || theme == StateGame::ChristmasHorror;
}

std::string Themed(std::string sprite, bool spooky) {
    return spooky ? sprite + "_spooky" : sprite;
}

std::string_view PictureOf(StateGame theme) {
    // Asked first, so that both horror themes share a picture; the rest fall back to the classic
    // one.
    if (IsSpooky(theme)) return "spooky";
    switch (theme) {
        case StateGame::Brainrot: return "silly";
        case StateGame::Minecraft: return "blocks";
        case StateGame::Cat: return "cats";
        default: return "classic";
    }
}

Node AddSafeArea(Node screen) {
    const Node area = screen.AddPanel("safeArea");
    // The native banner does not announce itself, so wherever a banner may show its room is kept from the
    // start.
    if (API::adsConfigLoaded && API::CanShowBanner()) area.Stretch({0, 0, 0, theme::kBannerHeight});
    auto& layout = area.Add<CanvasDetechBanner>();
    layout.uiRect = area;
    layout.bottom = theme::kBannerHeight;
    return area;
}

void ShowToastsOver(Node covered) {
    const Transform& place = covered.GetTransform();
    // A sibling and not a child of what it covers: as a child it would be disabled along with it,
    // and could never show it again. Place the covered node first, as its position is copied here.
    const Node spot = Node(*covered->Parent()).AddChild("toastSpot");
    spot.At(place.AnchorMin(), place.AnchoredPosition().x, place.AnchoredPosition().y)
        .Add<ToastSpot>(covered.GetObject());
}

float FittingScale(const Transform& transform, Vec2 size, float maxScale) {
    const Vec2 room = transform.GetObject().Parent()->GetTransform().Size();
    // The tighter side decides: 1000 x 1000 in a room of 800 x 1500 gives 0.8. Both sides of
    // `size` must be above zero. A room with no extent gives 0.
    return std::clamp(std::min(room.x / size.x, room.y / size.y), 0.f, maxScale);
}

void FitToParent(Transform& transform, Vec2 size, float maxScale, float extraHeight) {
    const Vec2 room = transform.GetObject().Parent()->GetTransform().Size();
    const float scale = FittingScale(transform, size, maxScale);
    // The height left over, in units before scaling. In the example above it is 1500 / 0.8 - 1000
    // = 875; with an `extraHeight` of 300 the node becomes 1300 high and is drawn at 1040. A scale
    // of 0 would divide by zero, hence the check.
    const float spare = scale > 0 ? room.y / scale - size.y : 0;
    transform.SetScale(scale);
    transform.SetSizeDelta(size + Vec2{0, std::clamp(spare, 0.f, extraHeight)});
}

Node AddFitted(Node parent, std::string name, Vec2 size, float maxScale, float extraHeight) {
    const Node fitted = parent.AddChild(std::move(name)).Size(size);
    fitted.Add<FitInParent>(size, maxScale, extraHeight);
    return fitted;
}

Popup BuildPopup(Node root, std::string title, Vec2 size) {
    Popup popup = AddPopupCard(root, std::move(title), size);
    popup.animator = AddPopupAnimation(root.GetObject(), popup.card.GetObject());
    return popup;
}

Popup BuildPlainPopup(Node root, std::string title, Vec2 size) {
    const Popup popup = AddPopupCard(root, std::move(title), size);
    // Bounces the card, whose scale is free, and not the frame, whose scale is set anew by the
    // fitting in each frame. The animator stays null in this kind of popup.
    BounceIn(popup.card);
    return popup;
}

}  // namespace ui
