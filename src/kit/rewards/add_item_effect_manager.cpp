/*
 * Plays rewards as flights of pooled icons. Each UI request passes through Begin, which counts it
 * and may raise the saved balance, then through SendIcons, and finishes in End with the final
 * callback. The shown balance grows separately, by one icon's share at each landing, so the shares
 * have to add up to the reward. Sprites in the world take a shorter path of their own without
 * Begin and End. The label of a spending is shown by a direct call or by an event.
 */
#include "kit/rewards/add_item_effect_manager.h"

#include <algorithm>

#include "core/math_2d_ults.h"
#include "engine/platform/screen.h"
#include "engine/routine/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "kit/audio/audio_manager.h"
#include "kit/pool/pooling_manager.h"
#include "kit/rewards/item_show_sprite_controller.h"
#include "kit/rewards/item_show_ui_controller.h"
#include "kit/rewards/item_spend_show_ui_controller.h"
#include "kit/screens/canvas_manager.h"
#include "kit/vibration.h"
#include "player/game_data.h"

namespace {

// The flights are laid out in tenths of the reference height.
constexpr float kUnit = Screen::kReferenceSize.y / 10;
constexpr float kPanelSeconds = 0.2f;
constexpr float kHopSeconds = 0.2f;
// Used with BySpeed, so a turn of 90 degrees takes 0.9 seconds.
constexpr float kDegreesPerSecond = 100;

Vec2 PositionOf(const Transform* place) {
    return place ? place->Position() : Screen::Size() / 2;
}

// The bounds are in units of kUnit: 0.5 is a twentieth of the reference height.
Vec2 RandomOffset(Vec2 min, Vec2 max) {
    return Math2DUlts::Random(min.x, min.y, max.x, max.y) * kUnit;
}

// Beside the middle of the way: to the right of a way up, for a positive distance.
Vec2 CalculateMidPoint(Vec2 point1, Vec2 point2, float distance) {
    // A way straight up has an angle of 90, which leaves 0 for the side. A negative distance gives
    // the opposite side.
    const float side = AddItemEffectManager::AngleBetweenTwoPoint(point1, point2) - 90;
    return Math2DUlts::GetPositionByAngle(side, (point1 + point2) / 2, distance);
}

eSoundName GetNameAudioSpend(bool isSpend) {
    return isSpend ? eSoundName::SpendCoin : eSoundName::EarnCoin;
}

void PlayArrival(ItemResourceType type) {
    AudioManager::Instance()->Shot(AddItemEffectManager::GetNameAudio(type));
    VibrationManager::Instance()->Vibrate(HapticType::Small);
}

template <class T>
T& TakeFromPool(ePoolTemplate key, Object* parent, Vec2 position, float scale = 1, float rotation = 0) {
    // A null from the pool and an object of another type both end in the throw below. The pool
    // also gives null when there is no parent and its manager is hidden.
    T* item = dynamic_cast<T*>(
        PoolingManager::Instance()->GetObject(key, parent, position, {scale, scale}, rotation));
    if (!item) throw std::logic_error("the pool has no " + TypeName(typeid(T)) + " under " + EnumName(key));
    return *item;
}

// It shows only what its template draws, and is yet to grow.
Transform& TakePanel(ItemResourceType type, Object& parent, Vec2 position) {
    auto& panel = TakeFromPool<ItemShowUIController>(ePoolTemplate::ItemRewardUIShow, &parent, position);
    panel.SetItemType(type);
    // The panel may have been used before, so its image, text and scale are set afresh each time.
    panel.EnableDisplayImage(false);
    panel.SetValueText("");
    // Set here because the pool would take a requested scale of 0 for 1.
    panel.rect().SetScale(0);
    return panel.rect();
}

Tween ScalePanel(Transform& panel, float scale) {
    return Tweens::Scale(panel, scale, kPanelSeconds).Unscaled();
}

}  // namespace

