/*
 * Sets up the show of a reward: icons that fly to a counter, a gift panel, sparkles and the labels
 * for spending. AddRewardEffects registers the builders with the pool and gives back the manager.
 * AddRewardCounter then needs that manager, because it looks up the icon there and adds its own
 * targets to the manager's lists. So the effects come first, and the counters after them.
 */
#include "scenes/common/reward_effects.h"

#include "engine/assets/resources.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/particle_effect.h"
#include "engine/ui/world_renderer.h"
#include "kit/pool/pooling_manager.h"
#include "kit/rewards/add_item_effect_manager.h"
#include "kit/rewards/item_show_sprite_controller.h"
#include "kit/rewards/item_show_ui_controller.h"
#include "kit/rewards/item_spend_show_ui_controller.h"
#include "kit/widgets/text_data.h"
#include "scenes/common/flourish.h"
#include "scenes/common/widgets.h"

namespace {

constexpr Vec2 kIconSize{120, 120};
constexpr Vec2 kCounterSize{320, 96};
// Slow out of the start and quick into the counter.
const Curve kFlightCurve{{{0, 0, 0.5f}, {1, 1, 2.2f}}};

// Serves twice: as the pooled icon, and as the front of the reward panel.
void BuildIcon(ui::Node root) {
    auto& icon = root.Add<ItemShowUIController>();
    icon.rectTrans = root;
    icon.displayImage = root.AddImage("displayImage", Sprite()).Size(kIconSize).Contain();
    // Hidden at first, since an item shows either its sprite or its skeleton. The offset of -60
    // puts its origin on the lower edge of the 120-unit icon.
    icon.iconSkeleton =
        root.AddChild("iconSkeleton").Scale(0.15f).At(0, -kIconSize.y / 2).Hidden().Add<SkeletonGraphic>();
    icon.valueText = ui::AddTitle(root, "valueText", "", theme::kBodyText).Size(240, 70).At(0, -95);
}

void BuildPanel(ui::Node root) {
    // At 40 degrees a second the rays take nine seconds for a turn.
    ui::Spin(root.AddImage("rays", "ui/rays").Size(820, 820).Tint(theme::kYellow), -40);
    root.AddImage("glow", "ui/glow").Size(560, 560);
    ui::Sway(root.AddImage("gift", "icons/gift").Size(300, 300), 8, 0.5f);
    // Comes last, so that the item lies over the rays, the glow and the gift.
    BuildIcon(root);
}

void BuildSpriteIcon(ui::Node root) {
    root.Size(kIconSize).Add<WorldRenderer>().sortingOrder = 1;
    root.Add<ItemShowSpriteController>().displayImage = root.Add<Image>();
    // Has to follow the line above, which adds the image that is to keep its proportions.
    root.Contain();
}

void BuildSparkles(ui::Node root) {
    root.Add<BasePooling>();
    auto& sparkles = root.Add<ParticleEffect>();
    sparkles.sprites = {Sprite::Load("particles/sparkle")};
    sparkles.colors = {kWhite, theme::kYellow};
    // A pooled object is used again and again, so it is being enabled that starts the burst, not
    // being created.
    sparkles.playOnEnable = true;
    sparkles.count = 6;
    sparkles.lifetime = {0.3f, 0.55f};
    sparkles.speed = {250, 600};
    sparkles.gravity = 300;
}

ItemSpendShowUIController& AddSpendLabel(ui::Node counter) {
    // Transparent until something is spent. The controller gets the root for fading and the child,
    // which holds the icon and the text, as a separate thing to move.
    const ui::Node root = counter.AddChild("spend").Opacity(0);
    const ui::Node child = root.AddChild("childRect");
    auto& label = root.Add<ItemSpendShowUIController>();
    label.canvasGroup = root;
    label.childRect = child;
    label.iconImg = child.AddImage("iconImg", Sprite()).Size(72, 72).At(-70, 0).Contain();
    label.valueTxt =
        ui::AddTitle(child, "valueTxt", "", theme::kBodyText).Size(190, 76).At(70, 0).Align(TextAlign::Left);
    return label;
}

}  // namespace

AddItemEffectManager& AddRewardEffects(ui::Node root) {
    const auto build = [](Object& object) {
        const ui::Node node(object);
        node.AddChild("PoolingManager").Add<PoolingManager>().Serializers.poolAsset = {
            {ePoolTemplate::ItemRewardUIShow, {{"RewardPanel", BuildPanel}}, 1},
            {ePoolTemplate::ItemShowUITemplate, {{"RewardIcon", BuildIcon}}},
            {ePoolTemplate::ItemShowSpriteTemplate, {{"RewardSprite", BuildSpriteIcon}}},
            {ItemShowUIController::GetNameTemplateEffectEnd(), {{"RewardSparkles", BuildSparkles}}},
        };

        const ui::Node canvas = node.AddCanvas("RewardCanvas", 1);
        canvas.Add<CanvasScaler>().mode = CanvasScaler::Mode::ConstantPixelSize;
        auto& effects = canvas.Add<AddItemEffectManager>();
        effects.itemResourceData = Resources::Load<ItemResourceData>("ItemResourceData");
        effects.canvas = canvas;
        effects.posRewardUI = canvas.AddChild("posRewardUI");
        effects.canvasUI = canvas.AddPanel("canvasUI");
        effects.animationCurveUI = effects.animationCurveSprite = kFlightCurve;
    };
    // `build` returns nothing, and the manager sits on the canvas inside the new object, so it is
    // looked up from there.
    return *root->AddChild("RewardEffects", build).GetInChildren<AddItemEffectManager>();
}

ui::Node AddRewardCounter(ui::Node parent, AddItemEffectManager& effects, ItemResourceType type) {
    const ui::Node counter = ui::AddCard(parent, EnumName(type) + "Counter", "ui/panel_dark", kCounterSize);
    // Any type other than diamonds shows the number of coins.
    const auto shown =
        type == ItemResourceType::Diamond ? TextData::TextType::Diamond : TextData::TextType::Coin;
    ui::AddTitle(counter, "amount", "", theme::kBodyText).Size(200, 76).At(35, 0).Add<TextData>(shown);

    const ItemResourceInfo* info = effects.ItemInfo(type);
    // An item without an entry in the data gets an empty sprite, but its node still exists as a
    // target.
    const ui::Node icon =
        counter.AddImage("icon", info ? info->icon : Sprite()).Size(kIconSize).At(ui::kLeft, 30, 0);
    // Appends without looking for an earlier entry, so add one counter for a type. The first list
    // holds where icons land, the second the label that drops out.
    effects.listPosShowItemEffect.push_back({type, icon});
    effects.listPosShowItemSpendEffect.push_back({type, AddSpendLabel(counter)});
    return counter;
}