void AddItemEffectManager::OnCreate() {
    SingletonComponent::OnCreate();
    RegisterListener(this, EventID::UpdateCanvas, &AddItemEffectManager::UpdateCanvasEventRegisterListener);
    RegisterListener(this, EventID::ShowSpendItemUI,
                     &AddItemEffectManager::ShowSpendItemUIEventRegisterListener);
}

// Each listener added in OnCreate needs its counterpart here, with the same event and handler.
void AddItemEffectManager::OnDestroy() {
    RemoveListener(this, EventID::UpdateCanvas, &AddItemEffectManager::UpdateCanvasEventRegisterListener);
    RemoveListener(this, EventID::ShowSpendItemUI,
                   &AddItemEffectManager::ShowSpendItemUIEventRegisterListener);
}

void AddItemEffectManager::SetupFollowScene() {
    if (!CanvasManager::IsInstanceValid()) return;
    canvas->sortingOrder = 1;
    const CanvasScaler* theirs = CanvasManager::Instance()->canvasScaler;
    // The order above is set in any case; the scale is copied only if both canvases have a scaler.
    if (auto* ours = canvas->GetObject().Get<CanvasScaler>(); ours && theirs) {
        ours->mode = theirs->mode;
        ours->referenceResolution = theirs->referenceResolution;
        ours->match = theirs->match;
    }
}

void AddItemEffectManager::ShowItemsUI(ItemResourceType itemType, int valueReward, UIFlight flight) {
    const Reward reward{itemType, valueReward, flight};
    if (!Begin(reward)) return;
    Transform& panel = TakePanel(itemType, posRewardUI->GetObject(), posRewardUI->Position());
    // The icons wait until the panel has grown. The lambda runs after this call has returned, so
    // it holds its own copy of the reward.
    ScalePanel(panel, 1).OnComplete(*this, [=, this, &panel] { StartRoutine(AnimateItemUI(reward, panel)); });
}

void AddItemEffectManager::ShowItemsUIWithEndPos(ItemResourceType itemType, Ref<Transform> endPosTrans,
                                                 int valueReward, UIFlight flight) {
    const Reward reward{itemType, valueReward, flight};
    if (!Begin(reward)) return;
    // The null place puts this panel in the middle of the screen, not at posRewardUI, which is
    // only its parent.
    Transform& panel = TakePanel(itemType, posRewardUI->GetObject(), PositionOf(nullptr));
    ScalePanel(panel, 1).OnComplete(
        *this, [=, this, &panel] { StartRoutine(AnimateItemUIEndPos(reward, panel, endPosTrans)); });
}

void AddItemEffectManager::ShowItemsUIWithStartPos(ItemResourceType itemType, Ref<Transform> startPosTrans,
                                                   int valueReward, UIFlight flight) {
    const Reward reward{itemType, valueReward, flight};
    // There is no panel to wait for, so the first icon can leave at once.
    if (Begin(reward)) StartRoutine(AnimateItemUIWithStartPos(reward, startPosTrans));
}

void AddItemEffectManager::ShowItemsUIWithPos(ItemResourceType itemType, Ref<Transform> startTrans,
                                              Ref<Transform> endTrans, int valueReward, UIFlight flight) {
    const Reward reward{itemType, valueReward, flight};
    if (Begin(reward)) StartRoutine(AnimateItemUIWithPos(reward, startTrans, endTrans));
}

bool AddItemEffectManager::Begin(const Reward& reward) {
    // A refused reward runs neither of its callbacks. SendIcons relies on the value being above 0.
    if (reward.value <= 0) return false;
    ++countShowUI;
    // The saved balance is raised before any icon leaves, so it does not depend on the animation
    // reaching its end.
    if (reward.flight.canSetData) SetData(reward.type, reward.value);
    return true;
}

void AddItemEffectManager::End(const Reward& reward) {
    // Lowered before the callback, which therefore no longer finds this effect in the count.
    --countShowUI;
    reward.flight.callback();
}

// Only coins and diamonds have a balance here; for other types just the event is posted.
void AddItemEffectManager::SetData(ItemResourceType itemType, int valueReward) {
    GameData& data = *GameData::Instance();
    if (itemType == ItemResourceType::Coin) data.SetCoin(data.Coin() + valueReward);
    if (itemType == ItemResourceType::Diamond) data.SetDiamond(data.Diamond() + valueReward);
    PostEvent(this, EventID::UpdateData);
}

Routine AddItemEffectManager::AnimateItemUI(Reward reward, Ref<Transform> panel) {
    return AnimateItemUIEndPos(reward, panel, CounterOf(reward.type));
}

Routine AddItemEffectManager::AnimateItemUIEndPos(Reward reward, Ref<Transform> panel, Ref<Transform> end) {
    auto icons = SendIcons(reward, panel, end);
    co_await icons;
    // The panel can disappear while the icons fly. End must still run, or the count would stay up
    // and the callback would not come.
    if (!panel) co_return End(reward);
    // End waits for the panel to close, so the final callback comes 0.2 seconds later than for a
    // flight without a panel.
    ScalePanel(*panel, 0).SetEase(Ease::InOutBack).OnComplete(*this, [this, reward, panel] {
        // Switching the panel off is what returns it to the pool.
        panel->GetObject().SetActive(false);
        End(reward);
    });
}

Routine AddItemEffectManager::AnimateItemUIWithStartPos(Reward reward, Ref<Transform> start) {
    return AnimateItemUIWithPos(reward, start, CounterOf(reward.type));
}

Routine AddItemEffectManager::AnimateItemUIWithPos(Reward reward, Ref<Transform> start, Ref<Transform> end) {
    auto icons = SendIcons(reward, start, end);
    co_await icons;
    End(reward);
}

Routine AddItemEffectManager::SendIcons(Reward reward, Ref<Transform> start, Ref<Transform> end) {
    // At most one icon per unit, so each carries at least 1: a reward of 3 sends 3 icons even if
    // 10 are allowed. With an amountItem of 0 none leaves, and the divisions in the loop are not
    // reached.
    const int amount = std::min(reward.flight.amountItem, reward.value);
    for (int i = 0; i < amount; ++i) {
        // The last icon carries what the division leaves over. A reward of 25 with 10 icons gives
        // nine of 2 and a last one of 2 + 5 = 7.
        const int surplus = i == amount - 1 ? reward.value % amount : 0;
        // Both places are read again for each icon, so later icons follow a start or an end that
        // has moved; one in the air keeps its target.
        EffectItemUI(reward, PositionOf(start), PositionOf(end), reward.value / amount + surplus);
        co_await RealSeconds(reward.flight.timeBetween);
    }
    // Gives the last icon time to land. The wait depends on the type and not on timeMove: with the
    // default of 1 second, a Type2 icon needs 1.4 seconds in all and the wait is 2.
    co_await RealSeconds(GetTimeDelayCallback(reward.flight.typeEffect));
}

// Starts three independent tweens on one icon: turn, scale and move. Only the move decides when it
// has arrived.
void AddItemEffectManager::EffectItemUI(const Reward& reward, Vec2 start, Vec2 end, int iconValue) {
    const UIFlight& flight = reward.flight;
    const TypeEffect type = flight.typeEffect;
    Vec2 scatter;
    if (type == TypeEffect::Type1) {
        start += RandomOffset({-0.2f, -0.5f}, {0.2f, 0.5f});
        scatter = RandomOffset({-1, -1}, {1, -0.5f});
    } else if (type == TypeEffect::Type2) {
        scatter = RandomOffset({-1.5f, -1.5f}, {1.5f, 1.5f});
    }
    const Vec2 scatterPoint = start + scatter;

    auto& icon = TakeFromPool<ItemShowUIController>(ePoolTemplate::ItemShowUITemplate, &canvasUI->GetObject(),
                                                    start, flight.startScale, flight.startAngle);
    icon.GetObject().SetSiblingIndex(0);
    icon.SetItemType(reward.type);
    if (flight.startFadeIn) icon.FadeInEffect(type == TypeEffect::Type2 ? 0.1f : 0.5f);
    Transform& rect = icon.rect();
    // The turn lasts as long as its angle requires and the scale takes 1 second, whatever timeMove
    // says.
    Tweens::Rotate(rect, flight.endAngle, kDegreesPerSecond).BySpeed().SetEase(Ease::Linear).Unscaled();
    Tweens::Scale(rect, flight.endScale, 1).SetEase(Ease::Linear).Unscaled();

    Tween move;
    if (type == TypeEffect::Type1) {
        move = Tweens::Path(rect, {scatterPoint, end}, flight.timeMove).SetEase(animationCurveUI);
    } else if (type == TypeEffect::Type2) {
        // The bend lies on the side given by the sign of the scatter: on a way up, an icon that
        // hopped left also curves left.
        const Vec2 bend = CalculateMidPoint(scatterPoint, end, (scatter.x < 0 ? -2 : 2) * kUnit);
        Tweens::Move(rect, scatterPoint, kHopSeconds).SetEase(Ease::OutBack).Unscaled();
        // The delay is twice the hop, 0.4 seconds, so the two moves do not overlap and the icon
        // rests for 0.2 seconds between them.
        move =
            Tweens::Path(rect, {bend, end}, flight.timeMove).SetDelay(2 * kHopSeconds).SetEase(Ease::InBack);
    } else {
        // A single arc, 3 tenths of the reference height high, straight from the start without a
        // scatter.
        move = Tweens::Jump(rect, end, 3 * kUnit, flight.timeMove).SetEase(Ease::InBack);
    }
    // The reward is copied into the lambda because the caller's may be gone by the time the icon
    // lands.
    move.Unscaled().OnComplete(
        *this, [this, reward, &icon, iconValue] { SetDataDoneEffectItemUI(reward, icon, iconValue); });
    if (type != TypeEffect::Type3) AudioManager::Instance()->Shot(GetNameAudioMove(reward.type));
}

void AddItemEffectManager::SetDataDoneEffectItemUI(const Reward& reward, ItemShowUIController& icon,
                                                   int iconValue) {
    // The share is added before the event and the callback, so both already find the new shown
    // balance.
    if (reward.type == ItemResourceType::Coin) GameData::Instance()->CoinFake += iconValue;
    if (reward.type == ItemResourceType::Diamond) GameData::Instance()->DiamondFake += iconValue;
    PostEvent(this, EventID::UpdateData);
    reward.flight.callbackOne();
    icon.SetEffectMoveDone(1, 0.2f, reward.flight.effectItemDone, true);
    PlayArrival(reward.type);
}

void AddItemEffectManager::ShowItemsSpriteToPos(ItemResourceType itemType, Ref<Transform> startPosTrans,
                                                Ref<Transform> endPosTrans, int amount, SpriteFlight flight) {
    // The amount is the number of sprites here, not a value to be divided among them.
    if (amount > 0)
        StartRoutine(WaitEffectItemSpriteToPos(itemType, startPosTrans, endPosTrans, amount, flight));
}

Routine AddItemEffectManager::WaitEffectItemSpriteToPos(ItemResourceType itemType, Ref<Transform> start,
                                                        Ref<Transform> end, int amount, SpriteFlight flight) {
    for (int i = 0; i < amount; ++i) {
        // Without a parent the sprite stays wherever the pool keeps it.
        auto& icon =
            TakeFromPool<ItemShowSpriteController>(ePoolTemplate::ItemShowSpriteTemplate, nullptr,
                                                   PositionOf(start), flight.startScale, flight.startAngle);
        icon.SetItemType(itemType);
        Transform& place = icon.GetTransform();
        // The way first swings out towards greater x, by 2 to 3 tenths of the reference height,
        // and then turns to the end.
        const Vec2 swerve = place.Position() + RandomOffset({2, -0.5f}, {3, 0.5f});
        // By speed, unlike the scale of the UI icons: growing from 1 to 3 takes 2 seconds.
        Tweens::Scale(place, flight.endScale, 1).BySpeed().SetEase(Ease::Linear);
        Tweens::Rotate(place, flight.endAngle, kDegreesPerSecond).BySpeed().SetEase(Ease::Linear);
        Tweens::Path(place, {swerve, PositionOf(end)}, flight.timeMove)
            .SetEase(animationCurveSprite)
            .OnComplete(icon, [&icon, itemType, flight] {
                flight.callbackOne();
                icon.SetEffectMoveDone(flight.endScale);
                PlayArrival(itemType);
            });
        co_await Seconds(flight.timeBetween);
    }
    // This does not wait for the landings. With the defaults, 5 sprites bring it after about 0.5
    // seconds, while the first one lands after 10.
    flight.callback();
}

void AddItemEffectManager::ShowSpendItemUI(ItemResourceType type, std::string_view value, bool isSpend) {
    ItemSpendShowUIController* label = GetPositionShowItemSpendEffect(type);
    // A type without a label gets no sound either.
    if (!label) return;
    const ItemResourceInfo* info = ItemInfo(type);
    // A type without a row in the item data still shows its text, with an empty sprite.
    label->SetData(info ? info->icon : Sprite(), value, isSpend);
    label->ShowEffect();
    AudioManager::Instance()->Shot(GetNameAudioSpend(isSpend));
}

void AddItemEffectManager::ShowSpendItemUIEventRegisterListener(Component*, const EventParams& param) {
    if (param.empty()) return;
    // The order is type, text, isSpend. A list that isn't empty needs all three entries, as at()
    // throws otherwise, but each may be an empty any: the defaults are None, no text, and a
    // spending.
    const std::any &type = param.at(0), &text = param.at(1), &isSpend = param.at(2);
    ShowSpendItemUI(type.has_value() ? std::any_cast<ItemResourceType>(type) : ItemResourceType::None,
                    text.has_value() ? Vantrel::ParamText(text) : "",
                    !isSpend.has_value() || std::any_cast<bool>(isSpend));
}

const ItemResourceInfo* AddItemEffectManager::ItemInfo(ItemResourceType type) const {
    return itemResourceData.GetItemResourceInfo(type);
}

Vec2 AddItemEffectManager::GetEndPosTrans(ItemResourceType type) const {
    return PositionOf(CounterOf(type));
}

// The first row of a type wins. Null goes through PositionOf in the callers and becomes the middle
// of the screen.
Transform* AddItemEffectManager::CounterOf(ItemResourceType type) const {
    const auto row =
        std::ranges::find(listPosShowItemEffect, type, &PositionShowItemEffect::itemResourceType);
    return row == listPosShowItemEffect.end() ? nullptr : row->rectrans.Get();
}

ItemSpendShowUIController* AddItemEffectManager::GetPositionShowItemSpendEffect(ItemResourceType type) const {
    const auto row =
        std::ranges::find(listPosShowItemSpendEffect, type, &PositionShowItemSpendEffect::itemResourceType);
    return row == listPosShowItemSpendEffect.end() ? nullptr : row->rectrans.Get();
}

eSoundName AddItemEffectManager::GetNameAudio(ItemResourceType type) {
    // Types other than diamonds share the coin's sound.
    return type == ItemResourceType::Diamond ? eSoundName::CollectDiamond : eSoundName::CollectCoin;
}

// In degrees from -180 to 180, measured from the x axis: from (0, 0) to (0, 5) it is 90. Two equal
// points give 0.
float AddItemEffectManager::AngleBetweenTwoPoint(Vec2 pos1, Vec2 pos2) {
    return std::atan2(pos2.y - pos1.y, pos2.x - pos1.x) / kDegToRad;
}
